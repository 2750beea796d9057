#include "answerscripts.h"
#include "picturecomparison.h"
#include "visiblepictures.h"
#include "windowplaces.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QSize Screen { 1280, 1024 };
// Xvfb's root window is black (-br); the windows are not.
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

// The option buttons stand over the pictures and are not part of them.
QList<QRect> optionSquares(const WindowPlaces &window)
{
    QList<QRect> squares;
    for (const ControlPlace &control : window.controls) {
        if (control.name.startsWith(u"Option"))
            squares.append(control.rect);
    }
    return squares;
}

} // namespace

// The built program in a real X window: Xvfb at 96 dots per inch, without a window manager, so
// that a window's frame is its client area. A whole run by keyboard and mouse, a screenshot of
// every window, kept in the build tree; each question window's pictures on the screen compared
// with their bitmaps, pixel for pixel.
class RealWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeRun();
    void cleanupTestCase();

private:
    bool x11(const QStringList &command, QString *output = nullptr);
    bool screenshot(const QString &name, QImage *shot);
    bool waitForWindow(const WindowPlaces &window, QString *id, QPoint *origin);
    bool waitForPictures(const WindowPlaces &window, QPoint origin);
    bool waitForMark(const WindowPlaces &window, QPoint origin);
    bool click(QPoint at);

    QProcess m_xvfb;
    QProcess m_program;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QDir m_screenshots { QStringLiteral(SCREENSHOT_DIR) };
    QString m_failure;
};

void RealWindowTest::initTestCase()
{
    m_xvfb.start(u"Xvfb"_s, { u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x1024x24"_s,
                              u"-dpi"_s, u"96"_s, u"-br"_s, u"-nolisten"_s, u"tcp"_s });
    QVERIFY2(m_xvfb.waitForStarted(), "Xvfb does not start");
    while (!m_xvfb.canReadLine())
        QVERIFY2(m_xvfb.waitForReadyRead(WaitMilliseconds), "Xvfb gives no display");
    const QString display = QString::fromLatin1(m_xvfb.readLine()).trimmed();
    QVERIFY(!display.isEmpty());
    m_environment.insert(u"DISPLAY"_s, u":"_s + display);
    m_environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    // xdotool matches the Cyrillic window captions as text of the locale: a UTF-8 one, whatever
    // the caller's.
    m_environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    for (const QString &setting : { u"QT_SCALE_FACTOR"_s, u"QT_SCREEN_SCALE_FACTORS"_s, u"QT_FONT_DPI"_s,
                                    u"QT_QPA_PLATFORMTHEME"_s, u"QT_STYLE_OVERRIDE"_s })
        m_environment.remove(setting);

    m_screenshots.removeRecursively();
    QVERIFY(m_screenshots.mkpath(u"."_s));
}

void RealWindowTest::cleanupTestCase()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished();
    }
    m_xvfb.terminate();
    m_xvfb.waitForFinished();
}

bool RealWindowTest::x11(const QStringList &command, QString *output)
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(WaitMilliseconds) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        process.kill();
        m_failure = u"%1 failed: %2"_s.arg(command.join(u' '), QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return true;
}

bool RealWindowTest::screenshot(const QString &name, QImage *shot)
{
    const QString file = m_screenshots.filePath(name + u".png"_s);
    if (!x11({ u"import"_s, u"-window"_s, u"root"_s, file }))
        return false;
    *shot = QImage(file).convertToFormat(QImage::Format_RGB32);
    if (shot->size() != Screen) {
        m_failure = u"%1 is not a screenshot of the whole screen"_s.arg(file);
        return false;
    }
    return true;
}

// Waits until the window is the only one shown and painted, then checks it from the screenshot:
// centred on the screen, its client area the size of its layout. Gives the window the keyboard
// focus, as a window manager would.
bool RealWindowTest::waitForWindow(const WindowPlaces &window, QString *id, QPoint *origin)
{
    if (!x11({ u"xdotool"_s, u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--name"_s,
               u"^%1$"_s.arg(window.caption) }, id))
        return false;
    QImage shot;
    QRect area;
    for (int waited = 0; waited < WaitMilliseconds; waited += PollMilliseconds) {
        if (!screenshot(window.name, &shot))
            return false;
        area = shownArea(shot);
        if (area.size() == window.client)
            break;
        QTest::qWait(PollMilliseconds);
    }
    if (area.size() != window.client) {
        m_failure = u"%1 shows %2x%3, not %4x%5"_s.arg(window.name).arg(area.width()).arg(area.height())
                        .arg(window.client.width()).arg(window.client.height());
        return false;
    }
    const int leftMargin = area.left();
    const int rightMargin = Screen.width() - 1 - area.right();
    const int topMargin = area.top();
    const int bottomMargin = Screen.height() - 1 - area.bottom();
    if (qAbs(leftMargin - rightMargin) > 1 || qAbs(topMargin - bottomMargin) > 1) {
        m_failure = u"%1 is not centred: margins left %2, right %3, top %4, bottom %5"_s.arg(window.name)
                        .arg(leftMargin).arg(rightMargin).arg(topMargin).arg(bottomMargin);
        return false;
    }
    *origin = area.topLeft();
    return x11({ u"xdotool"_s, u"windowfocus"_s, u"--sync"_s, id->section(u'\n', 0, 0) });
}

