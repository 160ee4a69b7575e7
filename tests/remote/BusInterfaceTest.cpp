// The control interface on a private session bus: each method leaves the
// board as its button does, refusals come back as errors with the text the
// button's box would show (and no box), and every stop shown is signalled.
#include "remote/BoardControl.h"
#include "remote/BusNames.h"
#include "tests/remote/RunFixture.h"

#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

namespace {

// Receives StopChanged from the bus and keeps what arrived. It is a QObject with a slot because
// QtDBus connects a signal to a receiver by the slot's signature, which is looked up at run time.
class StopSignals : public QObject {
    Q_OBJECT
public:
    QStringList seen;

public slots:
    // The parameter types must stay equal to those in the SLOT() text of the connecting test; a
    // mismatch is found when the connection is made, not by the compiler.
    void stopChanged(const QString& route, int stop, const QString& name)
    {
        // One text per signal, such as 12/2/停留所2, so a single list comparison checks the values,
        // the order and the number of signals.
        seen << QStringLiteral("%1/%2/%3").arg(route).arg(stop).arg(name);
    }
};

// Puts the board and its caller into one process. The board answers under the service name on the
// session bus, while call() reaches it through a second connection. A test drives the board by bus
// call or by button and compares the results as snapshot() text.
class BusInterfaceTest : public RunFixture {
protected:
    BusInterfaceTest()
    {
        // RunFixture has already installed the remote part without a bus. Here the name is
        // registered first, since the next call passes Claim::Claimed.
        QDBusConnection::sessionBus().interface()->registerService(remote::serviceName(QStringLiteral("742")));
        // The handler's return value is the refusal: an empty text accepts the command line, and a
        // text comes back to the caller as the error message.
        remote::installRemote(controlPanel(), remote::Claim::Claimed, [this](const QStringList& arguments) {
            handedOver << arguments;
            return arguments.contains(QStringLiteral("--bad")) ? QStringLiteral("受け取れません") : QString();
        });
        // The panel's own menu entries once, not twice.
        writeFiveStopRoute();
    }
    ~BusInterfaceTest() override
    {
        // Ends the named connection, so the next case opens a new one without the signal
        // subscriptions of this one.
        QDBusConnection::disconnectFromBus(kClient);
        // Free for the programs that later tests start.
        QDBusConnection::sessionBus().interface()->unregisterService(remote::serviceName(QStringLiteral("742")));
    }

    // A call from another connection, as another program makes it; the
    // board's events run meanwhile. Returns the error's message, or "".
    QString call(const QString& method, const QVariantList& arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(remote::serviceName(QStringLiteral("742")),
                                                              remote::kObjectPath, remote::kInterface, method);
        message.setArguments(arguments);
        // The board lives in this same thread. BlockWithGui keeps its events running while
        // waiting; a plain blocking call would hold up the very code that has to answer, until the
        // ten seconds were over.
        const QDBusMessage reply = client().call(message, QDBus::BlockWithGui, 10'000);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            // A refusal must carry the board's own error name. An unknown method or a timeout has
            // another name and fails here, instead of passing for a refusal.
            EXPECT_EQ(reply.errorName(), remote::kRefusedError) << reply.errorMessage().toStdString();
            return reply.errorMessage();
        }
        // The values of a good reply are dropped, so a test that needs them sends its message
        // itself, as the GetState one does.
        return {};
    }

    // connectToBus returns the open connection of that name if there is one, so repeated calls
    // share it. It is separate from sessionBus(), which the board uses.
    QDBusConnection client() { return QDBusConnection::connectToBus(QDBusConnection::SessionBus, kClient); }

