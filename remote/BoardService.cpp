/*
 * Asks the session bus for a board's name, exports the control interface under it and passes
 * command lines to the board that holds it. The claim has to come before installRemote, which
 * exports only when it is handed Claim::Claimed.
 */
#include "remote/BoardService.h"

#include "panel/ControlPanel.h"
#include "remote/BusNames.h"
#include "remote/TimetableRun.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace remote {

Claim claimBoardName(const QString& baseName)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Claim::NoBus;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(serviceName(baseName), QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    // An invalid reply, where the bus answered with an error, counts as Taken too.
    return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered ? Claim::Claimed
                                                                                           : Claim::Taken;
}

QString claimNewInstanceName(const QString& baseName)
{
    constexpr int kMostBoards = 99;
    for (int n = 2; n <= kMostBoards; ++n) {
        const QString name = QStringLiteral("%1-%2").arg(baseName).arg(n);
        const Claim claim = claimBoardName(name);
        // NoBus ends the search as well, so without a bus the first try, "742-2" for "742", is
        // returned unclaimed.
        if (claim != Claim::Taken)
            return name;
    }
    return QStringLiteral("%1-%2").arg(baseName).arg(kMostBoards + 1);
}

void installRemote(ControlPanel& panel, Claim claim, CommandLineHandler handover)
{
    TimetableRun& run = timetableRun();
    // Added before the claim is looked at, so a board without the name still gets its run entries.
    panel.addContextMenuEntries([&run](QMenu& menu) { run.addMenuEntries(menu); });
    if (claim != Claim::Claimed)
        return;
    // The constructor makes the panel the object's parent, which deletes it.
    auto* object = new BusInterface(panel, std::move(handover));
    QDBusConnection::sessionBus().registerObject(kObjectPath, object,
                                                 QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
}

CallOutcome handOverCommandLine(const QString& baseName, const QStringList& arguments)
{
    return callBoard(baseName, QStringLiteral("OpenCommandLine"), {arguments});
}

}  // namespace remote
