/*
 * Compares the windows, shown one at a time through TestRun, with the table of places from
 * windowplaces.h. One data-driven test measures size, control tree, rectangles and stacking, then
 * resizes the window; the other measures how much of a picture box can be seen. Both work in
 * window pixels and depend on the screen check that runs before them. Each data row builds its own
 * TestRun, so no window state passes from row to row.
 */
#include "testrun.h"
#include "windowplaces.h"

#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace {

// Coordinates are relative to the top-level window, not the parent, so a control inside a
// container compares directly with the table.
QRect rectInWindow(const QWidget *control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// The place among its siblings, 1 the topmost: Qt keeps children bottom first.
int stackPlace(const QWidget *control)
{
    const QList<QWidget *> siblings =
        control->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // With three siblings, index 2, the last and topmost, gives 1, and index 0 gives 3.
    return int(siblings.size() - siblings.indexOf(control));
}

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windows_data();
    void windows();
    void clipping_data();
    void clipping();
};

// Qt Test runs this first and skips the other tests if it fails: the expected pixels hold only at
// 96 dpi and a scale of 1.
void LayoutTest::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
    QCOMPARE(qApp->devicePixelRatio(), 1.0);
}

void LayoutTest::windows_data()
{
    addWindowRows(AllWindows);
}

// Client size, and per control its container, its rectangle and its place among its siblings;
// enlarging or shrinking the window moves and resizes no control, and the frame keeps Qt's
// default, which lets the user resize it.

void LayoutTest::windows()
{
    QFETCH(QString, window);
    const WindowPlaces &expected = windowPlaces(window);
    TestRun run;
    QWidget *shown = run.showWindow(window);
    QCOMPARE(shown->windowTitle(), expected.caption);
    QCOMPARE(shown->size(), expected.client);
    // A grabbed pixmap is measured in device pixels, which match the client size only at scale 1.
    QCOMPARE(shown->grab().size(), expected.client);

    QStringList names;
    for (const QWidget *control : shown->findChildren<QWidget *>())
        names.append(control->objectName());
    QStringList expectedNames;
    for (const ControlPlace &place : expected.controls)
        expectedNames.append(place.name);
    // Sorted because the tree's order need not be the table's. Equal lists also guarantee that the
    // lookups by name below find a control.
    names.sort();
    expectedNames.sort();
    QCOMPARE(names, expectedNames);

    for (const ControlPlace &place : expected.controls) {
        const QWidget *control = shown->findChild<QWidget *>(place.name);
        const QWidget *container = control->parentWidget();
        // An empty container name in the table means the window itself.
        QCOMPARE(container == shown ? QString() : container->objectName(), place.container);
        QCOMPARE(rectInWindow(control), place.rect);
        QCOMPARE(stackPlace(control), place.stack);
        QCOMPARE(container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), place.siblings);
    }

    QCOMPARE(shown->minimumSize(), QSize(0, 0));
    QCOMPARE(shown->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    for (const QSize size : { expected.client * 2, expected.client / 2 }) {
        shown->resize(size);
        QCOMPARE(shown->size(), size);
        for (const ControlPlace &place : expected.controls)
            QCOMPARE(rectInWindow(shown->findChild<QWidget *>(place.name)), place.rect);
    }
}

// The boxes that reach past the client area show only within it.
void LayoutTest::clipping_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QRect>("shown"); // window pixels
    // The last two numbers are width and height: 8, 8, 581, 113 ends at column 588, row 120.
    QTest::newRow("form2-picture1") << u"Form2"_s << u"Picture1"_s << QRect(0, 0, 458, 81);
    QTest::newRow("form3-picture1") << u"Form3"_s << u"Picture1"_s << QRect(8, 8, 581, 113);
    QTest::newRow("form7-picture1") << u"Form7"_s << u"Picture1"_s << QRect(8, 8, 499, 57);
    QTest::newRow("form10-picture1") << u"Form10"_s << u"Picture1"_s << QRect(8, 8, 353, 57);
    QTest::newRow("form8-picture2") << u"Form8"_s << u"Picture2"_s << QRect(72, 112, 281, 127);
    QTest::newRow("form6-full-width") << u"Form6"_s << u"Picture1"_s << QRect(0, 0, 705, 177);
}

void LayoutTest::clipping()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QRect, shown);
    TestRun run;
    QWidget *form = run.showWindow(window);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QWidget *picture = form->findChild<QWidget *>(box);
    // The bounding rectangle ignores holes cut by overlapping widgets; only the outer extent
    // counts.
    const QRect visible = picture->visibleRegion().boundingRect();
    // The visible region is in the box's own coordinates, so it is shifted by the box's origin
    // before comparing.
    QCOMPARE(visible.translated(picture->mapTo(form, QPoint(0, 0))), shown);
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
