#pragma once
// Answers message boxes by script and records every box shown.
#include "platform/MsgBox.h"

#include <QList>

class ScriptedMsgBox {
public:
    explicit ScriptedMsgBox(int answer = msgbox::OK) : answer(answer)
    {
        setMsgBoxHandler([this](const MsgBoxCall& call) {
            calls.append(call);
            return this->answer;
        });
    }
    ~ScriptedMsgBox() { setMsgBoxHandler(nullptr); }

    int answer;
    QList<MsgBoxCall> calls;
};
