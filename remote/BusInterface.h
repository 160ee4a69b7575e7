#pragma once
// The board's control interface on the session bus (org.rumitora.Board at
// /org/rumitora/Board): each method presses the panel's button through
// BoardControl and answers org.rumitora.Board.Error.Refused with the
// reason where the button would show a message box or cannot be pressed.
// A press that shows a stop is answered as soon as the stop is drawn, before
// a long name's scroll (which holds the button's handler until the next
// name). A press that comes while a route set goes on (its lamp test lets
// calls in) waits for the route set to end. StopChanged is sent at every
// stop shown, whoever pressed.
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <vector>

class ControlPanel;

namespace remote {

// What the board does with a command line handed over by a second start;
// returns the refusal, or an empty text.
using CommandLineHandler = std::function<QString(const QStringList& arguments)>;

class BusInterface : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.rumitora.Board")
public:
    BusInterface(ControlPanel& panel, CommandLineHandler handover);
    ~BusInterface() override;

public slots:
    void SetRoute(const QString& route, const QString& section);
    void StepForward();
    void StepBack();
    void ClearDisplay();
    void RestoreDisplay();
    void TapeForward();
    void TapeBack();
    void TapeStop();
    void SetBacklight(const QString& state);
    void SetLateNightFares(bool on);
    void StartRun(int speed);
    void PauseRun();
    void ResumeRun();
    void StopRun();
    // route (s), section (i), stop (i), stopName (s), fares (as),
    // displayCleared (b), runGoing (b), runPaused (b).
    QVariantMap GetState();
    // A second start's command line, its program name first.
    void OpenCommandLine(const QStringList& arguments);

signals:
    void StopChanged(const QString& route, int stop, const QString& stopName);

private:
    using Press = std::function<QString()>;
    // Runs a press for the call in progress, or keeps it for the end of
    // the route set that goes on.
    void press(const Press& pressing);
    // Runs a press for a call and answers it with the refusal, unless the
    // stop it showed answered it already.
    void pressFor(const QDBusMessage& call, const Press& pressing);
    void answer(const QString& refusal);
    void stopShown();
    void routeSetEnded();
    void runWaitingPresses();

    struct WaitingPress {
        QDBusMessage call;
        Press pressing;
    };

    CommandLineHandler handover_;
    std::vector<QDBusMessage> pending_;  // calls whose press goes on, innermost last
    bool routeSetting_ = false;
    std::vector<WaitingPress> waiting_;  // calls that came during a route set
};

}  // namespace remote
