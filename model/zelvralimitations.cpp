/*
 * Answers production-limit questions for the mesh that the base class points to. Whether both rod
 * directions are thin decides which length, width and diameter ranges apply. check sends an edited
 * value by its id to a range, a list of allowed values or the overhang test, and lets every other
 * id pass. The overhang range depends on thinness and, for a thin mesh, also on the length of the
 * first longitudinal rod.
 */
#include "zelvralimitations.h"

#include "mesh.h"

#include <algorithm>
#include <cmath>

ZelvraLimitations::ZelvraLimitations(const Mesh *mesh)
    : Limitations(mesh),
      m_thinDiameter{2.4, 4.9},
      m_thinLength{1000, 3000},
      m_thickLength{1000, 6000},
      m_thinWidth{400, 1200},
      m_thickWidth{400, 2400},
      m_thickDiameters{5, 6, 8, 10},
      m_allowedLongSpacings{100, 150, 200, 300}
{
    // Each rule pairs a range of mesh lengths with the overhang range allowed for it.
    // overhangRange picks the rules by index, so their order here matters.
    m_overhangRules.push_back({{1000, 2800}, {0, 200}});
    m_overhangRules.push_back({{2801, 3000}, {100, 200}});
    m_overhangRules.push_back({{1000, 6000}, {0, 250}});
}

ZelvraLimitations::~ZelvraLimitations() = default;

bool ZelvraLimitations::isThin() const
{
    // Calls first() in both directions, so the mesh must hold at least one rod of each kind.
    return isThinDiameter(m_mesh->rodsLong().first().diameter())
            && isThinDiameter(m_mesh->rodsTrans().first().diameter());
}

bool ZelvraLimitations::isThinDiameter(double diameter) const
{
    return m_thinDiameter.contains(diameter);
}

bool ZelvraLimitations::check(Id_length id, double value) const
{
    const bool thin = isThin();
    switch (id) {
    case IdLength:
        return (thin ? m_thinLength : m_thickLength).contains(value);
    case IdWidth:
        return (thin ? m_thinWidth : m_thickWidth).contains(value);
    case IdSpacingLong:
        return contains(m_allowedLongSpacings, value);
    case IdOverhangLong1:
        return checkOverhangLong1(value);
    case IdOverhangLong2:
        return checkOverhangLong2(value);
    case IdDiameterLong:
    case IdDiameterTrans:
        // A diameter passes if it is in the thick list or the thin range, whether or not the mesh
        // is thin now.
        return contains(m_thickDiameters, value) || m_thinDiameter.contains(value);
    default:
        return true;
    }
}

Range ZelvraLimitations::diameterRange() const
{
    if (isThin())
        return m_thinDiameter;
    // Thick diameters are reported as the span from the smallest to the largest listed value, not
    // as the list itself.
    return {5, 10};
}

const Range &ZelvraLimitations::lengthRange() const
{
    return isThin() ? m_thinLength : m_thickLength;
}

const Range &ZelvraLimitations::widthRange() const
{
    return isThin() ? m_thinWidth : m_thickWidth;
}

// Only the first rule's length range is compared with the mesh length.
const Range &ZelvraLimitations::overhangRange() const
{
    if (!isThin())
        return m_overhangRules[2].overhang;
    // A thin mesh 2000 long gets 0 to 200. One 2900 long falls through to 100 to 200.
    if (m_overhangRules[0].length.contains(m_mesh->rodsLong().first().length()))
        return m_overhangRules[0].overhang;
    return m_overhangRules[1].overhang;
}

// The partners of a thick diameter are itself and its neighbours in the list,
// the thick diameters within 2 mm of it.
double ZelvraLimitations::nearestPartnerDiameter(double newDiameter, double otherDiameter) const
{
    const auto begin = m_thickDiameters.cbegin();
    const auto end = m_thickDiameters.cend();
    // Truncation lets 8.5 match 8. A diameter with no match, a thin one for example, leaves m at
    // 0, so otherDiameter comes back unchanged.
    const auto found = std::find(begin, end, std::trunc(newDiameter));
    double m = 0;
    if (found != end) {
        // The bounds are clipped at the list ends: 5 gives partners 5 and 6, 8 gives 6, 8 and 10,
        // and 10 gives 8 and 10.
        const auto first = found == begin ? found : found - 1;
        const auto last = found + 1 == end ? end : found + 2;
        m = std::fabs(otherDiameter - *first);
        for (auto it = first + 1; it != last; ++it)
            m = std::min(m, std::fabs(otherDiameter - *it));
    }
    // Steps from otherDiameter toward newDiameter by the distance to its nearest partner. For
    // example, new 8 and other 12 give partners 6, 8 and 10, so m = 2 and the result is 10.
    return newDiameter > otherDiameter ? otherDiameter + m : otherDiameter - m;
}

namespace {
// Moving one longitudinal overhang to x moves the other by the same amount the
// other way; one of the two must then lie in the range.
bool oneInRange(const Range &range, double x, double current, double other)
{
    // Example with range 0 to 200, current 150, other 150 and x 250: c = 100 and o = 50, so the
    // move passes even though x is out of range.
    const double c = std::fabs(x - current);
    const double o = current > x ? other + c : other - c;
    return range.contains(x) || range.contains(o);
}
}

bool ZelvraLimitations::checkOverhangLong1(double x) const
{
    return oneInRange(overhangRange(), x, m_mesh->overhangLong1(), m_mesh->overhangLong2());
}

bool ZelvraLimitations::checkOverhangLong2(double x) const
{
    return oneInRange(overhangRange(), x, m_mesh->overhangLong2(), m_mesh->overhangLong1());
}

bool ZelvraLimitations::contains(const std::vector<double> &values, double value)
{
    // Compares exactly, so 5.0000001 does not match 5.
    return std::find(values.cbegin(), values.cend(), value) != values.cend();
}
