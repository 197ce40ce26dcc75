/*
 * Applies one edited value to the mesh and reports how it went. A value equal to the current one
 * returns ValueSame without consulting the limits. A value the limits object rejects returns
 * OutOfTheScope. Otherwise the matching Mesh setter decides between ValueChanged and
 * ValueNotChanged. Diameter and count edits follow their own rules: diameters keep the two
 * directions consistent with a thin or thick mesh, and counts move one rod per call.
 * clampLongOverhang is a separate step the window runs after changes.
 */
#include "valuehandler.h"

#include "limitations.h"
#include "mesh.h"

#include <limits>

namespace {
// Truncates toward zero; values beyond int saturate instead of overflowing.
int countOf(double value)
{
    // Examples: 7.9 gives 7, -0.5 gives 0, and 1e12 gives the largest int.
    return int(qBound(double(std::numeric_limits<int>::min()), value,
                      double(std::numeric_limits<int>::max())));
}

HandlerStatus statusOf(bool accepted)
{
    // Maps a Mesh setter's bool onto the two outcomes the window tells apart.
    return accepted ? ValueChanged : ValueNotChanged;
}
}

ValueHandler::ValueHandler(Mesh *mesh, const QSharedPointer<Limitations> &limits)
    : m_mesh(mesh), m_limits(limits)
{
}

ValueHandler::~ValueHandler() = default;

HandlerStatus ValueHandler::handle(Id_length id, double value)
{
    // Checked before the limits, so re-entering the shown value raises no range error even on a
    // mesh that is already outside them.
    if (isSame(id, value))
        return ValueSame;
    // The limits see the raw value; counts are truncated only afterwards.
    if (!m_limits->check(id, value))
        return OutOfTheScope;
    switch (id) {
    case IdLength:
        return statusOf(m_mesh->setLength(value));
    case IdWidth:
        return statusOf(m_mesh->setWidth(value));
    case IdSpacingLong:
        return statusOf(m_mesh->setSpacingLong(value));
    case IdSpacingTrans:
        return statusOf(m_mesh->setSpacingTrans(value));
    case IdOverhangLong1:
        return statusOf(m_mesh->setOverhangLong1(value));
    case IdOverhangLong2:
        return statusOf(m_mesh->setOverhangLong2(value));
    case IdOverhangTrans1:
        return statusOf(m_mesh->setOverhangTrans1(value));
    case IdOverhangTrans2:
        return statusOf(m_mesh->setOverhangTrans2(value));
    case IdDiameterLong:
        return changeDiameterLong(value);
    case IdDiameterTrans:
        return changeDiameterTrans(value);
    case IdCountLong:
        return changeCountLong(countOf(value));
    case IdCountTrans:
        return changeCountTrans(countOf(value));
    default:
        // IdNone, and any id not listed above, changes nothing.
        return ValueNotChanged;
    }
}

bool ValueHandler::isSame(Id_length id, double value) const
{
    // Lengths and diameters are read from the first rods, as the mesh itself reads them.
    const Rod &firstLong = m_mesh->rodsLong().first();
    const Rod &firstTrans = m_mesh->rodsTrans().first();
    switch (id) {
    case IdLength:
        return value == firstLong.length();
    case IdWidth:
        return value == firstTrans.length();
    case IdSpacingLong:
        return value == m_mesh->spacingLong();
    case IdSpacingTrans:
        return value == m_mesh->spacingTrans();
    case IdOverhangLong1:
        return value == m_mesh->overhangLong1();
    case IdOverhangLong2:
        return value == m_mesh->overhangLong2();
    case IdOverhangTrans1:
        return value == m_mesh->overhangTrans1();
    case IdOverhangTrans2:
        return value == m_mesh->overhangTrans2();
    case IdDiameterLong:
        return value == firstLong.diameter();
    case IdDiameterTrans:
        return value == firstTrans.diameter();
    case IdCountLong:
        // Counts are compared after truncation, so 7.5 against 7 rods counts as the same.
        return countOf(value) == m_mesh->rodsLong().size();
    case IdCountTrans:
        return countOf(value) == m_mesh->rodsTrans().size();
    default:
        return false;
    }
}

