#include "answerscripts.h"
#include "childprocess.h"
#include "picturecomparison.h"
#include "testrun.h"
#include "visiblepictures.h"
#include "windowplaces.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QMargins>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QSize Screen { 1280, 1024 };
// Xvfb's root window is black (-br); the windows and their frames are not.
const QRgb Root = qRgb(0, 0, 0);
// A picture box's own background, the window colour of Qt's own palette: on a bare X server no
// desktop colour scheme replaces it.
const QRgb BoxBackground = qRgb(0xef, 0xef, 0xef);
constexpr int PollMilliseconds = 100;
constexpr int WaitMilliseconds = 10000;

bool isRoot(QRgb pixel)
{
    return (pixel & RGB_MASK) == (Root & RGB_MASK);
}

// The part of a screenshot that is not the bare root window.
QRect shownArea(const QImage &shot)
{
    QRect area;
    for (int y = 0; y < shot.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        int left = 0;
        while (left < shot.width() && isRoot(line[left]))
            ++left;
        if (left == shot.width())
            continue;
        int right = shot.width() - 1;
        while (isRoot(line[right]))
            --right;
        area |= QRect(left, y, right - left + 1, 1);
    }
    return area;
}

int darkPixels(const QImage &shot, const QRect &rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += qGray(shot.pixel(x, y)) < 64;
    }
    return count;
}

int differingPixels(const QImage &shot, QPoint at, const QImage &expected)
{
    int count = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x)
            count += (shot.pixel(at + QPoint(x, y)) & RGB_MASK) != (expected.pixel(x, y) & RGB_MASK);
    }
    return count;
}

QImage image(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A window on the screen: its client area, and the frame around it that its window manager
// announces in _NET_FRAME_EXTENTS (none without a window manager).
struct ScreenWindow {
    QRect client;
    QMargins frame;

    QRect whole() const { return client.marginsAdded(frame); }
};

} // namespace

// The built program in a real X window: Xvfb at 96 dots per inch, under the openbox window manager
// or none. Whole runs by keyboard and mouse, a screenshot of every window, kept in the build tree;
// every window's whole frame centred on the screen and, under openbox, put there before the window
// appears, not moved after; each question window's pictures on the screen compared with their
// bitmaps pixel for pixel and the option buttons over them with an option button drawn by the
// toolkit offscreen, the grade on Form11 compared with its label drawn offscreen with the grade
// expected. Every process that a run starts (Xvfb, the window manager, the session bus, the
// program) is ended after it, whether it passed or failed.
class RealWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeRun_data();
    void wholeRun();
    void cleanup();

private:
    bool poll(const std::function<std::optional<bool>()> &attempt);
    bool startDesktop(bool windowManager);
    bool startProgram();
    bool x11(const QStringList &command, QString *output = nullptr);
    bool screenshot(const QString &name, QImage *shot);
    bool screenWindow(const QString &id, ScreenWindow *window);
    bool waitForWindow(const WindowPlaces &window, bool managed, QPoint *origin);
    bool waitForPictures(const WindowPlaces &window, QPoint origin);
    bool waitForMark(const WindowPlaces &window, QPoint origin);
    bool waitForGrade(const QString &grade, QPoint origin);
    bool click(QPoint at);
    bool keys(const QStringList &names);
    bool framesStayedPut();

    ChildProcess m_xvfb;
    ChildProcess m_windowManager;
    ChildProcess m_frameWatch;
    ChildProcess m_bus;
    ChildProcess m_program;
    QProcessEnvironment m_environment;
    QDir m_screenshots { QStringLiteral(SCREENSHOT_DIR) };
    QImage m_option;
    QMap<QString, QImage> m_grades;
    QString m_failure;
};

// What the screen must show, drawn by the program's own windows on the offscreen platform: an
// option button before any answer, and Form11's Label2 with each grade that a run expects.
void RealWindowTest::initTestCase()
{
    TestRun run;
    m_option = image(run.option(u"Form1"_s, u"Option1"_s));
    QCOMPARE(m_option.size(), QSize(17, 17));
    QWidget *result = run.showWindow(u"Form11"_s);
    Form &form11 = *run.toolkit.existingInstance(u"Form11");
    for (const QString &grade : { u" 5"_s, u" 2"_s }) {
        form11.label(u"Label2").setCaption(grade);
        m_grades.insert(grade, image(result->findChild<QLabel *>(u"Label2"_s)));
    }
    QVERIFY(m_grades.first() != m_grades.last());

    m_screenshots.removeRecursively();
    QVERIFY(m_screenshots.mkpath(u"."_s));
}

