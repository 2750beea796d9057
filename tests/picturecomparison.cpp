/*
 * Walks the visible pixels of one picture box, takes the expected colour from the stored bitmap or
 * the box background, and counts the differences. Three coordinate systems meet here: the screen
 * image, the window's client area and the box itself.
 */
#include "picturecomparison.h"

#include "storedbitmap.h"
#include "visiblepictures.h"

#include <QImage>
#include <QString>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QString colourName(QRgb colour)
{
    return QColor(colour).name();
}

} // namespace

QString pictureMismatch(const QImage &screen, QPoint client, const VisiblePicture &picture,
                        const QList<QRect> &covered, QRgb boxBackground)
{
    const StoredBitmap bitmap(picture.picture);
    if (!bitmap.isValid())
        return u"%1 cannot be read"_s.arg(picture.picture);
    // The box is cut to the client area: a box at x 10, 100 wide, in a client area 80 wide is
    // compared from x 10 to 79.
    const QRect visibleBox = QRect(picture.boxAt, picture.boxSize) & QRect(QPoint(0, 0), picture.client);
    if (!screen.rect().contains(visibleBox.translated(client)))
        return u"%1 %2 lies beyond the image of the screen"_s.arg(picture.window, picture.box);

    int differing = 0;
    QString first;
    // QRect's bottom() and right() are the last pixels inside, hence <=.
    for (int y = visibleBox.top(); y <= visibleBox.bottom(); ++y) {
        for (int x = visibleBox.left(); x <= visibleBox.right(); ++x) {
            const QPoint point(x, y);
            if (std::any_of(covered.cbegin(), covered.cend(),
                            [point](const QRect &rect) { return rect.contains(point); }))
                continue;
            const QPoint inBox = point - picture.boxAt;
            // The shown part can be smaller than the box; beyond its width or height the
            // background is expected.
            const bool inBitmap = inBox.x() < picture.shown.width() && inBox.y() < picture.shown.height();
            const QRgb expected = inBitmap ? bitmap.pixel(inBox.x(), inBox.y()) : boxBackground;
            const QRgb actual = screen.pixel(client + point);
            // The mask leaves the alpha byte out of the comparison.
            if ((actual & RGB_MASK) == (expected & RGB_MASK))
                continue;
            // Just the first difference is put into words; later ones are merely counted.
            if (differing++ == 0)
                first = u"box pixel %1, %2 is %3, not %4"_s.arg(inBox.x()).arg(inBox.y())
                            .arg(colourName(actual), colourName(expected));
        }
    }
    if (differing == 0)
        return {};
    return u"%1 %2: %3 pixels differ, the first: %4"_s.arg(picture.window, picture.box)
        .arg(differing).arg(first);
}
