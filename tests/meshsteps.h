/*
 * Test helpers that drive a Mesh and then check it. runSteps maps each named step of a script onto
 * a Mesh call through a fixed table. brokenInvariant then tells whether the rods, overhangs and
 * spacings still agree. A test can run steps, then assert on the last answer and on the mesh's
 * state.
 */
#ifndef MESHSTEPS_H
#define MESHSTEPS_H

#include "mesh.h"

#include <QHash>
#include <QStringList>

#include <cmath>
#include <functional>

// Runs steps such as "setWidth 900; removeLastLong*5; addTrans" on a mesh and
// answers what the last step answered (true for a step without an answer).
// addLong and addTrans append a copy of the first rod of their direction.
inline bool runSteps(Mesh &mesh, const QString &steps)
{
    using Step = std::function<bool(Mesh &, double)>;
    // The table is built once. Setters and add steps pass on the mesh's answer, while removals and
    // diameter changes have none and answer true.
    static const QHash<QString, Step> table = {
        {"setLength", [](Mesh &m, double x) { return m.setLength(x); }},
        {"setWidth", [](Mesh &m, double x) { return m.setWidth(x); }},
        {"setSpacingLong", [](Mesh &m, double x) { return m.setSpacingLong(x); }},
        {"setSpacingTrans", [](Mesh &m, double x) { return m.setSpacingTrans(x); }},
        {"setOverhangLong1", [](Mesh &m, double x) { return m.setOverhangLong1(x); }},
        {"setOverhangLong2", [](Mesh &m, double x) { return m.setOverhangLong2(x); }},
        {"setOverhangTrans1", [](Mesh &m, double x) { return m.setOverhangTrans1(x); }},
        {"setOverhangTrans2", [](Mesh &m, double x) { return m.setOverhangTrans2(x); }},
        {"addLong", [](Mesh &m, double) { return m.addLong(m.rodsLong().first()); }},
        {"addTrans", [](Mesh &m, double) { return m.addTrans(m.rodsTrans().first()); }},
        {"removeLastLong", [](Mesh &m, double) { m.removeLastLong(); return true; }},
        {"removeLastTrans", [](Mesh &m, double) { m.removeLastTrans(); return true; }},
        {"setDiameterLong", [](Mesh &m, double d) { m.setDiameterLong(d); return true; }},
        {"setDiameterTrans", [](Mesh &m, double d) { m.setDiameterTrans(d); return true; }},
    };
    bool result = true;
    // Empty pieces are skipped, so a trailing ';' is harmless and an empty script answers true.
    for (const QString &step : steps.split(';', Qt::SkipEmptyParts)) {
        const QStringList words = step.simplified().split(' ');
        // For example, 'removeLastLong*5' splits into the name and the count 5.
        const QStringList nameAndTimes = words.value(0).split('*');
        const Step run = table.value(nameAndTimes.value(0));
        // An unknown name yields an empty std::function, and qFatal ends the test run.
        if (!run)
            qFatal("unknown mesh step '%s'", qPrintable(step));
        const int times = nameAndTimes.size() > 1 ? nameAndTimes.at(1).toInt() : 1;
        // A count that is not a number reads as 0 and runs the step no times. A missing argument
        // also reads as 0, which steps without one ignore.
        const double arg = words.value(1).toDouble();
        // Each call overwrites result, so 'setWidth*3 0' answers what the third call answered.
        for (int i = 0; i < times; ++i)
            result = run(mesh, arg);
    }
    return result;
}

// The mesh's invariants; an empty answer when they hold, else what broke.
inline QString brokenInvariant(const Mesh &mesh)
{
    const QVector<Rod> &rodsLong = mesh.rodsLong();
    const QVector<Rod> &rodsTrans = mesh.rodsTrans();
    if (rodsLong.size() < 2 || rodsTrans.size() < 2)
        return "fewer than two rods";
    for (const Rod &rod : rodsLong) {
        if (rod.length() != rodsLong.first().length() || rod.diameter() != rodsLong.first().diameter())
            return "longitudinal rods differ";
    }
    for (const Rod &rod : rodsTrans) {
        if (rod.length() != rodsTrans.first().length() || rod.diameter() != rodsTrans.first().diameter())
            return "transverse rods differ";
    }
    // The length is the two overhangs plus one spacing per gap between transverse rods. With five
    // rods, 100 + 4 × 150 + 50 = 750, which must match the longitudinal rods' length.
    const double length = mesh.overhangLong1() + double(rodsTrans.size() - 1) * mesh.spacingTrans()
            + mesh.overhangLong2();
    if (std::fabs(length - rodsLong.first().length()) > 1e-6)
        return QString("length %1 != overhangs and spacings %2").arg(rodsLong.first().length()).arg(length);
    // The same rule applies across, using the longitudinal rods' count and the transverse rods'
    // length.
    const double width = mesh.overhangTrans1() + double(rodsLong.size() - 1) * mesh.spacingLong()
            + mesh.overhangTrans2();
    if (std::fabs(width - rodsTrans.first().length()) > 1e-6)
        return QString("width %1 != overhangs and spacings %2").arg(rodsTrans.first().length()).arg(width);
    // The overhang checked for sign is the second when longSavedFirst() is true and the first
    // otherwise. The -1e-9 bound lets rounding noise through.
    const double derivedLong = mesh.longSavedFirst() ? mesh.overhangLong2() : mesh.overhangLong1();
    const double derivedTrans = mesh.transSavedFirst() ? mesh.overhangTrans2() : mesh.overhangTrans1();
    if (derivedLong < -1e-9 || derivedTrans < -1e-9)
        return "negative derived overhang";
    return QString();
}

#endif // MESHSTEPS_H
