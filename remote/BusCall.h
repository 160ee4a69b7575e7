#pragma once
// A client's call of a method of a running board's interface, waiting for
// its answer.
#include <QString>
#include <QVariantList>

namespace remote {

// A call's outcome as a program's exit: 0 done, 1 refused, 3 no board (or
// no bus); text is the refusal or what was asked for.
struct CallOutcome {
    int exitCode = 0;
    QString text;
};
constexpr int kExitRefused = 1;
constexpr int kExitNoBoard = 3;

// Calls method with arguments on the board of a base name. No board (its
// name not on the bus, or no bus) gives kExitNoBoard; a refusal
// kExitRefused with its message; else 0 with the reply's first value as
// text (a map as "key=value" lines).
CallOutcome callBoard(const QString& baseName, const QString& method, const QVariantList& arguments = {});

}  // namespace remote