    // The board as a person sees it.
    std::string snapshot()
    {
        // Joins the reported state with two things read from the panel's switches, the backlight
        // and the late-night fares. As one text, two boards compare in a single step and a failure
        // prints both in full.
        const remote::BoardState s = remote::boardState();
        ControlPanel& panel = controlPanel();
        // Stays -1 when no backlight switch is on.
        int backlight = -1;
        for (size_t i = 0; i < panel.backlightSwitches.size(); ++i)
            if (panel.backlightSwitches[i]->isChecked())
                backlight = int(i);
        return QStringLiteral("route %1 section %2 stop %3 %4 cleared %5 run %6 backlight %7 night %8 fares %9")
            .arg(s.route)
            .arg(s.section)
            .arg(s.stop)
            .arg(s.stopName)
            .arg(s.displayCleared)
            .arg(s.runGoing)
            .arg(backlight)
            .arg(panel.lateNightSwitch->isChecked())
            .arg(s.fares.join(u','))
            .toStdString();
    }

    // Every case starts on route 12 from section 2 with the switches off.
    void prepare()
    {
        // The order matters: the run is ended before its board changes under it, and the display
        // clear is undone before setRoute, because a route cannot be set while the display is
        // cleared.
        timetableRun().stop();
        controlPanel().displayClearSwitch->setChecked(false);
        controlPanel().backlightSwitches[0]->setChecked(true);
        controlPanel().lateNightSwitch->setChecked(false);
        setRoute(QStringLiteral("12"), QStringLiteral("2"));
        // As a loaded tape leaves them (this route has none).
        controlPanel().tapeGroup->setEnabled(true);
        // click() does nothing on a disabled button, so without these lines the tape rows would
        // press in vain.
        controlPanel().tapeForwardButton->setEnabled(true);
        controlPanel().tapeBackButton->setEnabled(true);
        controlPanel().tapeStopButton->setEnabled(true);
    }

    QAction* menuEntry(const char* text)
    {
        // The menu is kept in a member because its actions belong to it and must outlive this
        // function. The next call destroys the menu and with it the action returned before.
        menu_ = std::make_unique<QMenu>();
        return runEntry(*menu_, QString::fromUtf8(text));
    }

    static inline const QString kClient = QStringLiteral("test client");
    // The command lines given to the handler, in order of arrival, including those it refused.
    QList<QStringList> handedOver;
    std::unique_ptr<QMenu> menu_;
};

}  // namespace

TEST_F(BusInterfaceTest, EachMethodLeavesTheBoardAsItsButtonDoes)
{
    ControlPanel& panel = controlPanel();
    // Gives a row a run in progress, which the snapshot shows, so that ending it counts as a
    // change.
    const auto startRun = [&] { timetableRun().start(60); };
    // Each row pairs a method with the press it stands for. The optional before step brings the
    // board into a state where the press has an effect, such as a cleared display for
    // RestoreDisplay.
    const struct {
        const char* method;
        QVariantList arguments;
        std::function<void()> before;
        std::function<void()> press;
    } cases[] = {
        {"SetRoute",
         {QStringLiteral("12"), QStringLiteral("3")},
         {},
         [&] {
             // Types what the arguments say: the route key and 1, 2, then the section key and 3,
             // and at last the set button, which applies both.
             panel.routeKey->click();
             panel.digitKeys[1]->click();
             panel.digitKeys[2]->click();
             panel.sectionKey->click();
             panel.digitKeys[3]->click();
             panel.keypadRouteSetButton->click();
         }},
        {"StepForward", {}, {}, [&] { panel.stepForwardButton->click(); }},
        {"StepBack", {}, {}, [&] { panel.stepBackButton->click(); }},
        {"ClearDisplay", {}, {}, [&] { panel.displayClearSwitch->click(); }},
        {"RestoreDisplay",
         {},
         [&] { panel.displayClearSwitch->setChecked(true); },
         [&] { panel.displayClearSwitch->click(); }},
        {"TapeForward", {}, startRun, [&] { panel.tapeForwardButton->click(); }},
        {"TapeBack", {}, startRun, [&] { panel.tapeBackButton->click(); }},
        {"TapeStop", {}, startRun, [&] { panel.tapeStopButton->click(); }},
        {"SetBacklight", {QStringLiteral("on2")}, {}, [&] { panel.backlightSwitches[2]->click(); }},
        {"SetLateNightFares", {true}, {}, [&] { panel.lateNightSwitch->click(); }},
        {"StartRun", {60}, {}, [&] { menuEntry("60倍速で開始")->trigger(); }},
        {"StopRun", {}, startRun, [&] { menuEntry("自動運行を終了")->trigger(); }},
    };
    // Each row runs twice from the same start, first by button and then over the bus, and the two
    // snapshots must agree.
    for (const auto& c : cases) {
        prepare();
        // Most rows leave this empty, and calling an empty std::function throws.
        if (c.before)
            c.before();
        // Kept to prove that the press did something. Without it, a button and a method that both
        // do nothing would agree and pass.
        const std::string start = snapshot();
        c.press();
        const std::string byButton = snapshot();

        prepare();
        if (c.before)
            c.before();
        EXPECT_EQ(call(QString::fromUtf8(c.method), c.arguments), QString()) << c.method;
        EXPECT_EQ(snapshot(), byButton) << c.method;
        EXPECT_NE(byButton, start) << c.method << " changed nothing";
    }
    EXPECT_TRUE(boxes.calls.isEmpty());
}