// Neither longitudinal overhang in range: the saved one goes to the nearer bound.
void ValueHandler::clampLongOverhang()
{
    const Range range = m_limits->overhangRange();
    const double first = m_mesh->overhangLong1();
    const double second = m_mesh->overhangLong2();
    if (range.contains(first) || range.contains(second))
        return;
    // The saved end is moved so the derived end follows it. Example: with a range of 0 to 250 and
    // overhangs of -20 and 300, the first goes to 0 and the second becomes 280.
    if (m_mesh->longSavedFirst())
        m_mesh->setOverhangLong1(first > range.upper ? range.upper : range.lower);
    else
        m_mesh->setOverhangLong2(second > range.upper ? range.upper : range.lower);
}

HandlerStatus ValueHandler::changeDiameterLong(double d)
{
    // The other direction's rods are passed so its current diameter can be read when both states
    // are thick.
    return changeDiameter(d, &Mesh::setDiameterLong, &Mesh::setDiameterTrans, &Mesh::rodsTrans);
}

HandlerStatus ValueHandler::changeDiameterTrans(double d)
{
    return changeDiameter(d, &Mesh::setDiameterTrans, &Mesh::setDiameterLong, &Mesh::rodsLong);
}

// A thin diameter goes to both directions; a thick mesh keeps its two
// diameters partners of each other. A thick mesh that cannot be cut to the
// thin length and width does not become thin.
HandlerStatus ValueHandler::changeDiameter(double d, DiameterSetter setOwn,
                                           DiameterSetter setOther, RodsGetter otherRods)
{
    // A whole copy, rods included, so a failed cut can undo both the diameter and any length
    // already cut.
    const Mesh before = *m_mesh;
    const bool wasThin = m_limits->isThin();
    (m_mesh->*setOwn)(d);
    // This runs before nowThin is read, because isThin is worked out from the mesh and must see
    // both diameters.
    if (m_limits->isThinDiameter(d))
        (m_mesh->*setOther)(d);
    const bool nowThin = m_limits->isThin();
    // Leaving thin: the other direction gets the diameter the limits pick for d against the top of
    // their diameter range.
    if (wasThin && !nowThin) {
        (m_mesh->*setOther)(m_limits->nearestPartnerDiameter(d, m_limits->diameterRange().upper));
    } else if (!wasThin && nowThin) {
        const double maxLength = m_limits->lengthRange().upper;
        // Short-circuit evaluation: setLength runs only when the length exceeds the thin maximum,
        // and the width is tried only after the length succeeded.
        bool cut = m_mesh->rodsLong().first().length() <= maxLength || m_mesh->setLength(maxLength);
        const double maxWidth = m_limits->widthRange().upper;
        cut = cut && (m_mesh->rodsTrans().first().length() <= maxWidth || m_mesh->setWidth(maxWidth));
        if (!cut) {
            *m_mesh = before;
            // The mesh is back as it was, and the window shows the range error.
            return OutOfTheScope;
        }
    } else if (!wasThin && !nowThin) {
        // Both thick: the other direction gets the diameter the limits pick for d and that
        // direction's current diameter.
        const double other = (m_mesh->*otherRods)().first().diameter();
        (m_mesh->*setOther)(m_limits->nearestPartnerDiameter(d, other));
    }
    // A mesh that stays thin needs nothing beyond the setters above.
    return ValueChanged;
}

HandlerStatus ValueHandler::changeCountLong(int n)
{
    return changeCount(n, &Mesh::rodsLong, &Mesh::addLong, &Mesh::removeLastLong);
}

HandlerStatus ValueHandler::changeCountTrans(int n)
{
    return changeCount(n, &Mesh::rodsTrans, &Mesh::addTrans, &Mesh::removeLastTrans);
}

// One rod per call, however far n lies from the count; never fewer than two.
HandlerStatus ValueHandler::changeCount(int n, RodsGetter rods, RodAdder add, RodRemover removeLast)
{
    const int count = (m_mesh->*rods)().size();
    // Only the direction of n matters. For example, n = 3 against 7 rods removes one rod and
    // leaves 6, while any n above the count adds one copy of the first rod, whose fit the mesh
    // decides.
    if (n < count) {
        // The floor of two: a step down from 2 rods is refused.
        if (count <= 2)
            return ValueNotChanged;
        (m_mesh->*removeLast)();
        return ValueChanged;
    }
    if (n == count)
        return ValueNotChanged;
    // The mesh copies the rod before its vector grows.
    return statusOf((m_mesh->*add)((m_mesh->*rods)().first()));
}
