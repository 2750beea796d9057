#include "bytereader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Where each image's bitmap lies in the icon file, and how it is drawn.
struct Entry {
    int size;
    int bitsPerPixel;
    int offset;
    int paletteSize;
};
const QList<Entry> Entries {
    { 32, 1, 54, 2 },
    { 32, 4, 358, 16 },
    { 16, 4, 1102, 16 },
};

// The bits of one pixel in a bitmap stored bottom row first, rows padded to four bytes, the
// leftmost pixel in the highest bits.
int pixelBits(const QByteArray &rows, int size, int bitsPerPixel, int x, int y)
{
    const int stride = (size * bitsPerPixel + 31) / 32 * 4;
    const int bit = x * bitsPerPixel;
    const auto byte = quint8(rows.at((size - 1 - y) * stride + bit / 8));
    return byte >> (8 - bitsPerPixel - bit % 8) & ((1 << bitsPerPixel) - 1);
}

} // namespace

// The icon file in assets/: its directory, each image's bitmap with its colour table, colour
// bits and mask, and the picture as an independent reader sees it.
class IconFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void directory_data();
    void directory();
    void bitmapHeader_data();
    void bitmapHeader();
    void palette_data();
    void palette();
    void masks_data();
    void masks();
    void picture_data();
    void picture();

private:
    QByteArray m_file;
};

void IconFileTest::initTestCase()
{
    QFile file(QString::fromUtf8(ICON_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_file = file.readAll();
}

void IconFileTest::directory_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QList<int>>("fields");
    // Width, height, colours, reserved, planes, bits per pixel, bytes, offset.
    QTest::newRow("32-black-white") << 0 << QList<int> { 32, 32, 2, 0, 1, 1, 304, 54 };
    QTest::newRow("32-sixteen") << 1 << QList<int> { 32, 32, 16, 0, 1, 4, 744, 358 };
    QTest::newRow("16-sixteen") << 2 << QList<int> { 16, 16, 16, 0, 1, 4, 296, 1102 };
}

void IconFileTest::directory()
{
    QFETCH(int, entry);
    QFETCH(QList<int>, fields);
    QCOMPARE(m_file.size(), 1398);
    ByteReader reader(m_file);
    QCOMPARE(reader.u16(), 0); // reserved
    QCOMPARE(reader.u16(), 1); // an icon
    QCOMPARE(reader.u16(), 3);
    reader.seek(6 + 16 * entry);
    const QList<int> read { reader.u8(), reader.u8(), reader.u8(), reader.u8(), reader.u16(),
                            reader.u16(), int(reader.u32()), int(reader.u32()) };
    QCOMPARE(read, fields);
}

void IconFileTest::bitmapHeader_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QList<int>>("fields");
    // Header size, width, height of colour bits and mask together, planes, bits per pixel,
    // compression, bytes of colour bits and mask, resolutions, colours used and important.
    QTest::newRow("32-black-white") << 0 << QList<int> { 40, 32, 64, 1, 1, 0, 256, 0, 0, 0, 0 };
    QTest::newRow("32-sixteen") << 1 << QList<int> { 40, 32, 64, 1, 4, 0, 640, 0, 0, 0, 0 };
    QTest::newRow("16-sixteen") << 2 << QList<int> { 40, 16, 32, 1, 4, 0, 192, 0, 0, 0, 0 };
}

void IconFileTest::bitmapHeader()
{
    QFETCH(int, entry);
    QFETCH(QList<int>, fields);
    ByteReader reader(m_file, Entries[entry].offset);
    const QList<int> read { int(reader.u32()), int(reader.u32()), int(reader.u32()), reader.u16(),
                            reader.u16(), int(reader.u32()), int(reader.u32()), int(reader.u32()),
                            int(reader.u32()), int(reader.u32()), int(reader.u32()) };
    QVERIFY(!reader.overrun());
    QCOMPARE(read, fields);
}

void IconFileTest::palette_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArray>("colours");
    // Blue, green, red, zero per colour.
    const QByteArray blackWhite = QByteArray::fromHex("00000000" "ffffff00");
    const QByteArray standard = QByteArray::fromHex(
            "00000000" "00008000" "00800000" "00808000" "80000000" "80008000" "80800000" "c0c0c000"
            "80808000" "0000ff00" "00ff0000" "00ffff00" "ff000000" "ff00ff00" "ffff0000" "ffffff00");
    QTest::newRow("32-black-white") << 0 << blackWhite;
    QTest::newRow("32-sixteen") << 1 << standard;
    QTest::newRow("16-sixteen") << 2 << standard;
}