void RealWindowTest::wholeRun_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<bool>("wrongFirst");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QStringList>("exitKeys");
    // Ten wrong answers: (20 - 10) / 4 = 2.
    QTest::newRow("openbox-wrong-then-right") << true << true << u" 2"_s << QStringList { u"Return"_s };
    QTest::newRow("openbox-right-only") << true << false << u" 5"_s << QStringList { u"KP_Enter"_s };
    QTest::newRow("bare-wrong-then-right") << false << true << u" 2"_s << ExitKeys;
}

// With wrong answers first, the odd questions by keyboard and the even ones by mouse; the right
// answers alone by mouse. "Выход" by keyboard. Built with AddressSanitizer, the program looks for
// leaks as it exits and ends with a non-zero code if it finds any, so each run is also the leak
// check of the whole program.
void RealWindowTest::wholeRun()
{
    QFETCH(bool, windowManager);
    QFETCH(bool, wrongFirst);
    QFETCH(QString, grade);
    QFETCH(QStringList, exitKeys);
    QVERIFY2(startDesktop(windowManager), qPrintable(m_failure));
    QVERIFY2(startProgram(), qPrintable(m_failure));

    for (qsizetype i = 0; i < AnswerScripts.size(); ++i) {
        const AnswerScript &script = AnswerScripts[i];
        const WindowPlaces &window = windowPlaces(script.window);
        QPoint origin;
        QVERIFY2(waitForWindow(window, windowManager, &origin), qPrintable(m_failure));
        QVERIFY2(waitForPictures(window, origin), qPrintable(m_failure));
        const QPoint button = origin + window.control(u"Command1").rect.center();
        const bool byKeyboard = wrongFirst && i % 2 == 0;
        if (wrongFirst) {
            if (byKeyboard)
                QVERIFY2(keys(script.wrongKeys), qPrintable(m_failure));
            else
                QVERIFY2(click(origin + window.control(script.wrong).rect.center()) && click(button), qPrintable(m_failure));
            QVERIFY2(waitForMark(window, origin), qPrintable(m_failure));
        }
        if (byKeyboard)
            QVERIFY2(keys(script.rightKeys), qPrintable(m_failure));
        else
            QVERIFY2(click(origin + window.control(script.right).rect.center()) && click(button), qPrintable(m_failure));
    }

    QPoint origin;
    QVERIFY2(waitForWindow(windowPlaces(u"Form11"), windowManager, &origin), qPrintable(m_failure));
    QVERIFY2(waitForGrade(grade, origin), qPrintable(m_failure));
    QVERIFY2(keys(exitKeys), qPrintable(m_failure));
    QVERIFY2(m_program.waitForFinished(WaitMilliseconds), "the program has not ended after \"Выход\"");
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
    if (windowManager)
        QVERIFY2(framesStayedPut(), qPrintable(m_failure));
}

// Runs the attempt until it succeeds, fails for good (no answer, the failure told) or the time to
// wait has run out (no failure told yet).
bool RealWindowTest::poll(const std::function<std::optional<bool>()> &attempt)
{
    m_failure.clear();
    const QDeadlineTimer deadline(WaitMilliseconds);
    for (;;) {
        const std::optional<bool> done = attempt();
        if (!done || *done)
            return done.value_or(false);
        if (deadline.hasExpired())
            return false;
        QTest::qWait(PollMilliseconds);
    }
}

// The program first, the X server last, so that nothing is left talking to what has gone.
void RealWindowTest::cleanup()
{
    m_program.end();
    m_frameWatch.end();
    m_windowManager.end();
    m_bus.end();
    m_xvfb.end();
}

