#pragma once

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QString>
#include <QtEndian>

// A question picture as the program stores it, read straight from the bytes of the bitmap
// file: header fields by their offsets, pixels from the bottom-up rows.
class StoredBitmap
{
public:
    explicit StoredBitmap(const QString &path)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }

    bool isValid() const { return bytes.size() >= HeaderSize; }

    quint16 u16(int offset) const { return qFromLittleEndian<quint16>(bytes.constData() + offset); }
    quint32 u32(int offset) const { return qFromLittleEndian<quint32>(bytes.constData() + offset); }
    qint32 i32(int offset) const { return qFromLittleEndian<qint32>(bytes.constData() + offset); }

    int width() const { return i32(18); }
    int height() const { return i32(22); }
    int stride() const { return (width() * 3 + 3) / 4 * 4; }
    int rowStart(int y) const { return HeaderSize + (height() - 1 - y) * stride(); }

    QRgb pixel(int x, int y) const
    {
        const auto *bgr = reinterpret_cast<const uchar *>(bytes.constData() + rowStart(y) + 3 * x);
        return qRgb(bgr[2], bgr[1], bgr[0]);
    }

    static constexpr int HeaderSize = 54;
    QByteArray bytes;
};
