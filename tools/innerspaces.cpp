/*
 * Floods the blank pixels of the ink image inward from its edges, then colours in the picture
 * those the flood never reached.
 */
#include "innerspaces.h"

#include "textdrawing.h"

#include <QList>
#include <QPoint>

#include <vector>

// Both images share coordinates and the loops run over the size of `ink`, so `picture` must be at
// least as large.
void paintInnerSpaces(QImage &picture, const QImage &ink, QRgb colour)
{
    const int width = ink.width();
    const int height = ink.height();
    std::vector<bool> open(std::size_t(width) * height, false);
    QList<QPoint> reached;
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height || isInk(ink.pixel(x, y)))
            return;
        const std::size_t index = std::size_t(y) * width + x;
        if (open[index])
            return;
        // Marked before it is queued, so a pixel enters the list once at most and the loop below
        // ends.
        open[index] = true;
        reached.append({x, y});
    };
    for (int x = 0; x < width; ++x) {
        reach(x, 0);
        reach(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        reach(0, y);
        reach(width - 1, y);
    }
    while (!reached.isEmpty()) {
        const QPoint point = reached.takeLast();
        reach(point.x() + 1, point.y());
        reach(point.x() - 1, point.y());
        reach(point.x(), point.y() + 1);
        reach(point.x(), point.y() - 1);
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Ink pixels are never marked open either, so they need their own test to stay
            // unpainted.
            if (!open[std::size_t(y) * width + x] && !isInk(ink.pixel(x, y)))
                picture.setPixel(x, y, colour);
        }
    }
}
