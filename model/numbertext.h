#ifndef NUMBERTEXT_H
#define NUMBERTEXT_H

#include <QString>

// Every length, diameter and weight that the program shows, logs or prints
// becomes text this one way, whatever the locale.
inline QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

#endif // NUMBERTEXT_H
