#pragma once

#include <QByteArray>

class QImage;

// The image as a complete Windows bitmap file: 14-byte file header, 40-byte information header,
// no colour table, 24 bits a pixel, rows bottom-up, each padded with zero bytes to a multiple of 4.
// Not Qt's BMP writer: it writes the image's resolution, never zero in a QImage, where these
// files have zero.
QByteArray bmpFile(const QImage &image);
