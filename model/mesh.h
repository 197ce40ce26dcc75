#ifndef MESH_H
#define MESH_H

#include "rod.h"

#include <QString>
#include <QVector>

// The reinforcing-steel mesh sheet being designed. Length, width and the two
// diameters are always read from the first rod of each direction.
class Mesh
{
public:
    Mesh();
    ~Mesh();

    bool longSavedFirst() const { return m_longSavedFirst; }
    bool transSavedFirst() const { return m_transSavedFirst; }
    double spacingLong() const { return m_spacingLong; }
    double spacingTrans() const { return m_spacingTrans; }
    double overhangLong1() const { return m_overhangLong1; }
    double overhangLong2() const { return m_overhangLong2; }
    double overhangTrans1() const { return m_overhangTrans1; }
    double overhangTrans2() const { return m_overhangTrans2; }
    const QVector<Rod> &rodsLong() const { return m_rodsLong; }
    const QVector<Rod> &rodsTrans() const { return m_rodsTrans; }

    // Drawing coordinates in millimetres: origin at the top end of the first
    // transverse rod, x along the length, y along the width.
    double firstTransX() const;
    double lastTransX() const;
    double transTopY() const;
    double transBottomY() const;
    double longStartX() const;
    double longEndX() const;
    double firstLongY() const;
    double lastLongY() const;

    double weight() const;
    QString toString() const;

    bool setOverhangLong1(double x);
    bool setOverhangLong2(double x);
    bool setOverhangTrans1(double x);
    bool setOverhangTrans2(double x);
    bool setSpacingLong(double x);
    bool setSpacingTrans(double x);
    bool setWidth(double x);
    bool setLength(double x);
    bool addLong(const Rod &rod);
    bool addLong(double diameter, double length, double density);
    bool addTrans(const Rod &rod);
    bool addTrans(double diameter, double length, double density);
    void removeLastLong();
    void removeLastTrans();
    void setDiameterLong(double d);
    void setDiameterTrans(double d);

private:
    static qint64 sumMass(const QVector<Rod> &rods);
    double derivedOverhangTrans1() const;
    double fixedOverhangLong() const;
    double fixedOverhangTrans() const;
    void recomputeLongOverhangs();
    void recomputeTransOverhangs();

    bool m_longSavedFirst;
    bool m_transSavedFirst;
    double m_spacingLong;
    double m_spacingTrans;
    double m_overhangLong1;
    double m_overhangLong2;
    double m_overhangTrans1;
    double m_overhangTrans2;
    QVector<Rod> m_rodsLong;
    QVector<Rod> m_rodsTrans;
};

#endif // MESH_H
