#pragma once
// Answers message boxes by script and records every box shown.
#include "platform/MessageBox.h"

#include <QList>

class ScriptedMsgBox {
public:
    explicit ScriptedMsgBox(msgbox::Answer answer = msgbox::Answer::Ok) : answer(answer)
    {
        setMessageBoxHandler([this](const MessageBoxCall& call) {
            calls.append(call);
            return this->answer;
        });
    }
    ~ScriptedMsgBox() { setMessageBoxHandler(nullptr); }

    msgbox::Answer answer;
    QList<MessageBoxCall> calls;
};
