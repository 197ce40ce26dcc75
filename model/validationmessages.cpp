#include "validationmessages.h"

ValidationMessages::ValidationMessages()
{
}

ValidationMessages::~ValidationMessages()
{
}

// A further rod of one direction needs room along the rods of the other, so a
// count that does not fit names the other direction's rod.
QString ValidationMessages::message(Id_length id) const
{
    switch (id) {
    case IdLength:
    case IdCountTrans:
        return QString::fromUtf8("Za krótki pręt wzdłużny !");
    case IdWidth:
    case IdCountLong:
        return QString::fromUtf8("Za krótki pręt poprzeczny !");
    case IdSpacingLong:
        return QString::fromUtf8("Odstęp wzdłużny większy od długości pręta !");
    case IdSpacingTrans:
        return QString::fromUtf8("Odstęp poprzeczny większy od długości pręta !");
    case IdOverhangLong1:
    case IdOverhangLong2:
        return QString::fromUtf8("Za duży wypust, zwiększ długość pręta wzdłużnego !");
    case IdOverhangTrans1:
    case IdOverhangTrans2:
        return QString::fromUtf8("Za duży wypust, zwiększ długość pręta poprzecznego !");
    default:
        return QString();
    }
}
