#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

struct VisiblePicture;

// What stands over a picture and hides it where it lies (an option button): its image, placed at
// its top-left corner in client pixels.
struct DrawnOver {
    QString name;
    QPoint at;
    QImage image;
};

// Compares the visible part of a picture box in an image of the screen with its bitmap, pixel
// for pixel, and the rest of the box with the box's background; where a control is drawn over
// the picture, the screen must show that control instead. `client` is where the window's client
// area lies in `screen`. Gives the differences found, or an empty text.
QString pictureMismatch(const QImage &screen, QPoint client, const VisiblePicture &picture,
                        const QList<DrawnOver> &over, QRgb boxBackground);
