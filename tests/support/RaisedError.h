#pragma once
// The run-time error that an action raises, for tests that check a
// failure's number and description.
#include "platform/VbError.h"

#include <functional>

// The VbError that action raises; number 0 when it raises none.
inline VbError raisedError(const std::function<void()>& action)
{
    try {
        action();
    } catch (const VbError& e) {
        return e;
    }
    return VbError(0, QStringLiteral("no error"));
}
