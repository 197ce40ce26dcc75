#ifndef LIMITATIONS_H
#define LIMITATIONS_H

#include "idlength.h"
#include "range.h"

class Mesh;

// What the producer can make. Whether the mesh is thin is worked out from the
// mesh at every call.
class Limitations
{
public:
    explicit Limitations(const Mesh *mesh);
    virtual ~Limitations();

    virtual bool isThin() const = 0;
    virtual bool isThinDiameter(double diameter) const = 0;
    virtual bool check(Id_length id, double value) const = 0;
    virtual Range diameterRange() const = 0;
    virtual const Range &lengthRange() const = 0;
    virtual const Range &widthRange() const = 0;
    virtual const Range &overhangRange() const = 0;
    virtual double nearestPartnerDiameter(double newDiameter, double otherDiameter) const = 0;

protected:
    const Mesh *const m_mesh;
};

#endif // LIMITATIONS_H