// A new X server, a window manager on it if asked for, and a session bus of its own, as on a
// desktop.
bool RealWindowTest::startDesktop(bool windowManager)
{
    m_environment = QProcessEnvironment::systemEnvironment();
    m_xvfb.start(u"Xvfb"_s, { u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x1024x24"_s,
                              u"-dpi"_s, u"96"_s, u"-br"_s, u"-nolisten"_s, u"tcp"_s });
    if (!m_xvfb.waitForStarted()) {
        m_failure = u"Xvfb does not start"_s;
        return false;
    }
    while (!m_xvfb.canReadLine()) {
        if (!m_xvfb.waitForReadyRead(WaitMilliseconds)) {
            m_failure = u"Xvfb gives no display"_s;
            return false;
        }
    }
    m_environment.insert(u"DISPLAY"_s, u":"_s + QString::fromLatin1(m_xvfb.readLine()).trimmed());
    m_environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    // xdotool matches the Cyrillic window captions as text of the locale: a UTF-8 one, whatever
    // the caller's.
    m_environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    for (const QString &setting : { u"QT_SCALE_FACTOR"_s, u"QT_SCREEN_SCALE_FACTORS"_s, u"QT_FONT_DPI"_s,
                                    u"QT_QPA_PLATFORMTHEME"_s, u"QT_STYLE_OVERRIDE"_s })
        m_environment.remove(setting);

    if (windowManager) {
        m_windowManager.setProcessEnvironment(m_environment);
        m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_windowManager.start(u"openbox"_s, {});
        // Running, the window manager names its check window on the root window.
        QString check;
        if (!poll([&]() -> std::optional<bool> {
                if (!x11({ u"xprop"_s, u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s }, &check))
                    return std::nullopt;
                return check.contains(u"window id");
            })) {
            if (m_failure.isEmpty())
                m_failure = u"openbox does not take over the screen: %1"_s.arg(check);
            return false;
        }
        // Every change to the frames that openbox puts on the root window, one event a line.
        m_frameWatch.setProcessEnvironment(m_environment);
        m_frameWatch.start(u"stdbuf"_s, { u"-oL"_s, u"xev"_s, u"-root"_s, u"-event"_s, u"substructure"_s });
        if (!m_frameWatch.waitForStarted()) {
            m_failure = u"xev does not start"_s;
            return false;
        }
    }

    m_bus.setProcessEnvironment(m_environment);
    m_bus.start(u"dbus-daemon"_s, { u"--session"_s, u"--nofork"_s, u"--print-address=1"_s });
    while (!m_bus.canReadLine()) {
        if (!m_bus.waitForReadyRead(WaitMilliseconds)) {
            m_failure = u"the session bus gives no address"_s;
            return false;
        }
    }
    m_environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, QString::fromLatin1(m_bus.readLine()).trimmed());
    return true;
}

bool RealWindowTest::startProgram()
{
    m_program.setProcessEnvironment(m_environment);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start(QStringLiteral(PROGRAM_PATH), {});
    if (!m_program.waitForStarted()) {
        m_failure = u"%1 does not start"_s.arg(QStringLiteral(PROGRAM_PATH));
        return false;
    }
    return true;
}

