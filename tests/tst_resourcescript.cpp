/*
 * Loads the compiled resources once and checks them against values written out here: the list of
 * resources, the icon group with its images, and the version record. Qt Test calls initTestCase()
 * first, and it fills the three members that the tests then read; if it fails, the tests are not
 * run. The tests do not change those members and do not depend on each other's order. Binary
 * fields are read through a ByteReader, whose position moves on with each read, so the order of
 * the comparisons follows the layout of the data.
 */
#include "bytereader.h"
#include "resourcefile.h"
#include "versionrecord.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint16 Neutral = 0x0000;
// Decimal 1033, the form in which resources() expects it.
constexpr quint16 UsEnglish = 0x0409;

// A file that cannot be opened gives an empty array, just as an empty file does, so the caller has
// to check what it gets.
QByteArray contents(const char *path)
{
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The program file's resources as the resource script gives them, compiled by the Windows
// resource compiler into a .res file and read back field by field.
class ResourceScriptTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resources();
    void iconGroup_data();
    void iconGroup();
    void fixedInformation_data();
    void fixedInformation();
    void blocks();
    void translation();
    void strings_data();
    void strings();

private:
    // Numeric types and names are written with a hash sign, such as "#16". The language is not
    // compared, so the first match in file order wins. The pointer leads into m_resources and
    // holds only while that list is unchanged; it is null when nothing matches.
    const Resource *find(const QString &type, const QString &name) const;

    QList<Resource> m_resources;
    VersionBlock m_record;
    QByteArray m_iconFile;
};

void ResourceScriptTest::initTestCase()
{
    const std::optional<QList<Resource>> resources = readResourceFile(contents(RESOURCE_FILE));
    QVERIFY(resources);
    // Has to be stored before find() is called, because find() searches the member and not the
    // local list.
    m_resources = *resources;
    const Resource *version = find(u"#16"_s, u"#1"_s);
    QVERIFY(version);
    const std::optional<VersionBlock> record = readVersionRecord(version->data);
    QVERIFY(record);
    m_record = *record;
    m_iconFile = contents(ICON_FILE);
    QVERIFY(!m_iconFile.isEmpty());
}

const Resource *ResourceScriptTest::find(const QString &type, const QString &name) const
{
    for (const Resource &resource : m_resources) {
        if (resource.type == type && resource.name == name)
            return &resource;
    }
    return nullptr;
}

// Compares the whole list in file order, so an extra, missing or moved resource fails the test as
// well as a changed one.
void ResourceScriptTest::resources()
{
    // Type, name, language: the three icon images, the icon group, the version record.
    QStringList found;
    for (const Resource &resource : std::as_const(m_resources))
        found.append(u"%1 %2 %3"_s.arg(resource.type, resource.name).arg(resource.language));
    QCOMPARE(found, (QStringList { u"#3 #1 0"_s, u"#3 #2 0"_s, u"#3 #3 0"_s, u"#14 #1 0"_s,
                                   u"#16 #1 1033"_s }));
}

// Qt Test runs iconGroup() once for each of these rows. The byte counts follow from the bitmap
// format: a header of 40 bytes, 4 bytes per colour, the pixels, and a mask of one bit per pixel
// with rows padded to 4 bytes. For the first row that is 40 + 8 + 128 + 128 = 304, for the second
// 40 + 64 + 512 + 128 = 744, for the third 40 + 64 + 128 + 64 = 296.
void ResourceScriptTest::iconGroup_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<int>("bytes");
    QTest::newRow("32-black-white") << 0 << 32 << 2 << 1 << 304;
    QTest::newRow("32-sixteen") << 1 << 32 << 16 << 4 << 744;
    QTest::newRow("16-sixteen") << 2 << 16 << 16 << 4 << 296;
}

void ResourceScriptTest::iconGroup()
{
    QFETCH(int, entry);
    QFETCH(int, size);
    QFETCH(int, colours);
    QFETCH(int, bitsPerPixel);
    QFETCH(int, bytes);

    const Resource *group = find(u"#14"_s, u"#1"_s);
    QVERIFY(group);
    QCOMPARE(group->language, Neutral);
    ByteReader reader(group->data);
    QCOMPARE(reader.u16(), 0); // reserved
    QCOMPARE(reader.u16(), 1); // icons
    QCOMPARE(reader.u16(), 3);
    // A header of three 16-bit numbers and three entries of 14 bytes, 48 bytes in all, with
    // nothing after them.
    QCOMPARE(group->data.size(), 6 + 3 * 14);

    // Width, height, colours, reserved, planes, bits per pixel, bytes, id of the image resource.
    reader.seek(6 + 14 * entry);
    QCOMPARE(reader.u8(), size);
    QCOMPARE(reader.u8(), size);
    QCOMPARE(reader.u8(), colours);
    QCOMPARE(reader.u8(), 0);
    QCOMPARE(reader.u16(), 1);
    QCOMPARE(reader.u16(), bitsPerPixel);
    QCOMPARE(reader.u32(), quint32(bytes));
    // The last two bytes of the entry name the image resource: an id of 2 is looked up as "#2".
    const Resource *image = find(u"#3"_s, u"#%1"_s.arg(reader.u16()));
    QVERIFY(!reader.overrun());

    // The image resource holds the bitmap of the same entry of the icon file, byte for byte.
    QVERIFY(image);
    QCOMPARE(image->language, Neutral);
    // Entries in the icon file take 16 bytes, not 14, since they end in a 32-bit offset instead of
    // a 16-bit id. Skipping 8 bytes leads to the size and the offset; for entry 2 that is position
    // 6 + 32 + 8 = 46.
    ByteReader iconFile(m_iconFile, 6 + 16 * entry + 8);
    const quint32 iconBytes = iconFile.u32();
    const quint32 iconOffset = iconFile.u32();
    QCOMPARE(iconBytes, quint32(bytes));
    // mid() stops at the end of the array, so an icon file that is too short gives fewer bytes and
    // the comparison fails.
    QCOMPARE(image->data, m_iconFile.mid(iconOffset, iconBytes));
}

