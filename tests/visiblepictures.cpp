/*
 * Joins the hand-written visible sizes with the control rectangles from windowPlaces() into one
 * list at start-up, and picks out one window's rows on request. A window or box name without a
 * place ends the program while the list is still being built.
 */
#include "visiblepictures.h"

#include "windowplaces.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The box's place and size and the client area are the window's places.
VisiblePicture visible(const QString &window, const QString &box, const QString &picture, QSize shown)
{
    const WindowPlaces &places = windowPlaces(window);
    const QRect rect = places.control(box).rect;
    return { window, box, picture, rect.topLeft(), rect.size(), places.client, shown };
}

} // namespace

// Built during static initialisation, so another file's start-up code must not count on finding it
// filled. The last column is not computed from the places: Form10's box starts at 8 in a client
// area 361 wide, which leaves 353 of its 433 pixels.
const QList<VisiblePicture> VisiblePictures {
    //       window       box            picture                                 shown
    visible(u"Form1"_s,  u"Picture1"_s, u":/pictures/form1.bmp"_s,          {601, 185}),
    visible(u"Form2"_s,  u"Picture1"_s, u":/pictures/form2.bmp"_s,          {458,  81}),
    visible(u"Form3"_s,  u"Picture1"_s, u":/pictures/form3.bmp"_s,          {574, 107}),
    visible(u"Form4"_s,  u"Picture1"_s, u":/pictures/form4.bmp"_s,          {465,  79}),
    visible(u"Form5"_s,  u"Picture1"_s, u":/pictures/form5.bmp"_s,          {465,  41}),
    visible(u"Form6"_s,  u"Picture1"_s, u":/pictures/form6.bmp"_s,          {703, 175}),
    visible(u"Form7"_s,  u"Picture1"_s, u":/pictures/form7.bmp"_s,          {499,  57}),
    visible(u"Form8"_s,  u"Picture1"_s, u":/pictures/form8.bmp"_s,          {577,  93}),
    visible(u"Form8"_s,  u"Picture2"_s, u":/pictures/form8-picture2.bmp"_s, {266, 127}),
    visible(u"Form9"_s,  u"Picture1"_s, u":/pictures/form9.bmp"_s,          {545, 137}),
    visible(u"Form10"_s, u"Picture1"_s, u":/pictures/form10.bmp"_s,         {353,  57}),
};

QList<VisiblePicture> visiblePictures(QStringView window)
{
    QList<VisiblePicture> pictures;
    for (const VisiblePicture &picture : VisiblePictures) {
        if (picture.window == window)
            pictures.append(picture);
    }
    return pictures;
}
