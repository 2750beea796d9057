/*
 * Reads and writes go straight to the wrapped Qt widget, which is not owned and must outlive its
 * wrapper.
 */
#include "controls.h"

#include <QLabel>
#include <QRadioButton>

Label::Label(QLabel *label)
    : m_label(label)
{
}

QString Label::Caption() const
{
    return m_label->text();
}

void Label::setCaption(const QString &caption)
{
    m_label->setText(caption);
}

OptionButton::OptionButton(QRadioButton *button)
    : m_button(button)
{
}

qint16 OptionButton::Value() const
{
    return m_button->isChecked() ? -1 : 0;
}
