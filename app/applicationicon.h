#ifndef APPLICATIONICON_H
#define APPLICATIONICON_H

class QIcon;

// The base name of the desktop entry, the metainfo and the icon theme's icon.
extern const char applicationId[];

// The application icon in all its compiled-in sizes.
QIcon applicationIcon();

#endif // APPLICATIONICON_H
