#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>

// The colours of the question pictures, and their regions as the pictures' tables write them.
constexpr QRgb Black = qRgb(0x00, 0x00, 0x00);
constexpr QRgb Grey = qRgb(0xdd, 0xdd, 0xdd);
constexpr QRgb BlueGrey = qRgb(0xe0, 0xdf, 0xe3);
constexpr QRgb White = qRgb(0xff, 0xff, 0xff);
constexpr QRgb FigureInk = qRgb(0x04, 0x04, 0x04);
constexpr QRgb Grid = qRgb(0x00, 0xff, 0x00);
constexpr QRgb GraphLine = qRgb(0x99, 0x00, 0xff);

// Inclusive pixel ranges: x from-to, y from-to.
constexpr QRect area(int x1, int x2, int y1, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}
