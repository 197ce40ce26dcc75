#ifndef OVERHANGRULE_H
#define OVERHANGRULE_H

#include "range.h"

// The allowed range of one longitudinal overhang for meshes of a length range.
struct OverhangRule
{
    Range length;
    Range overhang;
};

#endif // OVERHANGRULE_H
