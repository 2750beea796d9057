#pragma once

#include <QProcess>

// A process that a test starts, in a process group of its own: end() ends it together with
// whatever it has started in turn, and it is ended as well when the test's process dies first.
class ChildProcess : public QProcess
{
public:
    ChildProcess();
    ~ChildProcess() override;

    // SIGTERM to the group, SIGKILL to what is left of it after a grace; waits for the end.
    void end();
};
