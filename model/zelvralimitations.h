/*
 * Declares a Limitations subclass whose overrides answer every range and check from fixed tables
 * set in its constructor, chosen by whether the mesh is thin now. The two longitudinal overhang
 * checks are public and are also reached through check.
 */
#ifndef ZELVRALIMITATIONS_H
#define ZELVRALIMITATIONS_H

#include "limitations.h"
#include "overhangrule.h"

#include <vector>

class ZelvraLimitations : public Limitations
{
public:
    explicit ZelvraLimitations(const Mesh *mesh);
    ~ZelvraLimitations() override;

    bool isThin() const override;
    bool isThinDiameter(double diameter) const override;
    bool check(Id_length id, double value) const override;
    Range diameterRange() const override;
    const Range &lengthRange() const override;
    const Range &widthRange() const override;
    const Range &overhangRange() const override;
    double nearestPartnerDiameter(double newDiameter, double otherDiameter) const override;

    bool checkOverhangLong1(double x) const;
    bool checkOverhangLong2(double x) const;

private:
    static bool contains(const std::vector<double> &values, double value);

    Range m_thinDiameter;
    Range m_thinLength;
    Range m_thickLength;
    Range m_thinWidth;
    Range m_thickWidth;
    // Listed in ascending order, which nearestPartnerDiameter relies on when it takes list
    // neighbours as partners.
    std::vector<double> m_thickDiameters;
    std::vector<double> m_allowedLongSpacings;
    std::vector<OverhangRule> m_overhangRules;
};

#endif // ZELVRALIMITATIONS_H
