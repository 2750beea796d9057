#include "picturecomparison.h"
#include "testrun.h"
#include "visiblepictures.h"

#include <QFileInfo>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(VisiblePicture)

// Each picture box shows its bitmap pixel for pixel from its top-left corner, cut off at the
// box's edges and at the client area, the box's own background beyond the bitmap, and the option
// buttons drawn over it: in a button's box the button shows, not the picture under it.
class PictureWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void visiblePart_data();
    void visiblePart();
};

void PictureWindowsTest::visiblePart_data()
{
    QTest::addColumn<VisiblePicture>("picture");
    for (const VisiblePicture &picture : VisiblePictures)
        QTest::newRow(qPrintable(QFileInfo(picture.picture).baseName())) << picture;
}

void PictureWindowsTest::visiblePart()
{
    QFETCH(VisiblePicture, picture);

    TestRun run;
    Form &form = run.toolkit.defaultInstance(picture.window);
    form.Show();
    QWidget *shownWindow = form.widget();
    QWidget *pictureBox = shownWindow->findChild<QWidget *>(picture.box);
    QVERIFY(pictureBox);
    QCOMPARE(pictureBox->mapTo(shownWindow, QPoint(0, 0)), picture.boxAt);
    const QImage screen = shownWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(screen.size(), picture.client);

    const QRgb boxBackground = pictureBox->palette().color(pictureBox->backgroundRole()).rgb();
    // Each option button, drawn alone on its own background, is what the window shows in its box.
    QList<DrawnOver> buttons;
    for (QRadioButton *option : shownWindow->findChildren<QRadioButton *>())
        buttons.append({ option->objectName(), option->mapTo(shownWindow, QPoint(0, 0)),
                         option->grab().toImage().convertToFormat(QImage::Format_RGB32) });
    const QString mismatch = pictureMismatch(screen, QPoint(0, 0), picture, buttons, boxBackground);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(PictureWindowsTest)
#include "tst_picturewindows.moc"
