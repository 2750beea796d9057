/*
 * Checks how each window of the program looks, control by control: fonts, label colours and
 * centring, button properties, option buttons and picture boxes. Every test function takes its
 * rows from the `_data` function of the same name and builds a new TestRun for each row, so no
 * window state passes from one row to the next. Properties are read from the live widgets; where a
 * property alone would not prove what the user sees, the widget is grabbed into an image and its
 * pixels are examined by the two helpers at the top.
 */
#include "expectedwindows.h"
#include "testrun.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QKeySequence>
#include <QScopeGuard>

using namespace Qt::Literals::StringLiterals;

namespace {

// The failure when a window lacks a control the test looks for.
QString missing(const QString &window, const QString &control)
{
    return window + u" has no "_s + control;
}

// The pixels of a grab that differ from the window's background.
QRect inkBounds(const QImage &image, QColor background)
{
    // Starts as a null rectangle, and uniting a null rectangle with a pixel gives just that pixel.
    // An image of nothing but background therefore returns an invalid rectangle, which callers
    // must check before using its edges.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Counts exact matches only: a pixel blended at the smoothed edge of a letter has a colour in
// between and is not counted.
int pixelsOf(const QImage &image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    }
    return count;
}

} // namespace

// Qt Test finds the tests through the meta-object: each private slot is a test, and its rows come
// from the slot whose name adds `_data`. Renaming one of a pair without the other leaves the test
// without its rows.
class AppearanceTest : public QObject
{
    Q_OBJECT

private slots:
    void fonts_data();
    void fonts();
    void defaultFonts_data();
    void defaultFonts();
    void labelColours_data();
    void labelColours();
    void labelsCentred_data();
    void labelsCentred();
    void labelDefaults_data();
    void labelDefaults();
    void plainPushButton_data();
    void plainPushButton();
    void optionCaptionsNeverShow_data();
    void optionCaptionsNeverShow();
    void pictureBoxes_data();
    void pictureBoxes();
};

void AppearanceTest::fonts_data()
{
    // The order of the columns is the order in which each row streams its values, and QFETCH looks
    // them up by name and exact type.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("text"); // Cyrillic text the font must cover
    for (const QString &window : AllWindows) {
        const QString button = window == u"Form11" ? u"Выход"_s : u"Далее"_s;
        // The pixel size is the point size at 96 dots per inch: 14.25 * 96 / 72 = 19, and 20.25 *
        // 96 / 72 = 27 for the marks. At another resolution the points would still match but the
        // pixels would not.
        QTest::addRow("%s-command1", qPrintable(window.toLower()))
            << window << u"Command1"_s << 14.25 << 19 << 400 << button;
        QTest::addRow("%s-label2", qPrintable(window.toLower()))
            << window << u"Label2"_s << 20.25 << 27 << 700 << u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_s;
    }
    QTest::newRow("form11-label1") << u"Form11"_s << u"Label1"_s << 14.25 << 19 << 400 << u"Результат:"_s;
}

void AppearanceTest::fonts()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(double, points);
    QFETCH(int, pixels);
    QFETCH(int, weight);
    QFETCH(QString, text);
    TestRun run;
    const QWidget *shown = run.showWindow(window)->findChild<QWidget *>(control);
    QVERIFY2(shown, qPrintable(missing(window, control)));
    // The font holds what was asked for, while QFontInfo below tells which installed font is
    // really used. Both are compared, since a missing font is replaced silently and the requested
    // family would still read the same.
    const QFont font = shown->font();
    QCOMPARE(font.family(), u"Times New Roman"_s);
    QCOMPARE(font.pointSizeF(), points);

    const QFontInfo resolved(font);
    QCOMPARE(resolved.family(), u"Liberation Serif"_s);
    QCOMPARE(resolved.pixelSize(), pixels);
    QCOMPARE(resolved.weight(), weight);
    QVERIFY(!resolved.italic());
    QVERIFY(!resolved.underline());
    QVERIFY(!resolved.strikeOut());
    QVERIFY(QFontDatabase::writingSystems(resolved.family()).contains(QFontDatabase::Cyrillic));
    const QFontMetrics metrics(font);
    // Support for Cyrillic as a writing system does not prove that each letter has a glyph, so the
    // characters are tried one by one.
    for (const QChar letter : text)
        QVERIFY2(metrics.inFont(letter), qPrintable(QString(letter)));
}

