#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

enum class Kind { Option, Label, Button, Picture };

// One control of a window layout. Positions and sizes are in twips, relative to the inside of
// the control's container.
struct ControlLayout {
    QString name;
    Kind kind;
    QString container; // empty: the window itself
    int left;
    int top;
    int width;
    int height;
    QString caption = {}; // text of a button, label or option button
    QString picture = {}; // resource path of a picture box's bitmap
};

// The fixed layout a window is built from. Controls are listed per container, topmost first.
struct WindowLayout {
    QString caption;
    QSize client; // twips
    QList<ControlLayout> controls;
    QStringList tabOrder; // every control, tab position 0 first
};

// 15 twips to a pixel (96 dots per inch); positions between pixels go to the nearest pixel.
int twipsToPixels(int twips);