// Waits until every picture of the window, as it is shown and focused before any answer, matches
// its bitmap where the screen shows it; the screenshot compared is kept.
bool RealWindowTest::waitForPictures(const WindowPlaces &window, QPoint origin)
{
    const QList<VisiblePicture> pictures = visiblePictures(window.name);
    const QList<QRect> covered = optionSquares(window);
    QStringList mismatches;
    for (int waited = 0; waited < WaitMilliseconds; waited += PollMilliseconds) {
        QImage shot;
        if (!screenshot(window.name, &shot))
            return false;
        mismatches.clear();
        for (const VisiblePicture &picture : pictures) {
            const QString mismatch = pictureMismatch(shot, origin, picture, covered, BoxBackground);
            if (!mismatch.isEmpty())
                mismatches.append(mismatch);
        }
        if (mismatches.isEmpty())
            return true;
        QTest::qWait(PollMilliseconds);
    }
    m_failure = mismatches.join(u"; ");
    return false;
}

// Waits until Label2 shows the mark of the wrong answer.
bool RealWindowTest::waitForMark(const WindowPlaces &window, QPoint origin)
{
    const QRect label = window.control(u"Label2").rect.translated(origin);
    QImage shot;
    for (int waited = 0; waited < WaitMilliseconds; waited += PollMilliseconds) {
        if (!screenshot(window.name + u"-mark"_s, &shot))
            return false;
        if (darkPixels(shot, label) > 0)
            return true;
        QTest::qWait(PollMilliseconds);
    }
    m_failure = u"%1 shows no mark in Label2"_s.arg(window.name);
    return false;
}

bool RealWindowTest::click(QPoint at)
{
    return x11({ u"xdotool"_s, u"mousemove"_s, u"--sync"_s, QString::number(at.x()), QString::number(at.y()),
                 u"click"_s, u"1"_s });
}

// The odd questions by keyboard, the even ones by mouse, each first wrong, then right; "Выход"
// by keyboard. The program gets a session bus of its own, as on a desktop. Built with
// AddressSanitizer, the program looks for leaks as it exits and ends with a non-zero code if it
// finds any, so this run is also the leak check of the whole program.
void RealWindowTest::wholeRun()
{
    m_program.setProcessEnvironment(m_environment);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start(u"dbus-run-session"_s, { u"--"_s, QStringLiteral(PROGRAM_PATH) });
    QVERIFY2(m_program.waitForStarted(), PROGRAM_PATH);

    for (qsizetype i = 0; i < AnswerScripts.size(); ++i) {
        const AnswerScript &script = AnswerScripts[i];
        const WindowPlaces &window = windowPlaces(script.window);
        QString id;
        QPoint origin;
        QVERIFY2(waitForWindow(window, &id, &origin), qPrintable(m_failure));
        QVERIFY2(waitForPictures(window, origin), qPrintable(m_failure));
        const bool byKeyboard = i % 2 == 0;
        const QPoint button = origin + window.control(u"Command1").rect.center();
        if (byKeyboard)
            QVERIFY2(x11(QStringList { u"xdotool"_s, u"key"_s, u"--delay"_s, u"50"_s } + script.wrongKeys), qPrintable(m_failure));
        else
            QVERIFY2(click(origin + window.control(script.wrong).rect.center()) && click(button), qPrintable(m_failure));
        QVERIFY2(waitForMark(window, origin), qPrintable(m_failure));
        if (byKeyboard)
            QVERIFY2(x11(QStringList { u"xdotool"_s, u"key"_s, u"--delay"_s, u"50"_s } + script.rightKeys), qPrintable(m_failure));
        else
            QVERIFY2(click(origin + window.control(script.right).rect.center()) && click(button), qPrintable(m_failure));
    }

    QString id;
    QPoint origin;
    QVERIFY2(waitForWindow(windowPlaces(u"Form11"), &id, &origin), qPrintable(m_failure));
    QVERIFY2(x11(QStringList { u"xdotool"_s, u"key"_s } + ExitKeys), qPrintable(m_failure));
    QVERIFY2(m_program.waitForFinished(WaitMilliseconds), "the program has not ended after \"Выход\"");
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(RealWindowTest)
#include "tst_realwindow.moc"
