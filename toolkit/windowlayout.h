#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

enum class ControlKind { Option, Label, Button, Picture };

// The container of a control that lies directly in the window.
inline const QString InWindow;

// One control of a window layout. Positions and sizes are in twips, relative to the inside of
// the control's container.
struct ControlLayout {
    QString name;
    ControlKind kind;
    QString container; // InWindow, or the name of the picture box it lies in
    int left;
    int top;
    int width;
    int height;
    QString caption = {}; // text of a button, label or option button
    QString picture = {}; // resource path of a picture box's bitmap
};

// A font as a layout gives it. Qt's fonts cover every writing system of their family, so the
// Cyrillic character set needs no setting of its own.
struct FontSetting {
    QStringView family;
    double points;
    int weight; // 400 regular, 700 bold
};

// The text colour of a control: the palette's, which follows the desktop's colour scheme, or
// fixed black.
enum class ForeColor { Palette, Black };

// What a control sets beyond its place and caption; everything else keeps Qt's default.
struct ControlAppearance {
    QString name;
    std::optional<FontSetting> font;
    ForeColor foreColor = ForeColor::Palette;
};

// The fixed layout a window is built from. Controls are listed per container, topmost first.
struct WindowLayout {
    QString caption;
    QSize client; // twips
    QList<ControlLayout> controls;
    QStringList tabOrder; // every control, tab position 0 first
    QList<ControlAppearance> appearance = {}; // the controls that set a font or a colour
};

// 15 twips to a pixel (96 dots per inch); positions between pixels go to the nearest pixel.
int twipsToPixels(int twips);
