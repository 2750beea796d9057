/*
 * Writes the two headers and then the pixels in order through a little-endian stream, so the type
 * of each value decides how many bytes it takes.
 */
#include "bmpfile.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>

namespace {

constexpr quint32 FileHeaderSize = 14;
constexpr quint32 InfoHeaderSize = 40;

} // namespace

QByteArray bmpFile(const QImage &image)
{
    const quint32 width = image.width();
    const quint32 height = image.height();
    // Rounds a row up to a multiple of four: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4 = 16.
    const quint32 stride = (width * 3 + 3) / 4 * 4;
    const quint32 pixelBytes = stride * height;
    const quint32 offset = FileHeaderSize + InfoHeaderSize;

    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setByteOrder(QDataStream::LittleEndian);

    out << quint8('B') << quint8('M') << quint32(offset + pixelBytes) << quint16(0) << quint16(0)
        << offset;
    out << InfoHeaderSize << qint32(width) << qint32(height) << quint16(1) << quint16(24)
        << quint32(0) << pixelBytes << qint32(0) << qint32(0) << quint32(0) << quint32(0);

    // The positive height in the header announces the bottom row first, so the loop must run
    // upwards.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            out << quint8(qBlue(pixel)) << quint8(qGreen(pixel)) << quint8(qRed(pixel));
        }
        for (quint32 pad = width * 3; pad < stride; ++pad)
            out << quint8(0);
    }
    return file;
}
