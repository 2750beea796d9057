#include "resourcefile.h"

#include "bytereader.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A type or name: 0xFFFF and a number, or zero-terminated UTF-16 text.
QString readTypeOrName(ByteReader &reader)
{
    const qsizetype start = reader.position();
    if (reader.u16() == 0xFFFF)
        return u"#%1"_s.arg(reader.u16());
    reader.seek(start);
    return reader.zeroTerminatedUtf16();
}

} // namespace

std::optional<QList<Resource>> readResourceFile(QByteArrayView file)
{
    QList<Resource> resources;
    ByteReader reader(file);
    bool opening = true;
    while (!reader.atEnd()) {
        // Each entry: the sizes of its data and of its header, type, name, then data version,
        // memory flags, language, version and characteristics; its data after the header.
        const qsizetype start = reader.position();
        const quint32 dataSize = reader.u32();
        const quint32 headerSize = reader.u32();
        Resource resource;
        resource.type = readTypeOrName(reader);
        resource.name = readTypeOrName(reader);
        reader.alignTo4();
        reader.u32();
        reader.u16();
        resource.language = reader.u16();
        reader.seek(start + headerSize);
        resource.data = reader.bytes(dataSize);
        reader.alignTo4();
        if (reader.overrun())
            return std::nullopt;
        if (opening) {
            if (dataSize != 0 || resource.type != u"#0" || resource.name != u"#0")
                return std::nullopt;
            opening = false;
            continue;
        }
        resources.append(resource);
    }
    if (opening)
        return std::nullopt;
    return resources;
}
