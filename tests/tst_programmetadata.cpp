#include "program.h"
#include "programmetadata.h"
#include "testrun.h"

#include <QIcon>
#include <QImageReader>

using namespace Qt::Literals::StringLiterals;

// What the program hands the toolkit from its program file: the version, the icon of every
// window and the name of its desktop entry.
class ProgramMetadataTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void version();
    void desktopEntry();
    void everyWindowHasTheIcon();
};

void ProgramMetadataTest::initTestCase()
{
    applyProgramMetadata(physicsTest().metadata);
}

void ProgramMetadataTest::version()
{
    QCOMPARE(QCoreApplication::applicationVersion(), u"1.00"_s);
}

void ProgramMetadataTest::desktopEntry()
{
    QCOMPARE(QGuiApplication::desktopFileName(), u"physicstest"_s);
}

void ProgramMetadataTest::everyWindowHasTheIcon()
{
    // The 16-colour images of the icon file in assets/, the second and the third.
    QImageReader iconFile(QString::fromUtf8(ICON_FILE));
    QVERIFY(iconFile.jumpToImage(1));
    const QImage large = iconFile.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(iconFile.jumpToImage(2));
    const QImage small = iconFile.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(large.size(), QSize(32, 32));
    QCOMPARE(small.size(), QSize(16, 16));

    TestRun run;
    for (int n = 2; n <= 11; ++n)
        run.toolkit.defaultInstance(u"Form%1"_s.arg(n)).Show();
    for (int n = 1; n <= 11; ++n) {
        const QString name = u"Form%1"_s.arg(n);
        QVERIFY2(run.window(name), qPrintable(name));
        const QIcon icon = run.window(name)->windowIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize> { QSize(32, 32), QSize(16, 16) }));
        QCOMPARE(icon.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), large);
        QCOMPARE(icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), small);
    }
}

QTEST_MAIN(ProgramMetadataTest)
#include "tst_programmetadata.moc"
