/*
 * Holds the expected visible part of each picture in one table and picks out the rows of a given
 * window.
 */
#include "visiblepictures.h"

using namespace Qt::Literals::StringLiterals;

// The shown size is the smallest of three limits in each direction. Form7's box is 553 wide, but
// it starts at 8 in a client area of 507, which leaves 499. Form8's Picture2 starts at 112 in a
// height of 239, which leaves 127 of its 129. On Form3 neither limit is reached, so 574 by 107 is
// the bitmap's own size.
const QList<VisiblePicture> VisiblePictures {
    //  window       box            picture                                 box at       box         client        shown
    { u"Form1"_s,  u"Picture1"_s, u":/pictures/form1.bmp"_s,          {  0,   0}, {601, 185}, {619, 227}, {601, 185} },
    { u"Form2"_s,  u"Picture1"_s, u":/pictures/form2.bmp"_s,          {  0,   0}, {545,  81}, {458, 124}, {458,  81} },
    { u"Form3"_s,  u"Picture1"_s, u":/pictures/form3.bmp"_s,          {  8,   8}, {585, 113}, {589, 166}, {574, 107} },
    { u"Form4"_s,  u"Picture1"_s, u":/pictures/form4.bmp"_s,          {  8,   8}, {465,  81}, {475, 132}, {465,  79} },
    { u"Form5"_s,  u"Picture1"_s, u":/pictures/form5.bmp"_s,          {  8,   8}, {465,  41}, {476,  92}, {465,  41} },
    { u"Form6"_s,  u"Picture1"_s, u":/pictures/form6.bmp"_s,          {  0,   0}, {705, 177}, {705, 220}, {703, 175} },
    { u"Form7"_s,  u"Picture1"_s, u":/pictures/form7.bmp"_s,          {  8,   8}, {553,  57}, {507, 108}, {499,  57} },
    { u"Form8"_s,  u"Picture1"_s, u":/pictures/form8.bmp"_s,          {  8,   8}, {577,  97}, {586, 239}, {577,  93} },
    { u"Form8"_s,  u"Picture2"_s, u":/pictures/form8-picture2.bmp"_s, { 72, 112}, {281, 129}, {586, 239}, {266, 127} },
    { u"Form9"_s,  u"Picture1"_s, u":/pictures/form9.bmp"_s,          {  0,   8}, {545, 137}, {549, 187}, {545, 137} },
    { u"Form10"_s, u"Picture1"_s, u":/pictures/form10.bmp"_s,         {  8,   8}, {433,  57}, {361, 106}, {353,  57} },
};

QList<VisiblePicture> visiblePictures(QStringView window)
{
    QList<VisiblePicture> pictures;
    // Keeps the table's order, so Form8 gives Picture1 before Picture2; an unknown window gives an
    // empty list.
    for (const VisiblePicture &picture : VisiblePictures) {
        if (picture.window == window)
            pictures.append(picture);
    }
    return pictures;
}
