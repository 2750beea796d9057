#pragma once

#include "sessionmodel.h"
#include "testrun.h"

#include <QString>

#include <random>

// One whole session of the real program, driven through its windows by random mouse and keyboard
// actions drawn from a seed, and held against the SessionModel after every step. The same seed
// gives the same session.
class RandomSession
{
public:
    enum class Profile {
        Ordinary,
        LongWrongRuns,      // long runs of wrong presses on some windows
        CloseThroughFrame,  // ends by closing the shown window through its frame
        WrongCountLimit,    // one window pressed wrong past the largest WrongCount
    };

    // Every seed that is a multiple of this drives one window past the WrongCount limit, so that
    // a run of as many consecutive seeds has exactly one such session.
    static constexpr quint64 LimitSeedStep = 500;

    RandomSession(quint64 seed, bool verbose);

    // Runs the session to its end; false at the first difference from the model, told by failure().
    bool run();

    Profile profile() const;
    int steps() const;
    QString failure() const;

private:
    enum class Action {
        SelectOption1, SelectOption2, SelectOption3, PressByMouse, PressByCall, CloseThroughFrame,
        Tab, Backtab, Space, Return, Enter, Escape, Left, Right, Up, Down,
    };

    void step();
    void wrongRun(int presses);
    void act(Action action);
    void select(int option);
    void press(Action how);
    void key(Action action);
    Action randomAction();
    int random(int lowest, int highest);

    QString shownName() const;
    SessionModel::Focus focus() const;
    void check();
    void checkWindow(int window, int instances);

    bool m_verbose;
    std::mt19937_64 m_random;
    Profile m_profile;
    int m_steps = 0;
    int m_stepsOnWindow = 0;
    int m_lastWindow = 0;
    int m_closeWindow = 0;
    int m_closeAfter = 0;
    int m_limitWindow = 0;
    QString m_action;
    QString m_failure;
    // What each window was made of when it first appeared: it must never be another.
    struct Seen {
        const QWidget *window;
        const QLabel *label2;
        std::array<const QRadioButton *, 3> options;
    };
    std::array<std::optional<Seen>, SessionModel::ResultWindow> m_seen;
    SessionModel m_model;
    TestRun m_run;
};
