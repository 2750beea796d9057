#include "versionrecord.h"

#include "bytereader.h"

namespace {

// A block: its length in bytes (itself included), the length of its value (in characters for
// text, in bytes otherwise), its type and its key; then its value and its children, each
// starting on a multiple of four bytes.
std::optional<VersionBlock> readBlock(ByteReader &reader, qsizetype limit)
{
    const qsizetype start = reader.position();
    const quint16 length = reader.u16();
    const quint16 valueLength = reader.u16();
    VersionBlock block;
    block.type = reader.u16();
    block.key = reader.zeroTerminatedUtf16();
    reader.alignTo4();
    block.value = reader.bytes(block.type == VersionBlock::Text ? 2 * valueLength : valueLength);
    const qsizetype end = start + length;
    if (length < 6 || end > limit || reader.position() > end || reader.overrun())
        return std::nullopt;
    reader.alignTo4();
    while (reader.position() < end) {
        std::optional<VersionBlock> child = readBlock(reader, end);
        if (!child)
            return std::nullopt;
        block.children.append(*child);
        reader.alignTo4();
    }
    return block;
}

} // namespace

QString VersionBlock::text() const
{
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(value.constData()),
                                      value.size() / 2);
    while (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

QStringList VersionBlock::childKeys() const
{
    QStringList keys;
    for (const VersionBlock &child : children)
        keys.append(child.key);
    return keys;
}

std::optional<VersionBlock> readVersionRecord(QByteArrayView data)
{
    ByteReader reader(data);
    std::optional<VersionBlock> record = readBlock(reader, data.size());
    if (!record || reader.position() < data.size())
        return std::nullopt;
    return record;
}
