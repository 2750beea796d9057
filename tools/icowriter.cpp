#include "icowriter.h"

#include <QBuffer>
#include <QDataStream>

namespace {

constexpr quint32 DirectorySize = 6;
constexpr quint32 EntrySize = 16;
constexpr quint32 InfoHeaderSize = 40;

// Bitmap rows are stored bottom row first, the leftmost pixel in the highest bits of its byte,
// each row padded with zero bits to a multiple of four bytes.
QByteArray packRows(const QList<int> &values, QSize size, int bitsPerValue)
{
    const int stride = (size.width() * bitsPerValue + 31) / 32 * 4;
    QByteArray rows(stride * size.height(), '\0');
    for (int y = 0; y < size.height(); ++y) {
        char *row = rows.data() + (size.height() - 1 - y) * stride;
        for (int x = 0; x < size.width(); ++x) {
            const int bit = x * bitsPerValue;
            const int shift = 8 - bitsPerValue - bit % 8;
            row[bit / 8] = char(row[bit / 8] | values[y * size.width() + x] << shift);
        }
    }
    return rows;
}

QByteArray bitmap(const IconImage &image)
{
    // A transparent pixel has its mask bit set and colour index 0, so that the screen behind it
    // stays as it is.
    QList<int> colours;
    QList<int> mask;
    for (int pixel : image.pixels) {
        colours.append(pixel == IconImage::Transparent ? 0 : pixel);
        mask.append(pixel == IconImage::Transparent ? 1 : 0);
    }
    const QByteArray xorBits = packRows(colours, image.size, image.bitsPerPixel);
    const QByteArray andMask = packRows(mask, image.size, 1);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setByteOrder(QDataStream::LittleEndian);
    // The height counts the XOR bits and the AND mask together; no resolution is given, and
    // every colour of the bit depth is used.
    out << InfoHeaderSize << qint32(image.size.width()) << qint32(2 * image.size.height())
        << quint16(1) << quint16(image.bitsPerPixel) << quint32(0)
        << quint32(xorBits.size() + andMask.size()) << qint32(0) << qint32(0) << quint32(0)
        << quint32(0);
    for (QRgb colour : image.palette)
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    return bytes + xorBits + andMask;
}

} // namespace

QByteArray icoFile(const QList<IconImage> &images)
{
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setByteOrder(QDataStream::LittleEndian);

    // Reserved, an icon (not a cursor), the number of images.
    out << quint16(0) << quint16(1) << quint16(images.size());
    QByteArray bitmaps;
    const quint32 firstOffset = DirectorySize + EntrySize * quint32(images.size());
    for (const IconImage &image : images) {
        const QByteArray dib = bitmap(image);
        // Width, height, colours, reserved, planes, bits per pixel, size and place of the bitmap.
        out << quint8(image.size.width()) << quint8(image.size.height())
            << quint8(image.palette.size()) << quint8(0) << quint16(1)
            << quint16(image.bitsPerPixel) << quint32(dib.size())
            << quint32(firstOffset + bitmaps.size());
        bitmaps.append(dib);
    }
    return file + bitmaps;
}
