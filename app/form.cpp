/*
 * Turns a WindowLayout into live Qt widgets on first use and gives handlers access to them by
 * name. Show, label and option all go through load, which builds the window once and then runs the
 * Load handler. Hiding leaves the widgets in place, so later calls find them in the same state. A
 * click of Command1 goes back through the toolkit's dispatch, where a thrown error ends the
 * program.
 */
#include "form.h"

#include "formwindow.h"
#include "picturebox.h"
#include "toolkit.h"
#include "toolkiterror.h"

#include <QButtonGroup>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

Form::Form(WindowLayout layout)
    : m_layout(std::move(layout))
{
}

Form::~Form() = default;

QString Form::name() const
{
    return m_name;
}

void Form::Show()
{
    load();
    if (!m_shownBefore) {
        m_shownBefore = true;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize size = m_window->size();
        // Form1's 619 by 227 pixels on a 1920 by 1080 screen at the origin go to x = 1301 / 2 =
        // 650 and y = 853 / 2 = 426.
        m_window->move(screen.x() + (screen.width() - size.width()) / 2,
                       screen.y() + (screen.height() - size.height()) / 2);
    }
    m_window->show();
}

void Form::setVisible(bool visible)
{
    // Showing goes through Show, so a window not yet loaded is built first; hiding one that was
    // never built does nothing and does not load it.
    if (visible)
        Show();
    else if (m_window)
        m_window->hide();
}

bool Form::isVisible() const
{
    return m_window && m_window->isVisible();
}

Label Form::label(QStringView name)
{
    return Label(control<QLabel>(name));
}

OptionButton Form::option(QStringView name)
{
    return OptionButton(control<QRadioButton>(name));
}

QWidget *Form::widget() const
{
    return m_window.get();
}

void Form::load()
{
    if (m_loaded)
        return;
    // Set before build and Load: a Load handler that calls label or option comes back here, and
    // must return at once instead of building a second window.
    m_loaded = true;
    build();
    Load();
}

static ToolkitError missingControl(const QString &window, QStringView name)
{
    return ToolkitError(u"Окно %1 не содержит элемента %2."_s.arg(window, name));
}

template<typename Widget>
Widget *Form::control(QStringView name)
{
    load();
    // Searches all descendants, so an option button inside a picture box is found too. A control
    // of that name but of another type counts as missing.
    auto *found = m_window->findChild<Widget *>(name.toString());
    if (!found)
        throw missingControl(m_name, name);
    return found;
}

static QWidget *createControl(const ControlLayout &layout)
{
    switch (layout.kind) {
    case Kind::Option:
        return new QRadioButton(layout.caption);
    case Kind::Label: {
        auto *label = new QLabel(layout.caption);
        // Without this, QLabel guesses the format and could take a caption with tags in it for
        // rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    case Kind::Button: {
        auto *button = new QPushButton(layout.caption);
        button->setAutoDefault(false);
        return button;
    }
    case Kind::Picture: {
        auto *box = new PictureBox(layout.picture);
        // A plain QWidget takes no focus, and build leaves such controls out of the tab order.
        box->setFocusPolicy(Qt::StrongFocus);
        return box;
    }
    }
    return nullptr;
}

static QFont fontFrom(const FontSetting &setting)
{
    QFont font(setting.family.toString());
    font.setPointSizeF(setting.points);
    font.setWeight(QFont::Weight(setting.weight));
    return font;
}

static void applyAppearance(QWidget *control, const ControlAppearance &appearance)
{
    if (appearance.font)
        control->setFont(fontFrom(*appearance.font));
    if (appearance.foreColor == ForeColor::Black) {
        QPalette palette = control->palette();
        palette.setColor(control->foregroundRole(), Qt::black);
        control->setPalette(palette);
    }
}

void Form::build()
{
    m_window = std::make_unique<FormWindow>(*this);
    m_window->setObjectName(m_name);
    m_window->setWindowTitle(m_layout.caption);
    m_window->resize(twipsToPixels(m_layout.client.width()),
                     twipsToPixels(m_layout.client.height()));

    QHash<QString, QWidget *> controls;
    for (const ControlLayout &layout : std::as_const(m_layout.controls)) {
        // Every control exists before the second pass looks up containers by name. The window
        // becomes the parent at once, so it frees the controls if a later step throws.
        QWidget *control = createControl(layout);
        control->setParent(m_window.get());
        control->setObjectName(layout.name);
        controls.insert(layout.name, control);
    }
    for (const ControlAppearance &appearance : std::as_const(m_layout.appearance)) {
        QWidget *control = controls.value(appearance.name);
        if (!control)
            throw missingControl(m_name, appearance.name);
        applyAppearance(control, appearance);
    }
    // All option buttons of a window form one group, also where one of them lies inside a
    // picture box: two answers can never be selected at once.
    auto *options = new QButtonGroup(m_window.get());
    for (const ControlLayout &layout : std::as_const(m_layout.controls)) {
        QWidget *container = layout.container.isEmpty() ? m_window.get()
                                                        : controls.value(layout.container);
        if (!container)
            throw ToolkitError(u"Окно %1: нет контейнера %2."_s.arg(m_name, layout.container));
        QWidget *control = controls.value(layout.name);
        control->setParent(container);
        // Must follow setParent, which moves a widget to (0, 0) of its new parent. Form5's Option3
        // at 3700, 360 lands on pixel 247, 24 inside Picture1.
        control->setGeometry(twipsToPixels(layout.left), twipsToPixels(layout.top),
                             twipsToPixels(layout.width), twipsToPixels(layout.height));
        if (layout.kind == Kind::Option)
            options->addButton(static_cast<QRadioButton *>(control));
        if (layout.kind == Kind::Button && layout.name == u"Command1")
            QObject::connect(static_cast<QPushButton *>(control), &QPushButton::clicked,
                             m_window.get(), [this] { Toolkit::current().dispatch([this] { Click(); }); });
    }
    // Topmost first in the layout: raising from the bottom of each list up leaves the first on top.
    for (auto layout = m_layout.controls.crbegin(); layout != m_layout.controls.crend(); ++layout)
        controls.value(layout->name)->raise();

    QWidget *first = nullptr;
    QWidget *previous = nullptr;
    for (const QString &name : std::as_const(m_layout.tabOrder)) {
        QWidget *control = controls.value(name);
        // Names without a control and controls that take no focus, such as labels, are skipped,
        // and the chain joins their neighbours. Reparenting has to be finished by now, as Qt links
        // only widgets of the same window.
        if (!control || control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        else
            first = control;
        previous = control;
    }
    // Shown, the window gives the focus to the first control of its tab order that takes it.
    if (first)
        first->setFocus();
}
