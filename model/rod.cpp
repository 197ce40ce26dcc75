#include "rod.h"

Rod::Rod()
    : m_diameter(0), m_length(0), m_density(0)
{
}

Rod::Rod(double diameter, double length, double density)
    : m_diameter(diameter), m_length(length), m_density(density)
{
}

// Milligrams. The factors are multiplied in this order: another order can
// differ in the last bits and so move a rod across a whole milligram.
double Rod::mass() const
{
    const double pi = 3.141592653589793;
    return m_diameter * (pi * m_diameter) * 0.25 * m_length * m_density;
}
