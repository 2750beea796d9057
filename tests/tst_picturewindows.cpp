#include "storedbitmap.h"
#include "testrun.h"

#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Each picture box shows its bitmap pixel for pixel from its top-left corner, cut off at the
// box's edges and at the client area, the box's own background beyond the bitmap, and the option
// buttons drawn over it.
class PictureWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void visiblePart_data();
    void visiblePart();
};

void PictureWindowsTest::visiblePart_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("boxAt");  // in the client area, pixels
    QTest::addColumn<QSize>("boxSize");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("shown");   // the part of the bitmap on the screen

    QTest::newRow("form1") << u"Form1"_s << u"Picture1"_s << u":/pictures/form1.bmp"_s
                           << QPoint(0, 0) << QSize(601, 185) << QSize(619, 227) << QSize(601, 185);
    QTest::newRow("form2") << u"Form2"_s << u"Picture1"_s << u":/pictures/form2.bmp"_s
                           << QPoint(0, 0) << QSize(545, 81) << QSize(458, 124) << QSize(458, 81);
    QTest::newRow("form3") << u"Form3"_s << u"Picture1"_s << u":/pictures/form3.bmp"_s
                           << QPoint(8, 8) << QSize(585, 113) << QSize(589, 166) << QSize(574, 107);
    QTest::newRow("form4") << u"Form4"_s << u"Picture1"_s << u":/pictures/form4.bmp"_s
                           << QPoint(8, 8) << QSize(465, 81) << QSize(475, 132) << QSize(465, 79);
    QTest::newRow("form5") << u"Form5"_s << u"Picture1"_s << u":/pictures/form5.bmp"_s
                           << QPoint(8, 8) << QSize(465, 41) << QSize(476, 92) << QSize(465, 41);
    QTest::newRow("form6") << u"Form6"_s << u"Picture1"_s << u":/pictures/form6.bmp"_s
                           << QPoint(0, 0) << QSize(705, 177) << QSize(705, 220) << QSize(703, 175);
    QTest::newRow("form7") << u"Form7"_s << u"Picture1"_s << u":/pictures/form7.bmp"_s
                           << QPoint(8, 8) << QSize(553, 57) << QSize(507, 108) << QSize(499, 57);
    QTest::newRow("form8") << u"Form8"_s << u"Picture1"_s << u":/pictures/form8.bmp"_s
                           << QPoint(8, 8) << QSize(577, 97) << QSize(586, 239) << QSize(577, 93);
    QTest::newRow("form8-picture2") << u"Form8"_s << u"Picture2"_s << u":/pictures/form8-picture2.bmp"_s
                                    << QPoint(72, 112) << QSize(281, 129) << QSize(586, 239)
                                    << QSize(266, 127);
    QTest::newRow("form9") << u"Form9"_s << u"Picture1"_s << u":/pictures/form9.bmp"_s
                           << QPoint(0, 8) << QSize(545, 137) << QSize(549, 187) << QSize(545, 137);
    QTest::newRow("form10") << u"Form10"_s << u"Picture1"_s << u":/pictures/form10.bmp"_s
                            << QPoint(8, 8) << QSize(433, 57) << QSize(361, 106) << QSize(353, 57);
}

void PictureWindowsTest::visiblePart()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, picture);
    QFETCH(QPoint, boxAt);
    QFETCH(QSize, boxSize);
    QFETCH(QSize, client);
    QFETCH(QSize, shown);

    TestRun run;
    Form &form = run.toolkit.defaultInstance(window);
    form.Show();
    QWidget *shownWindow = form.widget();
    QWidget *pictureBox = shownWindow->findChild<QWidget *>(box);
    QVERIFY(pictureBox);
    QCOMPARE(pictureBox->mapTo(shownWindow, QPoint(0, 0)), boxAt);
    const QImage screen = shownWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(screen.size(), client);

    const StoredBitmap bitmap(picture);
    QVERIFY(bitmap.isValid());
    const QRgb boxBackground = pictureBox->palette().color(pictureBox->backgroundRole()).rgb();
    QList<QRect> buttons;
    for (const QRadioButton *option : shownWindow->findChildren<QRadioButton *>())
        buttons.append(QRect(option->mapTo(shownWindow, QPoint(0, 0)), option->size()));

    const QRect visibleBox = QRect(boxAt, boxSize) & QRect(QPoint(0, 0), client);
    for (int y = visibleBox.top(); y <= visibleBox.bottom(); ++y) {
        for (int x = visibleBox.left(); x <= visibleBox.right(); ++x) {
            const QPoint point(x, y);
            if (std::any_of(buttons.cbegin(), buttons.cend(),
                            [point](const QRect &button) { return button.contains(point); }))
                continue;
            const QPoint inBox = point - boxAt;
            const bool inBitmap = inBox.x() < shown.width() && inBox.y() < shown.height();
            const QRgb expected = inBitmap ? bitmap.pixel(inBox.x(), inBox.y()) : boxBackground;
            QVERIFY2(screen.pixel(point) == expected, qPrintable(u"box pixel %1, %2"_s.arg(inBox.x()).arg(inBox.y())));
        }
    }
}

QTEST_MAIN(PictureWindowsTest)
#include "tst_picturewindows.moc"
