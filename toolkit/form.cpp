#include "form.h"

#include "commandbutton.h"
#include "formwindow.h"
#include "picturebox.h"
#include "toolkit.h"
#include "toolkiterror.h"

#include <QButtonGroup>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

ToolkitError missingControl(const QString &window, QStringView name)
{
    return ToolkitError(u"Окно %1 не содержит элемента %2."_s.arg(window, name));
}

QWidget *createControl(const ControlLayout &layout)
{
    switch (layout.kind) {
    case ControlKind::Option: {
        // The button covers its whole box, in the background colour of its container, with its
        // circle drawn on that: nothing of a picture under it shows through.
        auto *option = new QRadioButton(layout.caption);
        option->setAutoFillBackground(true);
        return option;
    }
    case ControlKind::Label: {
        auto *label = new QLabel(layout.caption);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    case ControlKind::Button:
        return new CommandButton(layout.caption);
    case ControlKind::Picture: {
        auto *box = new PictureBox(layout.picture);
        box->setFocusPolicy(Qt::StrongFocus);
        return box;
    }
    }
    return nullptr;
}

QFont fontFrom(const FontSetting &setting)
{
    QFont font(setting.family.toString());
    font.setPointSizeF(setting.points);
    font.setWeight(QFont::Weight(setting.weight));
    return font;
}

} // namespace

Form::Form(QString name, WindowLayout layout)
    : m_name(std::move(name))
    , m_layout(std::move(layout))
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
        m_window->centreOnScreen();
    }
    m_window->show();
}

void Form::Hide()
{
    if (m_window)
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
    m_loaded = true;
    build();
    Load();
}

template<typename Widget>
Widget *Form::control(QStringView name)
{
    load();
    auto *found = m_window->findChild<Widget *>(name.toString());
    if (!found)
        throw missingControl(m_name, name);
    return found;
}

void Form::build()
{
    m_window = std::make_unique<FormWindow>(*this);
    m_window->setObjectName(m_name);
    m_window->setWindowTitle(m_layout.caption);
    m_window->resize(twipsToPixels(m_layout.client.width()), twipsToPixels(m_layout.client.height()));

    const Controls controls = createControls();
    applyAppearance(controls);
    placeControls(controls);
    stackControls(controls);
    groupOptions(controls);
    connectCommand1(controls);
    setTabOrder(controls);
}

// Every control of the layout, named, first as a child of the window itself.
Form::Controls Form::createControls()
{
    Controls controls;
    for (const ControlLayout &layout : m_layout.controls) {
        QWidget *control = createControl(layout);
        control->setParent(m_window.get());
        control->setObjectName(layout.name);
        controls.insert(layout.name, control);
    }
    return controls;
}

// The fonts and text colours that the layout sets; every other control keeps Qt's defaults.
void Form::applyAppearance(const Controls &controls)
{
    for (const ControlAppearance &appearance : m_layout.appearance) {
        QWidget *control = controls.value(appearance.name);
        if (!control)
            throw missingControl(m_name, appearance.name);
        if (appearance.font)
            control->setFont(fontFrom(*appearance.font));
        if (appearance.foreColor == ForeColor::Black) {
            QPalette palette = control->palette();
            palette.setColor(control->foregroundRole(), Qt::black);
            control->setPalette(palette);
        }
    }
}

// Each control into its container, at its place and size: shown only within the container.
void Form::placeControls(const Controls &controls)
{
    for (const ControlLayout &layout : m_layout.controls) {
        QWidget *container = layout.container == InWindow ? m_window.get() : controls.value(layout.container);
        if (!container)
            throw ToolkitError(u"Окно %1: нет контейнера %2."_s.arg(m_name, layout.container));
        QWidget *control = controls.value(layout.name);
        control->setParent(container);
        control->setGeometry(twipsToPixels(layout.left), twipsToPixels(layout.top),
                             twipsToPixels(layout.width), twipsToPixels(layout.height));
    }
}

// Topmost first in the layout: raising from the bottom of each list up leaves the first on top.
void Form::stackControls(const Controls &controls)
{
    for (auto layout = m_layout.controls.crbegin(); layout != m_layout.controls.crend(); ++layout)
        controls.value(layout->name)->raise();
}

// All option buttons of a window form one group, also where one of them lies inside a picture
// box: two answers can never be selected at once.
void Form::groupOptions(const Controls &controls)
{
    auto *options = new QButtonGroup(m_window.get());
    for (const ControlLayout &layout : m_layout.controls) {
        if (layout.kind == ControlKind::Option)
            options->addButton(static_cast<QRadioButton *>(controls.value(layout.name)));
    }
}

void Form::connectCommand1(const Controls &controls)
{
    if (auto *button = qobject_cast<QPushButton *>(controls.value(u"Command1"_s)))
        QObject::connect(button, &QPushButton::clicked, m_window.get(),
                         [this] { Toolkit::current().dispatch([this] { Click(); }); });
}

// The focus passes over the controls that take none (the labels). Shown, the window gives the
// focus to the first control of its tab order that takes it.
void Form::setTabOrder(const Controls &controls)
{
    QWidget *first = nullptr;
    QWidget *previous = nullptr;
    for (const QString &name : m_layout.tabOrder) {
        QWidget *control = controls.value(name);
        if (!control || control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        else
            first = control;
        previous = control;
    }
    if (first)
        first->setFocus();
}
