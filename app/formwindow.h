#pragma once

#include <QWidget>

class Form;

// The toolkit's top-level widget behind a Form; tells the toolkit when the user closes it.
class FormWindow : public QWidget
{
public:
    explicit FormWindow(Form &form);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Form &m_form;
};
