#pragma once

#include <QWidget>

class Form;

// The Qt widget of a Form's window; tells the toolkit when the user closes it.
class FormWindow : public QWidget
{
public:
    explicit FormWindow(Form &form);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Form &m_form;
};
