#ifndef NUMBERTEXT_H
#define NUMBERTEXT_H

#include <QLocale>
#include <QString>

// Every length, diameter and weight that the program shows, logs or prints
// becomes text this one way, whatever the locale.
inline QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

// The preview's editors are the exception: they show a number the way their
// validators read it, in the default locale and without group separators.
inline QString editorText(double value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 6);
}

#endif // NUMBERTEXT_H
