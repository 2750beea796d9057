#pragma once

#include "form.h"

// The result window: reads the ten tallies back while it loads, shows the grade, and ends the
// program on "Выход".
class Form11 : public Form
{
public:
    explicit Form11(QString name);

protected:
    void Load() override;
    void Click() override;

private:
    void ShowResult();
    void ExitProgram();
};
