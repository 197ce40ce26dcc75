/*
 * Declares the handler that turns one edited value, named by an Id_length, into a change of the
 * mesh it points to, and reports the outcome as a HandlerStatus. It shares the limitations object
 * it consults through a shared pointer. The member-function pointer aliases let changeDiameter and
 * changeCount be given the Mesh setter, getter, adder or remover to call as arguments.
 */
#ifndef VALUEHANDLER_H
#define VALUEHANDLER_H

#include "handlerstatus.h"
#include "idlength.h"

#include <QSharedPointer>
#include <QVector>

class Limitations;
class Mesh;
class Rod;

// Applies one edited value to the mesh once the production limits allow it.
class ValueHandler
{
public:
    ValueHandler(Mesh *mesh, const QSharedPointer<Limitations> &limits);
    ~ValueHandler();

    HandlerStatus handle(Id_length id, double value);
    void clampLongOverhang();

private:
    bool isSame(Id_length id, double value) const;
    HandlerStatus changeDiameterLong(double d);
    HandlerStatus changeDiameterTrans(double d);
    HandlerStatus changeCountLong(int n);
    HandlerStatus changeCountTrans(int n);

    using DiameterSetter = void (Mesh::*)(double);
    using RodsGetter = const QVector<Rod> &(Mesh::*)() const;
    using RodAdder = bool (Mesh::*)(const Rod &);
    using RodRemover = void (Mesh::*)();
    HandlerStatus changeDiameter(double d, DiameterSetter setOwn, DiameterSetter setOther,
                                 RodsGetter otherRods);
    HandlerStatus changeCount(int n, RodsGetter rods, RodAdder add, RodRemover removeLast);

    Mesh *m_mesh;
    QSharedPointer<Limitations> m_limits;
};

#endif // VALUEHANDLER_H
