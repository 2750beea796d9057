/*
 * All reads go through bytes(), which checks the range, moves the position and records an overrun.
 * The reader holds a view and not a copy, so the block must outlive it.
 */
#include "bytereader.h"

#include <QtEndian>

ByteReader::ByteReader(QByteArrayView bytes, qsizetype position)
    : m_bytes(bytes)
    , m_position(position)
{
}

QByteArray ByteReader::bytes(qsizetype count)
{
    // The result has the requested length even on failure, so the number readers can index it
    // without a check. A negative count gives an empty array.
    if (count < 0 || m_position < 0 || m_position + count > m_bytes.size()) {
        m_overrun = true;
        m_position = m_bytes.size();
        return QByteArray(qMax<qsizetype>(count, 0), '\0');
    }
    const QByteArray read = m_bytes.sliced(m_position, count).toByteArray();
    m_position += count;
    return read;
}

quint8 ByteReader::u8()
{
    return quint8(bytes(1).at(0));
}

quint16 ByteReader::u16()
{
    return qFromLittleEndian<quint16>(bytes(2).constData());
}

quint32 ByteReader::u32()
{
    return qFromLittleEndian<quint32>(bytes(4).constData());
}

QString ByteReader::zeroTerminatedUtf16()
{
    QString text;
    // An overrun read yields 0 and so ends the text as a terminator would.
    while (!m_overrun) {
        const quint16 unit = u16();
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

void ByteReader::alignTo4()
{
    // Position 5 moves to 8, and 8 stays at 8.
    m_position = (m_position + 3) / 4 * 4;
}

void ByteReader::seek(qsizetype position)
{
    // The position is checked at the next read, and an earlier overrun stays recorded.
    m_position = position;
}

qsizetype ByteReader::position() const
{
    return m_position;
}

bool ByteReader::atEnd() const
{
    return m_position >= m_bytes.size();
}

bool ByteReader::overrun() const
{
    return m_overrun;
}
