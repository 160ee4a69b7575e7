/*
 * Makes one blocking call to a running board and turns what comes back into an exit code and text.
 * callBoard first asks the bus whether the name is registered, then sends the call, and replyText
 * flattens the first value of the answer.
 */
#include "remote/BusCall.h"

#include "remote/BusNames.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

namespace remote {
namespace {

// QVariant has no text form for a list of several strings, so they are joined: "170" and "180"
// give "170,180".
QString valueText(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QStringList>())
        return value.toStringList().join(u',');
    if (value.metaType() == QMetaType::fromType<bool>())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

// A reply's value as text; a map (a{sv}) as sorted "key=value" lines.
QString replyText(const QDBusMessage& reply)
{
    if (reply.arguments().isEmpty())
        return {};
    const QVariant first = reply.arguments().first();
    if (first.canConvert<QDBusArgument>()) {
        QVariantMap map;
        // A map arrives still packed in a QDBusArgument and has to be streamed out; QVariantMap
        // keeps its keys in order, which sorts the lines.
        first.value<QDBusArgument>() >> map;
        QString text;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            text += it.key() + u'=' + valueText(it.value()) + u'\n';
        return text;
    }
    return valueText(first) + u'\n';
}

}  // namespace

CallOutcome callBoard(const QString& baseName, const QString& method, const QVariantList& arguments)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = serviceName(baseName);
    if (!bus.isConnected())
        return {kExitNoBoard, QStringLiteral("セッションバスがありません")};
    if (!bus.interface()->isServiceRegistered(service).value())
        return {kExitNoBoard, QStringLiteral("動いている表示器がありません（%1）").arg(service)};
    QDBusMessage call = QDBusMessage::createMethodCall(service, kObjectPath, kInterface, method);
    call.setArguments(arguments);
    // A route set holds the board for its lamp test: a few seconds.
    constexpr int kTimeoutMs = 30'000;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // The board may leave the bus between the check above and the call; that too counts as no
        // board, while other errors, a timeout among them, give kExitRefused.
        const bool gone = reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown");
        return {gone ? kExitNoBoard : kExitRefused, reply.errorMessage()};
    }
    return {0, replyText(reply)};
}

}  // namespace remote
