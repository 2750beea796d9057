/*
 * Walks the visible part of a picture box pixel by pixel and works out the colour that the topmost
 * layer calls for: a control drawn over it, else the bitmap, else the box background. Differences
 * are counted, but just the first is described, so that a failed test gives one short line.
 */
#include "picturecomparison.h"

#include "storedbitmap.h"
#include "visiblepictures.h"

#include <QRect>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QString colourName(QRgb colour)
{
    return QColor(colour).name();
}

} // namespace

QString pictureMismatch(const QImage &screen, QPoint client, const VisiblePicture &picture,
                        const QList<DrawnOver> &over, QRgb boxBackground)
{
    const StoredBitmap bitmap(picture.picture);
    if (!bitmap.isValid())
        return u"%1 cannot be read"_s.arg(picture.picture);
    // In client coordinates; what the client area cuts off of the box is not compared.
    const QRect visibleBox = QRect(picture.boxAt, picture.boxSize) & QRect(QPoint(0, 0), picture.client);
    if (!screen.rect().contains(visibleBox.translated(client)))
        return u"%1 %2 lies beyond the image of the screen"_s.arg(picture.window, picture.box);

    int differing = 0;
    QString first;
    for (int y = visibleBox.top(); y <= visibleBox.bottom(); ++y) {
        for (int x = visibleBox.left(); x <= visibleBox.right(); ++x) {
            const QPoint point(x, y);
            const QPoint inBox = point - picture.boxAt;
            // Where two controls overlap, the one earlier in the list is expected.
            const auto control = std::find_if(over.cbegin(), over.cend(), [point](const DrawnOver &drawn) {
                return QRect(drawn.at, drawn.image.size()).contains(point);
            });
            QRgb expected = boxBackground;
            QString what = u"box pixel %1, %2"_s.arg(inBox.x()).arg(inBox.y());
            if (control != over.cend()) {
                expected = control->image.pixel(point - control->at);
                what += u" under "_s + control->name;
            } else if (inBox.x() < picture.shown.width() && inBox.y() < picture.shown.height()) {
                expected = bitmap.pixel(inBox.x(), inBox.y());
            }
            const QRgb actual = screen.pixel(client + point);
            // RGB_MASK drops the alpha byte, so 0xff040404 and 0x00040404 count as the same
            // colour.
            if ((actual & RGB_MASK) == (expected & RGB_MASK))
                continue;
            if (differing++ == 0)
                first = u"%1 is %2, not %3"_s.arg(what, colourName(actual), colourName(expected));
        }
    }
    if (differing == 0)
        return {};
    return u"%1 %2: %3 pixels differ, the first: %4"_s.arg(picture.window, picture.box)
        .arg(differing).arg(first);
}
