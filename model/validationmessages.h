#ifndef VALIDATIONMESSAGES_H
#define VALIDATIONMESSAGES_H

#include "idlength.h"

#include <QString>

// The text shown when the mesh refuses an edited value.
class ValidationMessages
{
public:
    ValidationMessages();
    ~ValidationMessages();

    QString message(Id_length id) const;
};

#endif // VALIDATIONMESSAGES_H
