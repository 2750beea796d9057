/*
 * Puts the child at the head of its own process group before its program starts, so that a signal
 * to the negated group id reaches its descendants too.
 */
#include "childprocess.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int GraceMilliseconds = 5000;

} // namespace

ChildProcess::ChildProcess()
{
    setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
}

ChildProcess::~ChildProcess()
{
    end();
}

void ChildProcess::end()
{
    if (state() == QProcess::Starting)
        waitForStarted();
    if (state() == QProcess::NotRunning)
        return;
    // Kept before the waits, since processId() gives 0 once the process has finished.
    const auto group = pid_t(processId());
    ::kill(-group, SIGTERM);
    if (!waitForFinished(GraceMilliseconds))
        ::kill(-group, SIGKILL);
    waitForFinished();
    // Whatever the leader started may outlive it in its group.
    ::kill(-group, SIGKILL);
}
