#pragma once
// Answers message boxes by script and records every box shown.
#include "platform/MessageBox.h"

#include <QList>

class ScriptedMsgBox {
public:
    explicit ScriptedMsgBox(int answer = msgbox::OK) : answer(answer)
    {
        setMessageBoxHandler([this](const MessageBoxCall& call) {
            calls.append(call);
            return this->answer;
        });
    }
    ~ScriptedMsgBox() { setMessageBoxHandler(nullptr); }

    int answer;
    QList<MessageBoxCall> calls;
};
