#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>

class QImage;
class QString;
struct VisiblePicture;

// Compares the visible part of a picture box in an image of the screen with its bitmap, pixel
// for pixel, and the rest of the box with the box's background. `client` is where the window's
// client area lies in `screen`; `covered` holds what is drawn over the picture and not compared
// (the option buttons), in client pixels. Gives the differences found, or an empty text.
QString pictureMismatch(const QImage &screen, QPoint client, const VisiblePicture &picture,
                        const QList<QRect> &covered, QRgb boxBackground);
