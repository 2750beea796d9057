#pragma once

#include <array>
#include <optional>
#include <string>

// What a whole session of the test must look like, told without the program's code and without
// Qt: which window is shown, which option each window has selected, each WrongCount,
// each Label2 caption and, at the end, the grade and the exit. The random sessions hold the real
// windows against it after every step. Windows are numbered 1 to 11 (Form1 to Form11).
class SessionModel
{
public:
    static constexpr int ResultWindow = 11;
    static constexpr int LargestWrongCount = 32767;

    // Where the keyboard focus is, as far as the keyboard rules care.
    enum class Focus { Option1, Option2, Option3, Command1, Elsewhere };
    enum class Key { Tab, Backtab, Space, Return, Enter, Escape, Left, Right, Up, Down };

    // Form1 created, loaded and shown; no other window exists.
    SessionModel();

    // The option that answers question 1 to 10 rightly.
    static int rightOption(int question);

    // An option of the shown question window selected, by the mouse or the keyboard (1 to 3).
    void select(int option);
    // Command1 of the shown window pressed: "Далее" on a question window, "Выход" on Form11.
    void pressCommand1();
    // The shown window closed through its frame.
    void closeShown();
    // A key pressed on the shown window, with the focus where it was before the key and where it
    // is after it (the focus chain itself is Qt's business).
    void keyPressed(Key key, Focus before, Focus after);

    bool ended() const;
    std::optional<int> exitCode() const;
    // 0 while no window is shown.
    int shownWindow() const;
    bool exists(int window) const;
    // 0 while no option is selected.
    int selectedOption(int window) const;
    int wrongCount(int window) const;
    const std::string &caption(int window) const;

private:
    struct Window {
        bool exists = false;
        int selected = 0;
        int wrongCount = 0;
        std::string caption;
    };

    void open(int window);
    void showResult();
    Window &window(int number);
    const Window &window(int number) const;

    std::array<Window, ResultWindow> m_windows;
    int m_shown = 0;
    std::optional<int> m_exitCode;
};