bool RealWindowTest::x11(const QStringList &command, QString *output)
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(WaitMilliseconds)) {
        process.kill();
        process.waitForFinished();
        m_failure = u"%1 has not finished within %2 s"_s.arg(command.join(u' ')).arg(WaitMilliseconds / 1000);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_failure = u"%1 failed: %2"_s.arg(command.join(u' '), QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return true;
}

bool RealWindowTest::screenshot(const QString &name, QImage *shot)
{
    const QString file = m_screenshots.filePath(QString::fromLatin1(QTest::currentDataTag()) + u'-' + name + u".png"_s);
    if (!x11({ u"import"_s, u"-window"_s, u"root"_s, file }))
        return false;
    *shot = QImage(file).convertToFormat(QImage::Format_RGB32);
    if (shot->size() != Screen) {
        m_failure = u"%1 is not a screenshot of the whole screen"_s.arg(file);
        return false;
    }
    return true;
}

// The client area's place as the X server has it, and the frame extents from the window's
// property, which a window manager sets on the windows it frames.
bool RealWindowTest::screenWindow(const QString &id, ScreenWindow *window)
{
    QString info;
    QString extents;
    if (!x11({ u"xwininfo"_s, u"-id"_s, id }, &info)
        || !x11({ u"xprop"_s, u"-id"_s, id, u"_NET_FRAME_EXTENTS"_s }, &extents))
        return false;
    const auto value = [&info](const QString &name) {
        return QRegularExpression(u"%1: +(-?\\d+)"_s.arg(QRegularExpression::escape(name))).match(info).captured(1).toInt();
    };
    window->client = QRect(value(u"Absolute upper-left X"_s), value(u"Absolute upper-left Y"_s),
                           value(u"Width"_s), value(u"Height"_s));
    // Left, right, top, bottom.
    const QRegularExpressionMatch frame = QRegularExpression(u"= (\\d+), (\\d+), (\\d+), (\\d+)"_s).match(extents);
    window->frame = frame.hasMatch() ? QMargins(frame.captured(1).toInt(), frame.captured(3).toInt(),
                                                frame.captured(2).toInt(), frame.captured(4).toInt())
                                     : QMargins();
    return true;
}

// Waits until the window is the only one shown and painted, then checks it: its client area the
// size of its layout, framed by the window manager if there is one and not otherwise, the
// screenshot showing exactly the client area and that frame, and the whole of it centred on the
// screen. Gives the window the keyboard focus where no window manager does.
bool RealWindowTest::waitForWindow(const WindowPlaces &window, bool managed, QPoint *origin)
{
    QString ids;
    if (!x11({ u"xdotool"_s, u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--name"_s,
               u"^%1$"_s.arg(window.caption) }, &ids))
        return false;
    const QString id = ids.section(u'\n', 0, 0);
    ScreenWindow shown;
    QRect area;
    poll([&]() -> std::optional<bool> {
        QImage shot;
        if (!screenWindow(id, &shown) || !screenshot(window.name, &shot))
            return std::nullopt;
        area = shownArea(shot);
        return area == shown.whole() && shown.frame.isNull() != managed;
    });
    if (!m_failure.isEmpty())
        return false;
    if (shown.client.size() != window.client) {
        m_failure = u"%1 has a client area of %2x%3, not %4x%5"_s.arg(window.name).arg(shown.client.width())
                        .arg(shown.client.height()).arg(window.client.width()).arg(window.client.height());
        return false;
    }
    if (shown.frame.isNull() == managed) {
        m_failure = u"%1: frame extents %2, %3, %4, %5 %6"_s.arg(window.name).arg(shown.frame.left())
                        .arg(shown.frame.top()).arg(shown.frame.right()).arg(shown.frame.bottom())
                        .arg(managed ? u"under openbox"_s : u"without a window manager"_s);
        return false;
    }
    if (area != shown.whole()) {
        m_failure = u"%1: the screen shows %2x%3 at %4, %5, not the window with its frame, %6x%7 at %8, %9"_s
                        .arg(window.name).arg(area.width()).arg(area.height()).arg(area.left()).arg(area.top())
                        .arg(shown.whole().width()).arg(shown.whole().height()).arg(shown.whole().left())
                        .arg(shown.whole().top());
        return false;
    }
    const QRect whole = shown.whole();
    const int leftMargin = whole.left();
    const int rightMargin = Screen.width() - 1 - whole.right();
    const int topMargin = whole.top();
    const int bottomMargin = Screen.height() - 1 - whole.bottom();
    if (qAbs(leftMargin - rightMargin) > 1 || qAbs(topMargin - bottomMargin) > 1) {
        m_failure = u"%1 is not centred with its frame: margins left %2, right %3, top %4, bottom %5"_s
                        .arg(window.name).arg(leftMargin).arg(rightMargin).arg(topMargin).arg(bottomMargin);
        return false;
    }
    *origin = shown.client.topLeft();
    if (managed) {
        QString active;
        if (!poll([&]() -> std::optional<bool> {
                if (!x11({ u"xdotool"_s, u"getactivewindow"_s }, &active))
                    return std::nullopt;
                return active == id;
            })) {
            if (m_failure.isEmpty())
                m_failure = u"openbox has not made %1 the active window"_s.arg(window.name);
            return false;
        }
        return true;
    }
    return x11({ u"xdotool"_s, u"windowfocus"_s, u"--sync"_s, id });
}

// Waits until every picture of the window, as it is shown and focused before any answer, matches
// its bitmap where the screen shows it, and each option button over it shows as the toolkit
// draws one; the screenshot compared is kept. The pointer is moved off the window first.
bool RealWindowTest::waitForPictures(const WindowPlaces &window, QPoint origin)
{
    // Not --sync: the pointer may be there already, and the screenshots are taken until they match.
    if (!x11({ u"xdotool"_s, u"mousemove"_s, u"0"_s, u"0"_s }))
        return false;
    const QList<VisiblePicture> pictures = visiblePictures(window.name);
    QList<DrawnOver> options;
    for (const ControlPlace &control : window.controls) {
        if (control.name.startsWith(u"Option"))
            options.append({ control.name, control.rect.topLeft(), m_option });
    }
    QStringList mismatches;
    if (poll([&]() -> std::optional<bool> {
            QImage shot;
            if (!screenshot(window.name, &shot))
                return std::nullopt;
            mismatches.clear();
            for (const VisiblePicture &picture : pictures) {
                const QString mismatch = pictureMismatch(shot, origin, picture, options, BoxBackground);
                if (!mismatch.isEmpty())
                    mismatches.append(mismatch);
            }
            return mismatches.isEmpty();
        }))
        return true;
    if (m_failure.isEmpty())
        m_failure = mismatches.join(u"; ");
    return false;
}

// Waits until Label2 shows the mark of the wrong answer.
bool RealWindowTest::waitForMark(const WindowPlaces &window, QPoint origin)
{
    const QRect label = window.control(u"Label2").rect.translated(origin);
    if (poll([&]() -> std::optional<bool> {
            QImage shot;
            if (!screenshot(window.name + u"-mark"_s, &shot))
                return std::nullopt;
            return darkPixels(shot, label) > 0;
        }))
        return true;
    if (m_failure.isEmpty())
        m_failure = u"%1 shows no mark in Label2"_s.arg(window.name);
    return false;
}

// Waits until Form11's Label2 shows, pixel for pixel, what the label shows with the grade expected.
bool RealWindowTest::waitForGrade(const QString &grade, QPoint origin)
{
    const QPoint label = origin + windowPlaces(u"Form11").control(u"Label2").rect.topLeft();
    int differing = 0;
    if (poll([&]() -> std::optional<bool> {
            QImage shot;
            if (!screenshot(u"Form11"_s, &shot))
                return std::nullopt;
            differing = differingPixels(shot, label, m_grades.value(grade));
            return differing == 0;
        }))
        return true;
    if (m_failure.isEmpty())
        m_failure = u"Form11's Label2 does not show the grade \"%1\": %2 pixels differ"_s.arg(grade).arg(differing);
    return false;
}

// No frame moved while it was on the screen: each window appeared at its place, without a jump
// once the window manager had told its frame. Read from xev's record of the root window's children.
bool RealWindowTest::framesStayedPut()
{
    m_frameWatch.end();
    const QStringList events = QString::fromLocal8Bit(m_frameWatch.readAllStandardOutput()).split(u"\n\n"_s);
    const QRegularExpression configure(u"^ConfigureNotify event.*window (0x[0-9a-f]+), \\((-?\\d+),(-?\\d+)\\)"_s,
                                       QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression mapping(u"^(Map|Unmap)Notify event.*window (0x[0-9a-f]+), "_s,
                                     QRegularExpression::DotMatchesEverythingOption);
    QMap<QString, QPoint> places;
    QSet<QString> mapped;
    int maps = 0;
    for (const QString &event : events) {
        const QString text = event.trimmed();
        if (const QRegularExpressionMatch change = mapping.match(text); change.hasMatch()) {
            if (change.captured(1) == u"Map") {
                mapped.insert(change.captured(2));
                ++maps;
            } else {
                mapped.remove(change.captured(2));
            }
            continue;
        }
        const QRegularExpressionMatch moved = configure.match(text);
        if (!moved.hasMatch())
            continue;
        const QString window = moved.captured(1);
        const QPoint place(moved.captured(2).toInt(), moved.captured(3).toInt());
        if (mapped.contains(window) && places.value(window) != place) {
            m_failure = u"the frame %1 moved from %2, %3 to %4, %5 while it was shown"_s.arg(window)
                            .arg(places.value(window).x()).arg(places.value(window).y()).arg(place.x()).arg(place.y());
            return false;
        }
        places.insert(window, place);
    }
    // Eleven windows, each mapped once.
    if (maps != 11) {
        m_failure = u"xev saw %1 frames mapped, not 11"_s.arg(maps);
        return false;
    }
    return true;
}

bool RealWindowTest::click(QPoint at)
{
    return x11({ u"xdotool"_s, u"mousemove"_s, u"--sync"_s, QString::number(at.x()), QString::number(at.y()),
                 u"click"_s, u"1"_s });
}

bool RealWindowTest::keys(const QStringList &names)
{
    return x11(QStringList { u"xdotool"_s, u"key"_s, u"--delay"_s, u"50"_s } + names);
}

QTEST_MAIN(RealWindowTest)
#include "tst_realwindow.moc"
