#ifndef ROD_H
#define ROD_H

// One steel bar; lengths in millimetres, density in mg per mm³.
class Rod
{
public:
    Rod();
    Rod(double diameter, double length, double density);

    double diameter() const { return m_diameter; }
    double length() const { return m_length; }
    double density() const { return m_density; }
    double mass() const;

    void setLength(double length) { m_length = length; }
    void setDiameter(double diameter) { m_diameter = diameter; }

private:
    double m_diameter;
    double m_length;
    double m_density;
};

#endif // ROD_H
