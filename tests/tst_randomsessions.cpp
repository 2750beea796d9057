#include "randomsession.h"

#include <QElapsedTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// Whole sessions of the real program, each driven by random clicks and keys from its own seed and
// held against the model after every step. A run takes SessionsPerRun consecutive seeds from a new
// starting seed, or from RANDOM_SESSIONS_FROM; RANDOM_SESSION_SEED runs the one session of that
// seed and tells each of its steps. CTest starts several runs side by side.

namespace {

// One of them takes a window past the WrongCount limit.
constexpr int SessionsPerRun = int(RandomSession::LimitSeedStep);
constexpr int MostFailuresTold = 10;

// The seed of the session under way, written out should the process die during it.
char s_dyingNote[80];
const std::array<int, 5> FatalSignals { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT };
std::array<struct sigaction, 5> s_previousActions;

void tellSeedAndDie(int signal)
{
    const ssize_t written = write(STDERR_FILENO, s_dyingNote, std::strlen(s_dyingNote));
    (void)written;
    for (std::size_t i = 0; i < FatalSignals.size(); ++i) {
        if (FatalSignals[i] == signal)
            sigaction(signal, &s_previousActions[i], nullptr);
    }
    raise(signal);
}

void tellSeedOnDeath()
{
    struct sigaction action {};
    action.sa_handler = tellSeedAndDie;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < FatalSignals.size(); ++i)
        sigaction(FatalSignals[i], &action, &s_previousActions[i]);
}

quint64 newStartingSeed()
{
    std::random_device device;
    return quint64(device()) << 32 | device();
}

QString profileName(RandomSession::Profile profile)
{
    switch (profile) {
    case RandomSession::Profile::Ordinary:
        return u"ordinary"_s;
    case RandomSession::Profile::LongWrongRuns:
        return u"long wrong runs"_s;
    case RandomSession::Profile::CloseThroughFrame:
        return u"closed through the frame"_s;
    case RandomSession::Profile::WrongCountLimit:
        return u"WrongCount limit"_s;
    }
    return {};
}

} // namespace

class RandomSessionsTest : public QObject
{
    Q_OBJECT

private slots:
    void sessions();
};

void RandomSessionsTest::sessions()
{
    const bool one = qEnvironmentVariableIsSet("RANDOM_SESSION_SEED");
    const quint64 first = one ? qEnvironmentVariable("RANDOM_SESSION_SEED").toULongLong()
                        : qEnvironmentVariableIsSet("RANDOM_SESSIONS_FROM")
                            ? qEnvironmentVariable("RANDOM_SESSIONS_FROM").toULongLong()
                            : newStartingSeed();
    const int count = one ? 1 : SessionsPerRun;
    qInfo().noquote() << u"Sessions of seeds %1 to %2; one again with RANDOM_SESSION_SEED=<seed>, "
                         u"the whole run with RANDOM_SESSIONS_FROM=%1"_s.arg(first).arg(first + count - 1);
    tellSeedOnDeath();

    QElapsedTimer timer;
    timer.start();
    qint64 steps = 0;
    std::map<RandomSession::Profile, int> profiles;
    QStringList failures;
    for (int i = 0; i < count && failures.size() < MostFailuresTold; ++i) {
        const quint64 seed = first + quint64(i);
        std::snprintf(s_dyingNote, sizeof s_dyingNote, "Died in the random session of seed %llu\n",
                      static_cast<unsigned long long>(seed));
        RandomSession session(seed, one);
        if (!session.run()) {
            failures.append(QString::number(seed));
            qWarning().noquote() << u"Random session of seed %1 (%2) failed at %3"_s.arg(seed).arg(
                profileName(session.profile()), session.failure());
        }
        steps += session.steps();
        ++profiles[session.profile()];
    }
    QStringList told;
    for (const auto &[profile, sessions] : profiles)
        told.append(u"%1 %2"_s.arg(sessions).arg(profileName(profile)));
    qInfo().noquote() << u"%1 sessions (%2), %3 steps in %4 s"_s.arg(count).arg(told.join(u", ")).arg(steps).arg(
        double(timer.elapsed()) / 1000, 0, 'f', 1);

    QVERIFY2(failures.isEmpty(), qPrintable(u"failing seeds: "_s + failures.join(u", ")));
    if (!one) {
        for (const RandomSession::Profile profile :
             { RandomSession::Profile::Ordinary, RandomSession::Profile::LongWrongRuns,
               RandomSession::Profile::CloseThroughFrame, RandomSession::Profile::WrongCountLimit })
            QVERIFY2(profiles[profile] > 0, qPrintable(u"no session "_s + profileName(profile)));
    }
}

QTEST_MAIN(RandomSessionsTest)
#include "tst_randomsessions.moc"
