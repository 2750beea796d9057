#pragma once

#include "answerkey.h"
#include "form.h"

#include <QtGlobal>

// One question window: checks the selected options against its answer-key row when "Далее" is
// pressed, counts the wrong ones and hands over to the next window on the right one.
class QuestionForm : public Form
{
public:
    QuestionForm(QString name, const WindowLayout &layout, const AnswerKeyRow &key);

    qint16 WrongCount() const;

protected:
    void Load() override;
    void Click() override;

private:
    void ResetWrongCount();
    void CheckAnswer();
    void markWrong(const QString &mark);
    void handOver();

    const AnswerKeyRow &m_key;
    qint16 m_wrongCount = 0;
};