TEST_F(BusInterfaceTest, RefusalsAreErrorsWithTheBoxesTextAndChangeNothing)
{
    // No route has been set in this test yet, which is why the step is refused.
    EXPECT_EQ(call(QStringLiteral("StepForward")), QStringLiteral("系統が設定されていないか、表示消去中です"));
    setRoute(QStringLiteral("12"), QStringLiteral("2"));
    // Taken once for all rows, as no refusal may alter the board.
    const std::string before = snapshot();
    // The values lie just past the limits: six digits where five are allowed, sections 0 and 301
    // around 1 to 300, and on3 after on2. TapeForward is refused because prepare() is not used
    // here, so the tape buttons are not forced on.
    const struct {
        const char* method;
        QVariantList arguments;
        const char* refusal;
    } cases[] = {
        {"SetRoute", {QStringLiteral("123456"), QString()}, "系統は数字 1～5 桁です: 123456"},
        {"SetRoute", {QStringLiteral("1x"), QString()}, "系統は数字 1～5 桁です: 1x"},
        {"SetRoute", {QStringLiteral("12"), QStringLiteral("301")}, "区間は 1～300 です: 301"},
        {"SetRoute", {QStringLiteral("12"), QStringLiteral("0")}, "区間は 1～300 です: 0"},
        {"SetBacklight", {QStringLiteral("on3")}, "バックライトは off、on1、on2 のどれかです: on3"},
        {"StartRun", {3}, "自動運行の速さは 1、2、5、10、30、60 倍のどれかです: 3"},
        {"PauseRun", {}, "動いている自動運行がありません"},
        {"ResumeRun", {}, "一時停止中の自動運行がありません"},
        {"StopRun", {}, "自動運行は動いていません"},
        {"TapeForward", {}, "放送データがないか、音声合成が使えないか、表示消去中です"},
        {"OpenCommandLine", {QStringList{QStringLiteral("742"), QStringLiteral("--bad")}}, "受け取れません"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call(QString::fromUtf8(c.method), c.arguments), QString::fromUtf8(c.refusal)) << c.method;
        EXPECT_EQ(snapshot(), before) << c.method;
    }
    // The board's own refusals of a route set keep the table and the stop
    // (the route and section typed are kept as the button keeps them).
    EXPECT_EQ(call(QStringLiteral("SetRoute"), {QStringLiteral("99"), QString()}),
              QStringLiteral("指定した系統のデータがありません..."));
    // Section 9 is within 1 to 300 but beyond the five stops of this route, so the refusal comes
    // from the loaded data and not from the check of the argument's range.
    EXPECT_EQ(call(QStringLiteral("SetRoute"), {QStringLiteral("12"), QStringLiteral("9")}),
              QStringLiteral("指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい."));
    EXPECT_EQ(position().currentStop(), 2);
    EXPECT_EQ(cell(2), QStringLiteral("202"));
    EXPECT_TRUE(boxes.calls.isEmpty()) << "no box was shown";

    // While the display is cleared the keys are out of use.
    controlPanel().displayClearSwitch->setChecked(true);
    // The same route was accepted earlier in this test, so the cleared display alone causes the
    // refusal.
    EXPECT_EQ(call(QStringLiteral("SetRoute"), {QStringLiteral("12"), QString()}),
              QStringLiteral("表示消去中は系統を設定できません"));
    EXPECT_EQ(call(QStringLiteral("StepBack")), QStringLiteral("系統が設定されていないか、表示消去中です"));
}