void IconFileTest::palette()
{
    QFETCH(int, entry);
    QFETCH(QByteArray, colours);
    QCOMPARE(m_file.mid(Entries[entry].offset + 40, colours.size()), colours);
}

void IconFileTest::masks_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("transparent");
    // Counted in the picture; in black and white the shadow is left out too.
    QTest::newRow("32-black-white") << 0 << 530;
    QTest::newRow("32-sixteen") << 1 << 444;
    QTest::newRow("16-sixteen") << 2 << 99;
}

void IconFileTest::masks()
{
    QFETCH(int, entry);
    QFETCH(int, transparent);
    const Entry &image = Entries[entry];
    const int colourStart = image.offset + 40 + 4 * image.paletteSize;
    const int colourBytes = (image.size * image.bitsPerPixel + 31) / 32 * 4 * image.size;
    const int maskStride = (image.size + 31) / 32 * 4;
    const QByteArray colours = m_file.mid(colourStart, colourBytes);
    const QByteArray mask = m_file.mid(colourStart + colourBytes, maskStride * image.size);
    QCOMPARE(mask.size(), maskStride * image.size);

    int counted = 0;
    for (int y = 0; y < image.size; ++y) {
        for (int x = 0; x < image.size; ++x) {
            if (pixelBits(mask, image.size, 1, x, y) == 0)
                continue;
            ++counted;
            // Behind a transparent pixel the screen must stay as it is: colour index 0.
            QCOMPARE(pixelBits(colours, image.size, image.bitsPerPixel, x, y), 0);
        }
        // The padding of each mask row stays zero.
        for (int pad = (image.size + 7) / 8; pad < maskStride; ++pad)
            QCOMPARE(mask.at(y * maskStride + pad), '\0');
    }
    QCOMPARE(counted, transparent);
}

void IconFileTest::picture_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("colour");
    const QRgb transparent = 0;
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
    const QRgb cyan = qRgb(0, 0xFF, 0xFF);
    const QRgb darkGrey = qRgb(0x80, 0x80, 0x80);
    QTest::newRow("32-bw-corner") << 0 << QPoint(0, 0) << transparent;
    QTest::newRow("32-bw-frame") << 0 << QPoint(1, 8) << black;
    QTest::newRow("32-bw-before-frame") << 0 << QPoint(0, 8) << transparent;
    QTest::newRow("32-bw-title-bar") << 0 << QPoint(10, 9) << black;
    QTest::newRow("32-bw-body") << 0 << QPoint(15, 20) << white;
    QTest::newRow("32-bw-shadow") << 0 << QPoint(27, 9) << transparent;
    QTest::newRow("32-corner") << 1 << QPoint(0, 0) << transparent;
    QTest::newRow("32-frame") << 1 << QPoint(26, 9) << black;
    QTest::newRow("32-title-bar") << 1 << QPoint(10, 9) << cyan;
    QTest::newRow("32-body") << 1 << QPoint(15, 20) << white;
    QTest::newRow("32-shadow") << 1 << QPoint(27, 9) << darkGrey;
    QTest::newRow("32-bottom-shadow") << 1 << QPoint(12, 27) << darkGrey;
    QTest::newRow("16-corner") << 2 << QPoint(0, 0) << transparent;
    QTest::newRow("16-title-bar") << 2 << QPoint(12, 4) << cyan;
    QTest::newRow("16-frame") << 2 << QPoint(13, 4) << black;
    QTest::newRow("16-shadow") << 2 << QPoint(14, 4) << darkGrey;
    QTest::newRow("16-beyond-shadow") << 2 << QPoint(15, 4) << transparent;
    QTest::newRow("16-body") << 2 << QPoint(5, 9) << white;
}

void IconFileTest::picture()
{
    QFETCH(int, entry);
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, colour);
    QBuffer buffer(&m_file);
    QImageReader reader(&buffer, "ico");
    QCOMPARE(reader.imageCount(), 3);
    QVERIFY(reader.jumpToImage(entry));
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(Entries[entry].size, Entries[entry].size));
    const QRgb read = image.pixel(pixel);
    QCOMPARE(qAlpha(read) == 0 ? 0 : read, colour);
}

QTEST_GUILESS_MAIN(IconFileTest)
#include "tst_iconfile.moc"
