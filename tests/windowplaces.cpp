/*
 * Holds the expected geometry of the windows in one constant table and finds rows in it by name,
 * first the window, then a control within it. Both lookups hand out references into that table,
 * which is built once and never changed, so callers may keep them while the program runs. A name
 * that is not there ends the program through qFatal, so callers get no empty result to check.
 */
#include "windowplaces.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Made on the first lookup, so that tables built from it at start-up find it made.
const QList<WindowPlaces> &windowPlacesTable()
{
    // Left empty on purpose: this is the container value that stands for the window itself. The
    // rows copy it, so it need not outlive this call.
    const QString Window;
    const QString Picture1 = u"Picture1"_s;
    // Rectangles count from the window's client area even for a control inside a picture box.
    // Form5's Option3 stands at 255, 32 and its box at 8, 8, so within the box it is at 247, 24.
    // Such a row has its own stack and sibling count, 1 of 1, and is left out of the window's:
    // Form5 has six rows but five siblings. Adding or moving a control means renumbering the rest
    // of its container. Stack matters where rectangles meet: Form6's Picture1 covers rows 0 to
    // 176, so it hides the top row of Label2, which starts at 176.
    static const QList<WindowPlaces> table {
        { u"Form1"_s, u"1"_s, {619, 227}, {
            //  name           container  stack  of   left  top  width  height
            { u"Command1"_s, Window,    1, 6, { 296, 192,  81,  33 } },
            { u"Option3"_s,  Window,    2, 6, { 160,  80,  17,  17 } },
            { u"Option2"_s,  Window,    3, 6, { 112,  80,  17,  17 } },
            { u"Option1"_s,  Window,    4, 6, {  64,  80,  17,  17 } },
            { u"Picture1"_s, Window,    5, 6, {   0,   0, 601, 185 } },
            { u"Label2"_s,   Window,    6, 6, { 224, 192,  65,  33 } },
        } },
        { u"Form2"_s, u"2"_s, {458, 124}, {
            { u"Option3"_s,  Window,    1, 6, { 104,  61,  17,  17 } }, // 61.33
            { u"Option2"_s,  Window,    2, 6, { 104,  42,  17,  17 } },
            { u"Option1"_s,  Window,    3, 6, { 104,  24,  17,  17 } },
            { u"Picture1"_s, Window,    4, 6, {   0,   0, 545,  81 } },
            { u"Command1"_s, Window,    5, 6, { 216,  88,  81,  33 } },
            { u"Label2"_s,   Window,    6, 6, { 160,  88,  49,  33 } },
        } },
        { u"Form3"_s, u"3"_s, {589, 166}, {
            { u"Option3"_s,  Window,    1, 6, { 344,  64,  17,  17 } },
            { u"Option2"_s,  Window,    2, 6, { 200,  64,  17,  17 } },
            { u"Option1"_s,  Window,    3, 6, {  64,  64,  17,  17 } },
            { u"Picture1"_s, Window,    4, 6, {   8,   8, 585, 113 } },
            { u"Command1"_s, Window,    5, 6, { 248, 128,  81,  33 } },
            { u"Label2"_s,   Window,    6, 6, { 176, 128,  49,  33 } },
        } },
        { u"Form4"_s, u"4"_s, {475, 132}, {
            { u"Option3"_s,  Window,    1, 6, { 344,  64,  17,  17 } },
            { u"Option2"_s,  Window,    2, 6, { 200,  64,  17,  17 } },
            { u"Option1"_s,  Window,    3, 6, {  64,  64,  17,  17 } },
            { u"Picture1"_s, Window,    4, 6, {   8,   8, 465,  81 } },
            { u"Command1"_s, Window,    5, 6, { 216,  96,  81,  33 } },
            { u"Label2"_s,   Window,    6, 6, { 152,  96,  49,  33 } },
        } },
        { u"Form5"_s, u"5"_s, {476, 92}, {
            { u"Option2"_s,  Window,    1, 5, { 160,  32,  17,  17 } },
            { u"Option1"_s,  Window,    2, 5, {  64,  32,  17,  17 } },
            { u"Picture1"_s, Window,    3, 5, {   8,   8, 465,  41 } },
            { u"Option3"_s,  Picture1,  1, 1, { 255,  32,  17,  17 } }, // 254.67
            { u"Command1"_s, Window,    4, 5, { 200,  56,  81,  33 } },
            { u"Label2"_s,   Window,    5, 5, { 144,  56,  49,  33 } },
        } },
        { u"Form6"_s, u"6"_s, {705, 220}, {
            { u"Option3"_s,  Window,    1, 6, { 336,  68,  17,  17 } },
            { u"Option2"_s,  Window,    2, 6, { 200,  68,  17,  17 } },
            { u"Option1"_s,  Window,    3, 6, {  56,  68,  17,  17 } },
            { u"Picture1"_s, Window,    4, 6, {   0,   0, 705, 177 } },
            { u"Command1"_s, Window,    5, 6, { 320, 184,  81,  33 } },
            { u"Label2"_s,   Window,    6, 6, { 264, 176,  49,  33 } },
        } },
        { u"Form7"_s, u"7"_s, {507, 108}, {
            { u"Option3"_s,  Window,    1, 6, { 304,  48,  17,  17 } },
            { u"Option2"_s,  Window,    2, 6, { 208,  48,  17,  17 } },
            { u"Option1"_s,  Window,    3, 6, {  64,  48,  17,  17 } },
            { u"Picture1"_s, Window,    4, 6, {   8,   8, 553,  57 } },
            { u"Command1"_s, Window,    5, 6, { 208,  72,  81,  33 } },
            { u"Label2"_s,   Window,    6, 6, { 160,  72,  49,  33 } },
        } },
        { u"Form8"_s, u"8"_s, {586, 239}, {
            { u"Picture2"_s, Window,    1, 6, {  72, 112, 281, 129 } },
            { u"Option2"_s,  Window,    2, 6, { 200,  80,  17,  17 } },
            { u"Option1"_s,  Window,    3, 6, {  64,  80,  17,  17 } },
            { u"Picture1"_s, Window,    4, 6, {   8,   8, 577,  97 } },
            { u"Option3"_s,  Picture1,  1, 1, { 344,  80,  17,  17 } },
            { u"Command1"_s, Window,    5, 6, { 448, 144,  81,  33 } },
            { u"Label2"_s,   Window,    6, 6, { 392, 144,  49,  33 } },
        } },
        { u"Form9"_s, u"9"_s, {549, 187}, {
            { u"Option3"_s,  Window,    1, 6, { 192,  67,  17,  17 } }, // 66.67
            { u"Option2"_s,  Window,    2, 6, { 128,  67,  17,  17 } },
            { u"Option1"_s,  Window,    3, 6, {  56,  67,  17,  17 } },
            { u"Picture1"_s, Window,    4, 6, {   0,   8, 545, 137 } },
            { u"Command1"_s, Window,    5, 6, { 240, 152,  81,  33 } },
            { u"Label2"_s,   Window,    6, 6, { 184, 152,  49,  33 } },
        } },
        { u"Form10"_s, u"10"_s, {361, 106}, {
            { u"Option2"_s,  Window,    1, 5, { 160,  48,  17,  17 } },
            { u"Option1"_s,  Window,    2, 5, {  64,  48,  17,  17 } },
            { u"Picture1"_s, Window,    3, 5, {   8,   8, 433,  57 } },
            { u"Option3"_s,  Picture1,  1, 1, { 248,  48,  17,  17 } },
            { u"Command1"_s, Window,    4, 5, { 184,  72,  81,  33 } },
            { u"Label2"_s,   Window,    5, 5, { 136,  72,  49,  33 } },
        } },
        // The result window's layout lists its three controls from the top of the window down;
        // none overlaps another.
        { u"Form11"_s, u"Результат"_s, {525, 238}, {
            { u"Label1"_s,   Window,    1, 3, { 202,  59, 121,  25 } }, // 58.53
            { u"Label2"_s,   Window,    2, 3, { 240,  99,  49,  33 } }, // 98.53
            { u"Command1"_s, Window,    3, 3, { 224, 147,  81,  33 } }, // 146.53
        } },
    };
    return table;
}

} // namespace

// Takes the first row whose name matches exactly, case included, so names must be unique within a
// window; the same name in another window does no harm. The reference points into this object's
// own list and is good only as long as that list is.
const ControlPlace &WindowPlaces::control(QStringView name) const
{
    for (const ControlPlace &place : controls) {
        if (place.name == name)
            return place;
    }
    // The parameter hides the member of the same name, hence this->name for the window. qFatal
    // does not return, which is why no value follows it.
    qFatal("%s has no control %s", qPrintable(this->name), qPrintable(name.toString()));
}

// Searches by the window's name, not its caption: "Form1" is found, its caption "1" is not. The
// first call builds the table, even when it comes from another file's static initialisation.
const WindowPlaces &windowPlaces(QStringView window)
{
    for (const WindowPlaces &places : windowPlacesTable()) {
        if (places.name == window)
            return places;
    }
    qFatal("no window %s", qPrintable(window.toString()));
}