// Windows, option buttons and picture boxes keep Qt's default font.
void AppearanceTest::defaultFonts_data()
{
    addWindowRows(AllWindows);
}

void AppearanceTest::defaultFonts()
{
    QFETCH(QString, window);
    TestRun run;
    QWidget *shown = run.showWindow(window);
    // The attribute is set on a widget by its own setFont call, so it tells a chosen font from an
    // inherited one even where both look the same.
    QVERIFY(!shown->testAttribute(Qt::WA_SetFont));
    for (const QWidget *child : shown->findChildren<QWidget *>()) {
        const bool ownFont = child->objectName() == u"Command1" || child->objectName().startsWith(u"Label");
        QCOMPARE(child->testAttribute(Qt::WA_SetFont), ownFont);
    }
}

// Under a colour scheme whose window-text colour is not black, the marks on Form4 take that colour
// and those on every other window stay black.
void AppearanceTest::labelColours_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("schemeColour");
    for (const QString &window : AllWindows) {
        QTest::addRow("%s-label2", qPrintable(window.toLower()))
            << window << u"Label2"_s << u"???"_s << (window == u"Form4");
    }
    QTest::newRow("form11-label1") << u"Form11"_s << u"Label1"_s << u"Результат:"_s << false;
}

void AppearanceTest::labelColours()
{
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(bool, schemeColour);
    const QPalette previous = QApplication::palette();
    // The palette belongs to the whole application and would leak into later rows. The guard
    // restores it even when a failed check returns early, and being declared before `run` it acts
    // after the windows are gone.
    const auto restore = qScopeGuard([&previous] { QApplication::setPalette(previous); });
    const QColor scheme(0x20, 0x40, 0xc0);
    QPalette palette = previous;
    palette.setColor(QPalette::WindowText, scheme);
    QApplication::setPalette(palette);

    TestRun run;
    QLabel *shown = run.showWindow(window)->findChild<QLabel *>(label);
    QVERIFY2(shown, qPrintable(missing(window, label)));
    // Sets the text itself so that there is ink to count, whatever caption the window loaded with.
    run.toolkit.existingInstance(window)->label(label).setCaption(caption);
    const QColor expected = schemeColour ? scheme : QColor(Qt::black);
    // The colour that must not appear: black on Form4, the scheme's blue elsewhere. Checking it
    // catches a label drawn partly in the wrong colour.
    const QColor other = schemeColour ? QColor(Qt::black) : scheme;
    QCOMPARE(shown->palette().color(QPalette::WindowText), expected);
    const QImage image = shown->grab().toImage();
    QVERIFY(pixelsOf(image, expected) > 0);
    QCOMPARE(pixelsOf(image, other), 0);
}

void AppearanceTest::labelsCentred_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    for (const QString &window : AllWindows)
        QTest::addRow("%s-label2", qPrintable(window.toLower())) << window << u"Label2"_s << u"?"_s;
    QTest::newRow("form11-label1") << u"Form11"_s << u"Label1"_s << u"Результат:"_s;
}

void AppearanceTest::labelsCentred()
{
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    TestRun run;
    QLabel *text = run.showWindow(window)->findChild<QLabel *>(label);
    QVERIFY2(text, qPrintable(missing(window, label)));
    run.toolkit.existingInstance(window)->label(label).setCaption(caption);
    QCOMPARE(text->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QImage image = text->grab().toImage();
    const QRect ink = inkBounds(image, text->palette().color(QPalette::Window));
    QVERIFY(ink.isValid());
    const int leftMargin = ink.left();
    const int rightMargin = image.width() - 1 - ink.right();
    // In a label 100 pixels wide with ink from 40 to 58, the margins are 40 and 100 - 1 - 58 = 41.
    // The slack covers an odd remainder and the blank space that belongs to the letters
    // themselves.
    QVERIFY2(qAbs(leftMargin - rightMargin) <= 2,
             qPrintable(u"margins %1 and %2"_s.arg(leftMargin).arg(rightMargin)));
}

// Labels never take the focus and set no border, background, automatic size or word wrap.
void AppearanceTest::labelDefaults_data()
{
    // Reuses the rows of one per window, as only the `window` column is needed.
    defaultFonts_data();
}

void AppearanceTest::labelDefaults()
{
    QFETCH(QString, window);
    TestRun run;
    const QList<QLabel *> labels = run.showWindow(window)->findChildren<QLabel *>();
    // Form11 has Label1 besides Label2. The count also fails if any other QLabel turns up in a
    // window.
    QCOMPARE(labels.size(), window == u"Form11" ? 2 : 1);
    for (const QLabel *label : labels) {
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QVERIFY(!label->autoFillBackground());
        QVERIFY(!label->wordWrap());
    }
}

// Command1 is a plain push button, neither default nor cancel, with no access key.
void AppearanceTest::plainPushButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    for (const QString &window : QuestionWindows)
        QTest::newRow(qPrintable(window.toLower())) << window << u"Далее"_s;
    QTest::newRow("form11") << u"Form11"_s << u"Выход"_s;
}

