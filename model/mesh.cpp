/*
 * Models a mesh sheet as two vectors of rods plus two spacings and four overhangs. For each
 * direction a flag records which overhang was set last. That overhang stays fixed, and the other
 * is derived so that overhang1 + (count - 1) × spacing + overhang2 equals the length of the other
 * direction's rods. Every edit first tests whether the result fits against the other direction's
 * first rod. It then updates the values, trims trailing rods where a spacing or size change needs
 * it, and recomputes the derived overhang. Drawing coordinates and the weight are read from the
 * same state.
 */
#include "mesh.h"
#include "numbertext.h"

namespace {
// Steel density in mg per mm³, the unit Rod::mass expects; the constructor gives it to every rod
// it adds.
const double SteelDensity = 7.853;
}

Mesh::Mesh()
    : m_longSavedFirst(true),
      m_transSavedFirst(true),
      m_spacingLong(150),
      m_spacingTrans(150),
      m_overhangLong1(50),
      m_overhangLong2(250),
      m_overhangTrans1(50),
      m_overhangTrans2(250)
{
    // The first rod of each direction must exist before either direction gets
    // its second one: every fit test reads the other direction's first rod.
    addTrans(6, 1200, SteelDensity);
    addLong(6, 2400, SteelDensity);
    // The default sheet has 15 transverse rods of 1200 and 7 longitudinal rods of 2400, all of
    // diameter 6, with both spacings 150. With fixed overhangs of 50, the derived ones come out as
    // 2400 - (14 × 150 + 50) = 250 and 1200 - (6 × 150 + 50) = 250, matching the initializers.
    for (int i = 0; i < 14; ++i)
        addTrans(6, 1200, SteelDensity);
    for (int i = 0; i < 6; ++i)
        addLong(6, 2400, SteelDensity);
}

Mesh::~Mesh() = default;

double Mesh::firstTransX() const
{
    return 0;
}

double Mesh::lastTransX() const
{
    // Example: 15 rods at spacing 150 give 14 × 150 = 2100.
    return double(m_rodsTrans.size() - 1) * m_spacingTrans;
}

double Mesh::transTopY() const
{
    return 0;
}

double Mesh::transBottomY() const
{
    // The width: the transverse rods run from y 0 down to their length.
    return m_rodsTrans.first().length();
}

double Mesh::longStartX() const
{
    // When the first overhang is saved, it pins the start left of x 0. With the defaults that is
    // -50, so the rod ends at 2400 - 50 = 2350.
    if (m_longSavedFirst)
        return -m_overhangLong1;
    return longEndX() - m_rodsLong.first().length();
}

double Mesh::longEndX() const
{
    if (m_longSavedFirst)
        return m_rodsLong.first().length() + longStartX();
    // Otherwise the end is pinned past the last transverse rod by the saved second overhang, and
    // the start follows from the rod length.
    return double(m_rodsTrans.size() - 1) * m_spacingTrans + m_overhangLong2;
}

double Mesh::derivedOverhangTrans1() const
{
    // The width less the longitudinal span and the saved second overhang: 1200 - (6 × 150 + 250) =
    // 50 with the defaults.
    return m_rodsTrans.first().length()
            - (double(m_rodsLong.size() - 1) * m_spacingLong + m_overhangTrans2);
}

double Mesh::firstLongY() const
{
    return m_transSavedFirst ? m_overhangTrans1 : derivedOverhangTrans1();
}

double Mesh::lastLongY() const
{
    // With the defaults: 50 + 6 × 150 = 950.
    return firstLongY() + double(m_rodsLong.size() - 1) * m_spacingLong;
}

// Each rod is cut to whole milligrams as it is added to the total. The total
// is 64-bit: a few thousand heavy rods already pass 2^31 mg.
qint64 Mesh::sumMass(const QVector<Rod> &rods)
{
    qint64 total = 0;
    for (const Rod &rod : rods)
        total = qint64(double(total) + rod.mass());
    return total;
}

// Kilograms, rounded to the nearest 10 g, halves upward.
double Mesh::weight() const
{
    const double t = double(sumMass(m_rodsLong)) + double(sumMass(m_rodsTrans));
    // Milligrams divided by 10000 give hundredths of a kilogram. For example, 7726934 mg gives
    // 772.69; adding 0.5 and truncating gives 773, so the weight is 7.73 kg.
    const qint64 k = qint64(t / 10000 + 0.5);
    return double(k) / 100.0;
}

