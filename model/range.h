#ifndef RANGE_H
#define RANGE_H

// An inclusive range of millimetres.
struct Range
{
    double lower;
    double upper;

    bool contains(double value) const { return lower <= value && value <= upper; }
};

#endif // RANGE_H
