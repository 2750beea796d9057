// What Qt itself costs for the program's first window: Form1's client size, its picture from an
// embedded resource, three option buttons, the button and the label in Form1's fonts, built
// with plain Qt calls, shown in the centre of the screen and ended right after its first paint.
#include "firstpaint.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

static void quitAfterForm1IsPainted()
{
    afterFirstPaint(u"Form1"_s, &QCoreApplication::quit);
}
Q_COREAPP_STARTUP_FUNCTION(quitAfterForm1IsPainted)

// Pixels at 96 dots per inch, as the program places Form1's controls.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);

    QWidget window;
    window.setObjectName(u"Form1"_s);
    window.setWindowTitle(u"1"_s);
    window.resize(619, 227);

    auto *picture = new QLabel(&window);
    picture->setGeometry(0, 0, 601, 185);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap(u":/floor/picture.bmp"_s));

    for (int n = 1; n <= 3; ++n) {
        auto *option = new QRadioButton(u"Option%1"_s.arg(n), &window);
        option->setGeometry(16 + 48 * n, 80, 17, 17);
    }

    QFont buttonFont(u"Times New Roman"_s);
    buttonFont.setPointSizeF(14.25);
    auto *button = new QPushButton(u"Далее"_s, &window);
    button->setFont(buttonFont);
    button->setGeometry(296, 192, 81, 33);

    QFont labelFont(u"Times New Roman"_s);
    labelFont.setPointSizeF(20.25);
    labelFont.setBold(true);
    auto *label = new QLabel(&window);
    label->setFont(labelFont);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(224, 192, 65, 33);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
