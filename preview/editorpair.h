#ifndef EDITORPAIR_H
#define EDITORPAIR_H

class QGraphicsProxyWidget;
class QLineEdit;

// One in-scene value editor and the proxy that holds it in the scene; the
// proxy stays null until the editor is first placed.
struct EditorPair
{
    QLineEdit *edit;
    QGraphicsProxyWidget *proxy;
};

#endif // EDITORPAIR_H
