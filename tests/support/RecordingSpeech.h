#pragma once
// A speech engine that records every call, made by the engine factory while
// this lives.
#include "platform/SpeechEngine.h"

#include <QStringList>
#include <memory>

class RecordingSpeech {
public:
    struct Log {
        QStringList calls;  // "SpeakText <text>", "CancelSpeech", "GetEngineStatus", "ShowSettingsDialog <title>"
        QWidget* dialogOwner = nullptr;
        QStringList routeFolders;                                      // what setRouteFolder was given, in order
        speech::EngineStatus status = speech::EngineStatus::Speaking;  // what engineStatus answers
        int created = 0;
        bool creatable = true;  // false: the engine cannot be created
    };

    RecordingSpeech()
    {
        speech::setSpeechEngineFactory([log = log]() -> std::unique_ptr<speech::SpeechEngine> {
            if (!log->creatable)
                return nullptr;
            ++log->created;
            return std::make_unique<Engine>(log);
        });
    }
    ~RecordingSpeech() { speech::setSpeechEngineFactory({}); }
    RecordingSpeech(const RecordingSpeech&) = delete;
    RecordingSpeech& operator=(const RecordingSpeech&) = delete;

    // The texts given to speakText, in order.
    QStringList spoken() const
    {
        QStringList texts;
        for (const QString& call : log->calls) {
            if (call.startsWith(QStringLiteral("SpeakText ")))
                texts << call.mid(10);
        }
        return texts;
    }

    // Engines hold the log too, so one that outlives this stays harmless.
    std::shared_ptr<Log> log = std::make_shared<Log>();

private:
    class Engine : public speech::SpeechEngine {
    public:
        explicit Engine(std::shared_ptr<Log> log) : log(std::move(log)) {}
        void speakText(const QString& text) override { log->calls << QStringLiteral("SpeakText ") + text; }
        void cancelSpeech() override { log->calls << QStringLiteral("CancelSpeech"); }
        speech::EngineStatus engineStatus() override
        {
            log->calls << QStringLiteral("GetEngineStatus");
            return log->status;
        }
        void showSettingsDialog(QWidget* owner, const QString& title) override
        {
            log->calls << QStringLiteral("ShowSettingsDialog ") + title;
            log->dialogOwner = owner;
        }
        void setRouteFolder(const QString& tapeFolder) override { log->routeFolders << tapeFolder; }

    private:
        std::shared_ptr<Log> log;
    };
};
