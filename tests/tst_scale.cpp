#include "testrun.h"
#include "windowplaces.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Scale = 2;

QRect scaled(const QRect &rect)
{
    return QRect(rect.topLeft() * Scale, rect.size() * Scale);
}

// The rectangles of the controls that lie above a control: its upper siblings, and where it lies
// in a picture box, the window's controls above that box.
QList<QRect> coveringRects(const WindowPlaces &window, const ControlPlace &control)
{
    const int containerStack = control.container.isEmpty() ? 0 : window.control(control.container).stack;
    QList<QRect> covering;
    for (const ControlPlace &other : window.controls) {
        const bool upperSibling = other.container == control.container && other.stack < control.stack;
        const bool aboveContainer = !control.container.isEmpty() && other.container.isEmpty()
            && other.stack < containerStack;
        if (upperSibling || aboveContainer)
            covering.append(scaled(other.rect));
    }
    return covering;
}

// The control drawn on its own, without the window's background: what it paints fully opaque.
QImage paintedAlone(QWidget *control)
{
    QImage image(control->size() * Scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(Scale);
    image.fill(Qt::transparent);
    control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

// At a display scale of 2, Qt's own high-DPI scaling draws every window at twice its layout
// size, and every control, picture boxes and all, at twice its place.
class ScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windows_data();
    void windows();
};

void ScaleTest::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), qreal(Scale));
}

void ScaleTest::windows_data()
{
    addWindowRows(AllWindows);
}

void ScaleTest::windows()
{
    QFETCH(QString, window);
    const WindowPlaces &expected = windowPlaces(window);
    TestRun run;
    QWidget *shown = run.showWindow(window);
    run.toolkit.existingInstance(window)->label(u"Label2").setCaption(u"???"_s);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(shown->size(), expected.client);

    const QPixmap grab = shown->grab();
    QCOMPARE(grab.devicePixelRatio(), qreal(Scale));
    QCOMPARE(grab.size(), expected.client * Scale);
    const QImage windowImage = grab.toImage();

    for (const ControlPlace &place : expected.controls) {
        QWidget *control = shown->findChild<QWidget *>(place.name);
        QVERIFY2(control, qPrintable(window + u" has no "_s + place.name));
        const QImage alone = paintedAlone(control);
        const QPoint origin = place.rect.topLeft() * Scale;
        const QList<QRect> covering = coveringRects(expected, place);
        int compared = 0;
        for (int y = 0; y < alone.height(); ++y) {
            for (int x = 0; x < alone.width(); ++x) {
                const QPoint at = origin + QPoint(x, y);
                const bool hidden = !windowImage.rect().contains(at)
                    || std::any_of(covering.begin(), covering.end(), [at](const QRect &r) { return r.contains(at); });
                if (hidden || qAlpha(alone.pixel(x, y)) != 255)
                    continue;
                ++compared;
                if (windowImage.pixel(at) != alone.pixel(x, y))
                    QFAIL(qPrintable(u"%1: device pixel %2,%3 differs"_s.arg(place.name).arg(at.x()).arg(at.y())));
            }
        }
        QVERIFY2(compared > 0, qPrintable(place.name));
    }
}

QTEST_MAIN(ScaleTest)
#include "tst_scale.moc"