QString Mesh::toString() const
{
    // Fields follow the column header the window logs at start; the two saved-first flags print as
    // 0 or 1.
    return "[" + numberText(m_rodsLong.first().length()) + "x" + numberText(m_rodsTrans.first().length())
            + "] [" + numberText(m_spacingLong) + "x" + numberText(m_spacingTrans)
            + "] [" + numberText(m_overhangLong1) + "x" + numberText(m_overhangLong2)
            + "] [" + numberText(m_overhangTrans1) + "x" + numberText(m_overhangTrans2)
            + "] [" + numberText(m_rodsLong.first().diameter()) + "x" + numberText(m_rodsTrans.first().diameter())
            + "] [" + QString::number(m_rodsLong.size()) + "x" + QString::number(m_rodsTrans.size())
            + "] [" + QString::number(int(m_longSavedFirst)) + "x" + QString::number(int(m_transSavedFirst))
            + "] [" + numberText(weight()) + "]";
}

// Editing. No accepted change leaves a derived overhang negative or fewer
// than two rods in a direction.

double Mesh::fixedOverhangLong() const
{
    // The longitudinal overhang set last. Every fit test keeps it fixed, and the other overhang is
    // derived from it.
    return m_longSavedFirst ? m_overhangLong1 : m_overhangLong2;
}

double Mesh::fixedOverhangTrans() const
{
    return m_transSavedFirst ? m_overhangTrans1 : m_overhangTrans2;
}

void Mesh::recomputeLongOverhangs()
{
    // There is no longitudinal rod to read a length from while the constructor has built only the
    // transverse side.
    if (m_rodsLong.isEmpty())
        return;
    const double length = m_rodsLong.first().length();
    const double span = double(m_rodsTrans.size() - 1) * m_spacingTrans;
    // Only the unsaved side is rewritten, so overhang1 + span + overhang2 equals the rod length
    // again: 2400 - (2100 + 50) = 250 with the defaults.
    if (m_longSavedFirst)
        m_overhangLong2 = length - (span + m_overhangLong1);
    else
        m_overhangLong1 = length - (span + m_overhangLong2);
}

void Mesh::recomputeTransOverhangs()
{
    if (m_rodsTrans.isEmpty())
        return;
    const double width = m_rodsTrans.first().length();
    const double span = double(m_rodsLong.size() - 1) * m_spacingLong;
    if (m_transSavedFirst)
        m_overhangTrans2 = width - (span + m_overhangTrans1);
    else
        m_overhangTrans1 = width - (span + m_overhangTrans2);
}

bool Mesh::setOverhangLong1(double x)
{
    const double length = m_rodsLong.first().length();
    const double span = double(m_rodsTrans.size() - 1) * m_spacingTrans;
    // Written as a negated test, so a NaN is refused too. With the defaults, x may go up to 2400 -
    // 2100 = 300, which leaves 0 at the other end.
    if (!(length - x >= span))
        return false;
    m_overhangLong1 = x;
    // Setting an overhang marks its side as saved, so later length, spacing or count edits move
    // the other end instead.
    m_longSavedFirst = true;
    m_overhangLong2 = length - (span + m_overhangLong1);
    return true;
}

bool Mesh::setOverhangLong2(double x)
{
    const double length = m_rodsLong.first().length();
    const double span = double(m_rodsTrans.size() - 1) * m_spacingTrans;
    // x + span must stay within the length, which with the defaults allows up to 300.
    if (!(length >= x + span))
        return false;
    m_overhangLong2 = x;
    m_longSavedFirst = false;
    m_overhangLong1 = length - (span + m_overhangLong2);
    return true;
}

// The free length of the transverse rods is taken as the sum of the two
// current overhangs, which equals W - (nL - 1) x spacingLong.
bool Mesh::setOverhangTrans1(double x)
{
    // With the defaults the sum is 50 + 250 = 300, so x may go up to 300.
    if (!(m_overhangTrans1 + m_overhangTrans2 >= x))
        return false;
    m_overhangTrans1 = x;
    m_transSavedFirst = true;
    m_overhangTrans2 = m_rodsTrans.first().length()
            - (double(m_rodsLong.size() - 1) * m_spacingLong + m_overhangTrans1);
    return true;
}

bool Mesh::setOverhangTrans2(double x)
{
    if (!(m_overhangTrans1 + m_overhangTrans2 >= x))
        return false;
    m_overhangTrans2 = x;
    m_transSavedFirst = false;
    m_overhangTrans1 = m_rodsTrans.first().length()
            - (double(m_rodsLong.size() - 1) * m_spacingLong + m_overhangTrans2);
    return true;
}

