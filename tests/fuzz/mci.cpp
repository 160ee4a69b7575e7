// The multimedia command interpreter over any command strings, on a back
// end that checks how it is used: a sound is only opened on a channel that
// holds none, and played, stopped, asked about or closed only on one that
// holds one. Every answer is one of the interpreter's error numbers; a
// refused command makes no call to the back end (a refused open only the
// open that failed); a reply is always ended within its buffer; and when
// the interpreter goes, every channel is released.
#include "platform/Mci.h"
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using platform::OpenResult;

class CheckedBackend : public platform::AudioBackend {
public:
    OpenResult open(int channel, const QString& path) override
    {
        ++calls;
        FUZZ_CHECK(channel >= 0 && channel < platform::kAudioChannels);
        FUZZ_CHECK(!held.contains(channel), QStringLiteral("open on channel %1, which holds a sound").arg(channel));
        // A path's answer is fixed by the path, as a file system's would be.
        constexpr OpenResult answers[] = {OpenResult::Ok, OpenResult::Ok, OpenResult::FileNotFound,
                                          OpenResult::InvalidFile, OpenResult::NoDevice};
        const OpenResult answer = answers[qHash(path) % std::size(answers)];
        if (answer == OpenResult::Ok)
            held.insert(channel);
        return answer;
    }
    void play(int channel) override { use(channel); }
    void waitUntilFinished(int channel) override { use(channel); }
    void stop(int channel) override { use(channel); }
    void close(int channel) override
    {
        use(channel);
        held.remove(channel);
    }
    bool isPlaying(int channel) override { return use(channel), false; }
    int lengthMs(int channel) override { return use(channel), 1234; }

    QSet<int> held;
    int calls = 0;

private:
    void use(int channel)
    {
        ++calls;
        FUZZ_CHECK(held.contains(channel), QStringLiteral("channel %1 holds no sound").arg(channel));
    }
};

bool isInterpreterError(int32_t answer)
{
    static const QSet<int32_t> errors{
        mci::NoError,
        mci::UnrecognizedKeyword,
        mci::UnrecognizedCommand,
        mci::HardwareError,
        mci::InvalidDeviceName,
        mci::OutOfMemory,
        mci::MissingCommandString,
        mci::ParamOverflow,
        mci::MissingStringArgument,
        mci::BadInteger,
        mci::MissingParameter,
        mci::UnsupportedFunction,
        mci::FileNotFound,
        mci::DeviceTypeRequired,
        mci::DuplicateAlias,
        mci::MissingDeviceName,
        mci::NoClosingQuote,
        mci::InvalidFile,
    };
    return errors.contains(answer);
}

bool isOpenFailure(int32_t answer)
{
    return answer == mci::FileNotFound || answer == mci::InvalidFile || answer == mci::HardwareError;
}

void send(mci::Interpreter& interpreter, CheckedBackend& backend, const QByteArray& command, int replyLength)
{
    // Exactly the size asked for, so that AddressSanitizer catches a write past it.
    const auto reply = std::make_unique<char[]>(size_t(std::max(replyLength, 1)));
    const int callsBefore = backend.calls;
    const int32_t answer = interpreter.send(command, replyLength > 0 ? reply.get() : nullptr, replyLength);
    const QString shown = QString::fromLatin1(command.toHex(' '));
    FUZZ_CHECK(isInterpreterError(answer), QStringLiteral("%1 for %2").arg(answer).arg(shown));
    const int calls = backend.calls - callsBefore;
    if (answer != mci::NoError && answer != mci::ParamOverflow)
        FUZZ_CHECK(calls == (isOpenFailure(answer) ? 1 : 0), QStringLiteral("%1 calls for %2").arg(calls).arg(shown));
    if (answer == mci::NoError || answer == mci::ParamOverflow) {
        if (replyLength > 0)
            FUZZ_CHECK(std::memchr(reply.get(), '\0', size_t(replyLength)) != nullptr, shown);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    CheckedBackend backend;
    {
        mci::Interpreter interpreter(backend);
        // Each command: its reply buffer's size, then its text up to a line break.
        while (!input.empty()) {
            const int replyLength = input.choice(12);
            send(interpreter, backend, input.until('\n'), replyLength);
        }
    }
    FUZZ_CHECK(backend.held.isEmpty(), QStringLiteral("%1 channels left holding sounds").arg(backend.held.size()));
    return 0;
}
