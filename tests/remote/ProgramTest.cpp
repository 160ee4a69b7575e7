// The built program on the test's private session bus: one board per user
// and settings file, the --send client and a board without a bus.
#include "remote/BusNames.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The tests below start this binary as separate processes and judge it by exit code, output and
// presence on the bus.
const QString kProgram = QStringLiteral(FB_BINARY_DIR "/742");
const QString kDemo = QStringLiteral(FB_SOURCE_DIR "/data/demo");
// A socket path that does not exist, so connecting to the bus fails.
const QString kNoBus = QStringLiteral("unix:path=/nonexistent/bus");

struct ProgramRun {
    // Stays -1 when the program timed out or crashed, which differs from the exit codes 0 to 3
    // that the tests expect.
    int code = -1;
    QString out;
    QString err;
};

class Program : public ::testing::Test {
protected:
    ~Program() override
    {
        // Runs even when an assertion left the test early. The wait lets the bus name go before
        // the next test, and since members are destroyed after this body, the settings folder
        // outlives the boards using it.
        for (QProcess* board : boards_) {
            board->kill();
            board->waitForFinished();
            delete board;
        }
    }

    // The board's environment: offscreen, silent and a settings folder of
    // the test's own.
    QProcessEnvironment environment(const QString& busAddress = {}) const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        // Programs started by one test share this folder. That makes a second start count as the
        // same user and settings file as the first.
        e.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
        // With no address given, the program inherits the bus of the test itself.
        if (!busAddress.isEmpty())
            e.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        return e;
    }

    ProgramRun run(const QStringList& arguments, const QString& busAddress = {})
    {
        QProcess process;
        process.setProcessEnvironment(environment(busAddress));
        process.start(kProgram, arguments);
        ProgramRun result;
        // Up to a minute for the program to end by itself; after that it is killed and the result
        // keeps its -1 and empty texts.
        if (!process.waitForFinished(60'000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    QProcess& startBoard(const QStringList& arguments, const QString& busAddress = {})
    {
        auto* board = new QProcess;
        // Stored before the start, so the destructor cleans up whatever happens next. The fixture
        // owns the process and the caller gets a reference to use, not to delete.
        boards_.push_back(board);
        board->setProcessEnvironment(environment(busAddress));
        board->start(kProgram, arguments);
        // Started means that the process exists, not that the board is on the bus yet, so tests go
        // on to wait for its state or its name.
        EXPECT_TRUE(board->waitForStarted());
        return *board;
    }

    // Asks the board's state until it holds every line wanted (a route
    // set takes its lamp test's three seconds); the last state read.
    QString waitForState(const QStringList& lines)
    {
        QElapsedTimer waited;
        waited.start();
        QString state;
        while (waited.elapsed() < 60'000) {
            // Each poll is a client process of its own. While no board answers yet, the output
            // lacks the wanted lines and the loop goes on.
            state = run({QStringLiteral("--send"), QStringLiteral("state")}).out;
            // The newline ends the value, so stop=1 does not match a board at stop=12.
            if (std::all_of(lines.begin(), lines.end(), [&](const QString& l) { return state.contains(l + u'\n'); }))
                return state;
            QTest::qWait(200);
        }
        // Running out of time is no failure here; callers that care check the returned text.
        return state;
    }

    static bool onBus(const QString& baseName)
    {
        // Asks the bus itself, without starting a client.
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(remote::serviceName(baseName)).value();
    }

    QTemporaryDir config_;
    std::vector<QProcess*> boards_;
};

}  // namespace

TEST_F(Program, ASecondStartHandsItsRouteToTheFirstAndExits)
{
    QProcess& first =
        startBoard({QStringLiteral("--fare-dir"), kDemo, QStringLiteral("--route"), QStringLiteral("12")});
    // The first board has to own the name and show its route before the second start, or the later
    // checks would not tell whose route is shown.
    waitForState({QStringLiteral("route=12"), QStringLiteral("stop=1")});

    // No --fare-dir is given here: the route is found because the first board, which has the demo
    // folder, carries it out.
    const ProgramRun second =
        run({QStringLiteral("--route"), QStringLiteral("12"), QStringLiteral("--section"), QStringLiteral("3")});
    EXPECT_EQ(second.code, 0) << second.err.toStdString();
    const QString state = waitForState({QStringLiteral("section=3"), QStringLiteral("stop=3")});
    EXPECT_TRUE(state.contains(QStringLiteral("stopName=柚子木\n"))) << state.toStdString();
    // The first board took over the route and was not replaced by the second.
    EXPECT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();

    // The client: done, refused with the board's text, not understood. The
    // demo's names scroll: the step is answered before its scroll.
    const ProgramRun step = run({QStringLiteral("--send"), QStringLiteral("step-forward")});
    EXPECT_EQ(step.code, 0) << step.err.toStdString();
    EXPECT_TRUE(waitForState({QStringLiteral("stop=4")}).contains(QStringLiteral("stop=4")));
    // Five digits are a well-formed route, so this refusal comes from the board finding no data
    // for it.
    const ProgramRun refused = run({QStringLiteral("--send"), QStringLiteral("route"), QStringLiteral("99999")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, QStringLiteral("指定した系統のデータがありません...\n"));
    EXPECT_EQ(run({QStringLiteral("--send"), QStringLiteral("backlight"), QStringLiteral("on9")}).code, 1);
    const ProgramRun unknown = run({QStringLiteral("--send"), QStringLiteral("fly")});
    // Code 2 marks a command the client does not know, as opposed to 1 for a known one that the
    // board refused.
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(unknown.err, QStringLiteral("不明なコマンドです: fly\n"));
}

TEST_F(Program, NewInstanceStartsBesideTheFirstUnderAnotherName)
{
    startBoard({});
    // Any answered state will do: it shows that the first board holds the plain name before the
    // second one starts.
    waitForState({QStringLiteral("runGoing=false")});
    QProcess& other = startBoard({QStringLiteral("--new-instance")});
    QElapsedTimer waited;
    waited.start();
    // The name appears some time after the process has started, so it is polled for up to a
    // minute.
    while (!onBus(QStringLiteral("742-2")) && waited.elapsed() < 60'000)
        QTest::qWait(100);
    EXPECT_TRUE(onBus(QStringLiteral("742-2")));
    EXPECT_EQ(other.state(), QProcess::Running);
}

TEST_F(Program, SendWithNoBoardGivesThree)
{
    const ProgramRun none = run({QStringLiteral("--send"), QStringLiteral("state")});
    EXPECT_EQ(none.code, 3);
    EXPECT_EQ(none.err, QStringLiteral("動いている表示器がありません（org.rumitora.Board742）\n"));
    // A bus that cannot be reached gives the same code as a bus without a board.
    const ProgramRun noBus = run({QStringLiteral("--send"), QStringLiteral("step-forward")}, kNoBus);
    EXPECT_EQ(noBus.code, 3);
}

TEST_F(Program, WithoutASessionBusTheBoardStartsAsBefore)
{
    QProcess& board = startBoard({}, kNoBus);
    // waitForFinished returning false is the success here: after five seconds the board has not
    // ended over the missing bus.
    EXPECT_FALSE(board.waitForFinished(5000)) << board.readAllStandardError().toStdString();
    EXPECT_EQ(board.state(), QProcess::Running);
}