void AppearanceTest::plainPushButton()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    TestRun run;
    QWidget *shown = run.showWindow(window);
    QCOMPARE(shown->findChildren<QPushButton *>().size(), 1);
    const QPushButton *button = shown->findChild<QPushButton *>(u"Command1"_s);
    QVERIFY2(button, qPrintable(missing(window, u"Command1"_s)));
    QCOMPARE(button->text(), caption);
    QVERIFY(QKeySequence::mnemonic(button->text()).isEmpty());
    QVERIFY(!button->isDefault());
    // An auto-default button can become a dialog's default button on gaining the focus, so
    // isDefault alone would not rule that out.
    QVERIFY(!button->autoDefault());
    QVERIFY(!button->isFlat());
    QVERIFY(!button->isCheckable());
    QVERIFY(button->icon().isNull());
    QVERIFY(!button->testAttribute(Qt::WA_SetPalette));
    QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
}

// At 17 by 17 pixels an option button has room for its circle only.
void AppearanceTest::optionCaptionsNeverShow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("option");
    for (const QString &window : QuestionWindows) {
        for (const QString &option : { u"Option1"_s, u"Option2"_s, u"Option3"_s })
            QTest::addRow("%s-%s", qPrintable(window.toLower()), qPrintable(option.toLower())) << window << option;
    }
}

void AppearanceTest::optionCaptionsNeverShow()
{
    QFETCH(QString, window);
    QFETCH(QString, option);
    TestRun run;
    QRadioButton *button = run.showWindow(window)->findChild<QRadioButton *>(option);
    QVERIFY2(button, qPrintable(missing(window, option)));
    QCOMPARE(button->text(), option);
    QVERIFY(!button->isChecked());
    // The order matters: the checked button of an exclusive group ignores setChecked(false), so
    // unchecked must be tried before checked.
    for (const bool checked : { false, true }) {
        button->setChecked(checked);
        const QImage withCaption = button->grab().toImage();
        // If removing the text changes no pixel, the caption was not visible. The text is put back
        // for the next pass.
        button->setText(QString());
        const QImage withoutCaption = button->grab().toImage();
        button->setText(option);
        QCOMPARE(withCaption, withoutCaption);
    }
}

// Picture boxes have no border and take the focus from Tab and from the mouse.
void AppearanceTest::pictureBoxes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    for (const QString &window : QuestionWindows)
        QTest::addRow("%s-picture1", qPrintable(window.toLower())) << window << u"Picture1"_s;
    QTest::newRow("form8-picture2") << u"Form8"_s << u"Picture2"_s;
}

void AppearanceTest::pictureBoxes()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    TestRun run;
    QWidget *shown = run.showWindow(window);
    QWidget *picture = shown->findChild<QWidget *>(box);
    QVERIFY2(picture, qPrintable(missing(window, box)));
    // A frame or a margin would make the contents smaller than the widget.
    QCOMPARE(picture->contentsRect(), picture->rect());
    QCOMPARE(picture->focusPolicy(), Qt::StrongFocus);
    // Without an active window, focusWidget() returns null whatever was clicked.
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(QApplication::focusWidget(), picture);
}

// Creates the QApplication that widgets need. The moc file is included after it because the
// Q_OBJECT class is declared in a source file.
QTEST_MAIN(AppearanceTest)
#include "tst_appearance.moc"
