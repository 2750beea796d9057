#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSize>

// One image of an icon file: a palette index per pixel, or Transparent where the screen shows
// through.
struct IconImage {
    static constexpr int Transparent = -1;

    QSize size;
    int bitsPerPixel; // 1 or 4
    QList<QRgb> palette; // 2 or 16 colours
    QList<int> pixels; // top row first, each row left to right
};

// The icon file (.ico) holding the images in the given order: the icon directory, then per
// image a device-independent bitmap with its colour table, its XOR bits and its AND mask.
QByteArray icoFile(const QList<IconImage> &images);
