#ifndef IDLENGTH_H
#define IDLENGTH_H

// The editable quantities of a mesh, as carried by Painter::signalUpdateValue.
enum Id_length {
    IdLength = 0,
    IdWidth = 1,
    IdSpacingLong = 2,
    IdSpacingTrans = 3,
    IdOverhangLong1 = 4,
    IdOverhangLong2 = 5,
    IdOverhangTrans1 = 6,
    IdOverhangTrans2 = 7,
    IdDiameterLong = 8,
    IdDiameterTrans = 9,
    IdCountLong = 10,
    IdCountTrans = 11,
    IdNone = 12
};

#endif // IDLENGTH_H
