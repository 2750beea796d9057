#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Reads little-endian numbers and UTF-16 text from a block of bytes. A read past the end gives
// zeros and leaves the reader overrun, so that a short file fails its checks instead of the test.
class ByteReader
{
public:
    explicit ByteReader(QByteArrayView bytes, qsizetype position = 0);

    quint8 u8();
    quint16 u16();
    quint32 u32();
    QByteArray bytes(qsizetype count);
    // Text up to a zero character, which is read too.
    QString zeroTerminatedUtf16();
    // On to the next multiple of four bytes from the start of the block.
    void alignTo4();
    void seek(qsizetype position);

    qsizetype position() const;
    bool atEnd() const;
    bool overrun() const;

private:
    QByteArrayView m_bytes;
    qsizetype m_position;
    bool m_overrun = false;
};