bool Mesh::setSpacingTrans(double x)
{
    const double f = fixedOverhangLong();
    const double length = m_rodsLong.first().length();
    // At least two rods must fit: the spacing plus the fixed overhang has to lie within the rod
    // length, or nothing changes.
    if (x + f > length)
        return false;
    m_spacingTrans = x;
    // Trailing rods are removed until the span fits. With the defaults, x = 200 leaves 12 rods,
    // since 11 × 200 + 50 = 2250 ≤ 2400, and the derived end becomes 150.
    while (double(m_rodsTrans.size() - 1) * x + f > length)
        removeLastTrans();
    recomputeLongOverhangs();
    return true;
}

bool Mesh::setSpacingLong(double x)
{
    const double f = fixedOverhangTrans();
    const double width = m_rodsTrans.first().length();
    if (x + f > width)
        return false;
    m_spacingLong = x;
    // Example: x = 300 on the default width leaves 4 rods, since 3 × 300 + 50 = 950 ≤ 1200, and
    // the derived overhang becomes 250.
    while (double(m_rodsLong.size() - 1) * x + f > width)
        removeLastLong();
    recomputeTransOverhangs();
    return true;
}

bool Mesh::addTrans(const Rod &rod)
{
    if (!m_rodsTrans.isEmpty()) {
        // The new rod would sit at index size, so it needs size × spacing plus the fixed overhang.
        // With the defaults, 15 rods allow a 16th (2300 ≤ 2400) but refuse a 17th (2450).
        const double needed = double(m_rodsTrans.size()) * m_spacingTrans + fixedOverhangLong();
        if (!(m_rodsLong.first().length() >= needed))
            return false;
    }
    const Rod copy = rod; // rod may live in the vector that grows
    m_rodsTrans.append(copy);
    recomputeLongOverhangs();
    return true;
}

bool Mesh::addTrans(double diameter, double length, double density)
{
    return addTrans(Rod(diameter, length, density));
}

bool Mesh::addLong(const Rod &rod)
{
    if (!m_rodsLong.isEmpty()) {
        // The defaults allow an 8th longitudinal rod (1100 ≤ 1200) and refuse a 9th (1250).
        const double needed = double(m_rodsLong.size()) * m_spacingLong + fixedOverhangTrans();
        if (!(m_rodsTrans.first().length() >= needed))
            return false;
    }
    const Rod copy = rod;
    m_rodsLong.append(copy);
    recomputeTransOverhangs();
    return true;
}

bool Mesh::addLong(double diameter, double length, double density)
{
    return addLong(Rod(diameter, length, density));
}

void Mesh::removeLastTrans()
{
    m_rodsTrans.removeLast();
    // The span shrank by one spacing, so the derived longitudinal overhang grows by that spacing.
    recomputeLongOverhangs();
}

void Mesh::removeLastLong()
{
    m_rodsLong.removeLast();
    recomputeTransOverhangs();
}

void Mesh::setDiameterLong(double d)
{
    // A diameter changes no position and no fit test, so it is applied without a check and the
    // overhangs stay as they are; only the mass and the readouts change.
    for (Rod &rod : m_rodsLong)
        rod.setDiameter(d);
}

void Mesh::setDiameterTrans(double d)
{
    for (Rod &rod : m_rodsTrans)
        rod.setDiameter(d);
}

bool Mesh::setWidth(double x)
{
    const double f = fixedOverhangTrans();
    // The same two-rod floor as setLength, measured across the width.
    if (f + m_spacingLong > x)
        return false;
    for (Rod &rod : m_rodsTrans)
        rod.setLength(x);
    // Example: x = 800 on the default mesh leaves 6 rods, since 5 × 150 + 50 = 800, and the
    // derived overhang becomes 0.
    while (double(m_rodsLong.size() - 1) * m_spacingLong + f > x)
        removeLastLong();
    recomputeTransOverhangs();
    return true;
}

bool Mesh::setLength(double x)
{
    const double f = fixedOverhangLong();
    // The same sum as the loop below at two rods: x - f can round the other
    // way and would let the loop remove the second-last rod.
    if (m_spacingTrans + f > x)
        return false;
    for (Rod &rod : m_rodsLong)
        rod.setLength(x);
    // Example: x = 2000 on the default mesh leaves 14 transverse rods, since 13 × 150 + 50 = 2000.
    while (double(m_rodsTrans.size() - 1) * m_spacingTrans + f > x)
        removeLastTrans();
    recomputeLongOverhangs();
    return true;
}