TEST_F(BusInterfaceTest, StateAndStopChangesAreRead)
{
    StopSignals stops;
    // Subscribed before the first route set, so that its signal is not missed.
    ASSERT_TRUE(client().connect(remote::serviceName(QStringLiteral("742")), remote::kObjectPath, remote::kInterface,
                                 QStringLiteral("StopChanged"), &stops, SLOT(stopChanged(QString, int, QString))));
    EXPECT_EQ(call(QStringLiteral("SetRoute"), {QStringLiteral("12"), QStringLiteral("2")}), QString());
    controlPanel().stepForwardButton->click();  // a person's press is signalled too
    EXPECT_EQ(call(QStringLiteral("StepBack")), QString());
    // Signals arrive through the event loop, possibly after the call that caused them has
    // returned. Waits up to 100 times 10 ms and stops early once three are in.
    for (int i = 0; i < 100 && stops.seen.size() < 3; ++i)
        QTest::qWait(10);
    EXPECT_EQ(stops.seen, QStringList({QStringLiteral("12/2/停留所2"), QStringLiteral("12/3/停留所3"),
                                       QStringLiteral("12/2/停留所2")}));

    QDBusMessage message =
        QDBusMessage::createMethodCall(remote::serviceName(QStringLiteral("742")), remote::kObjectPath,
                                       remote::kInterface, QStringLiteral("GetState"));
    const QDBusMessage reply = client().call(message, QDBus::BlockWithGui);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    QVariantMap state;
    // A map inside a D-Bus reply reaches Qt as a QDBusArgument and has to be unpacked with >>.
    reply.arguments().first().value<QDBusArgument>() >> state;
    EXPECT_EQ(state.value(QStringLiteral("route")).toString(), QStringLiteral("12"));
    EXPECT_EQ(state.value(QStringLiteral("section")).toInt(), 2);
    EXPECT_EQ(state.value(QStringLiteral("stop")).toInt(), 2);
    EXPECT_EQ(state.value(QStringLiteral("stopName")).toString(), QStringLiteral("停留所2"));
    const QStringList fares = state.value(QStringLiteral("fares")).toStringList();
    // The list has the length of the whole fare table, although the route has five stops. Checked
    // first because the next lines index into it.
    ASSERT_EQ(fares.size(), kFareCells);
    EXPECT_EQ(fares[0], QString()) << "before the starting section";
    // Indexes start at 0, so this is the fare at stop 2, where the trip begins.
    EXPECT_EQ(fares[1], QStringLiteral("202"));
    EXPECT_FALSE(state.value(QStringLiteral("runGoing")).toBool());
}

TEST_F(BusInterfaceTest, ACommandLineHandedOverReachesTheHandler)
{
    const QStringList line = {QStringLiteral("742"), QStringLiteral("--route"), QStringLiteral("12")};
    // The braces around line make it a single argument holding a list of strings, not three string
    // arguments.
    EXPECT_EQ(call(QStringLiteral("OpenCommandLine"), {line}), QString());
    EXPECT_EQ(handedOver, QList<QStringList>{line});
}

#include "BusInterfaceTest.moc"