// Each row is one 32-bit field at its byte offset. The 13 rows, from 0 to 48 in steps of 4, cover
// the whole block.
void ResourceScriptTest::fixedInformation_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<quint32>("value");
    QTest::newRow("signature") << 0 << 0xFEEF04BDu;
    QTest::newRow("structure-version") << 4 << 0x00010000u;
    QTest::newRow("file-version-high") << 8 << 0x00010000u; // 1.0
    QTest::newRow("file-version-low") << 12 << 0x00000000u; // .0.0
    QTest::newRow("product-version-high") << 16 << 0x00010000u;
    QTest::newRow("product-version-low") << 20 << 0x00000000u;
    QTest::newRow("flag-mask") << 24 << 0u;
    QTest::newRow("flags") << 28 << 0u;
    QTest::newRow("operating-system") << 32 << 4u;
    QTest::newRow("file-type") << 36 << 1u;
    QTest::newRow("subtype") << 40 << 0u;
    QTest::newRow("date-high") << 44 << 0u;
    QTest::newRow("date-low") << 48 << 0u;
}

void ResourceScriptTest::fixedInformation()
{
    QFETCH(int, offset);
    QFETCH(quint32, value);
    QCOMPARE(m_record.key, u"VS_VERSION_INFO"_s);
    QCOMPARE(m_record.type, VersionBlock::Binary);
    // 13 fields of 4 bytes; with this size every offset of the rows lies inside the value.
    QCOMPARE(m_record.value.size(), 52);
    ByteReader reader(m_record.value, offset);
    QCOMPARE(reader.u32(), value);
}

void ResourceScriptTest::blocks()
{
    // A failed QCOMPARE leaves the function, so each comparison of keys also guards the indexing
    // in the lines after it.
    QCOMPARE(m_record.childKeys(), (QStringList { u"VarFileInfo"_s, u"StringFileInfo"_s }));
    QCOMPARE(m_record.children[0].childKeys(), QStringList { u"Translation"_s });
    QCOMPARE(m_record.children[1].childKeys(), QStringList { u"040904B0"_s });
    QCOMPARE(m_record.children[1].children[0].childKeys(),
             (QStringList { u"CompanyName"_s, u"ProductName"_s, u"FileVersion"_s,
                            u"ProductVersion"_s, u"InternalName"_s, u"OriginalFilename"_s }));
}

void ResourceScriptTest::translation()
{
    // Checked again here because this test runs even when blocks() has failed, and children[0]
    // must exist.
    QCOMPARE(m_record.childKeys().value(0), u"VarFileInfo"_s);
    const VersionBlock &translation = m_record.children[0].children.value(0);
    QCOMPARE(translation.type, VersionBlock::Binary);
    QCOMPARE(translation.value.size(), 4);
    ByteReader reader(translation.value);
    // The two numbers, 0x0409 and 1200 = 0x04B0, together make the key "040904B0" of the string
    // table that blocks() expects.
    QCOMPARE(reader.u16(), UsEnglish);
    QCOMPARE(reader.u16(), 1200); // Unicode
}

void ResourceScriptTest::strings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("company") << u"CompanyName"_s << u"Авторы программы «Тест по физике»"_s;
    QTest::newRow("product") << u"ProductName"_s << u"Тест по физике: силы и законы Ньютона"_s;
    QTest::newRow("file-version") << u"FileVersion"_s << u"1.00"_s;
    QTest::newRow("product-version") << u"ProductVersion"_s << u"1.00"_s;
    QTest::newRow("internal-name") << u"InternalName"_s << u"physicstest"_s;
    QTest::newRow("original-file") << u"OriginalFilename"_s << u"physicstest.exe"_s;
}

void ResourceScriptTest::strings()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(m_record.childKeys().value(1), u"StringFileInfo"_s);
    const VersionBlock table = m_record.children[1].children.value(0);
    // indexOf() gives -1 for a missing key, which must be caught before it is used as an index.
    const qsizetype at = table.childKeys().indexOf(key);
    QVERIFY(at >= 0);
    QCOMPARE(table.children[at].type, VersionBlock::Text);
    QCOMPARE(table.children[at].text(), value);
}

QTEST_GUILESS_MAIN(ResourceScriptTest)
#include "tst_resourcescript.moc"
