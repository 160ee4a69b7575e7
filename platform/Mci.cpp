/*
 * Carries out a small set of Windows MCI command strings on the channels of an audio backend.
 * sendMciCommand() passes a command to the handler if one is set, otherwise to the interpreter,
 * whose send() splits it into words and picks the method for the verb. The methods share the map
 * channels, from case-folded device name to channel number: open() adds an entry, close() removes
 * it, and the others need one to be there. Errors come back as codes, and a reply is written only
 * after a command succeeded.
 */
#include "platform/Mci.h"

#include "platform/Cp932.h"
#include "platform/SdlAudio.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace mci {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Splits at blanks; a word that starts with a double quotation mark runs to
// the next one and may hold blanks. False when a quotation is not closed.
bool splitWords(const QString& text, QStringList& words)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    for (;;) {
        while (i < n && isBlank(text[i]))
            ++i;
        if (i >= n)
            return true;
        if (text[i] == u'"') {
            // The quotation marks are dropped and the blanks kept: open "my tape.wav" gives the
            // two words open and my tape.wav. A pair with nothing in between gives an empty word.
            const qsizetype end = text.indexOf(u'"', i + 1);
            if (end < 0)
                return false;
            words << text.mid(i + 1, end - i - 1);
            i = end + 1;
        } else {
            const qsizetype start = i;
            // A quotation mark inside a word that did not start with one is an ordinary character.
            while (i < n && !isBlank(text[i]))
                ++i;
            words << text.mid(start, i - start);
        }
    }
}

// A keyword a command accepts after its device name; one that takes a value
// answers missingValue when the value is not there.
struct Keyword {
    const char* name;
    int32_t missingValue = NoError;  // NoError: the keyword takes no value
};

using Flags = std::map<QString, QString>;

int32_t readFlags(const QStringList& words, qsizetype first, std::initializer_list<Keyword> keywords, Flags& flags)
{
    for (qsizetype i = first; i < words.size(); ++i) {
        const QString word = words[i].toLower();
        const auto keyword = std::find_if(keywords.begin(), keywords.end(),
                                          [&](const Keyword& k) { return word == QLatin1String(k.name); });
        if (keyword == keywords.end())
            return UnrecognizedKeyword;
        QString value;
        if (keyword->missingValue != NoError) {
            // The next word is the value whatever it is, so "alias wait" names a device wait.
            if (++i >= words.size())
                return keyword->missingValue;
            value = words[i];
        }
        // Stored under the lower-case keyword, with the value as written. Of a repeated keyword
        // the last value counts.
        flags[word] = value;
    }
    return NoError;
}

using Channels = std::map<QString, int>;

// The channel of the open device named by words[0], and the flags after
// words[first - 1].
int32_t readDeviceCommand(const Channels& channels, const QStringList& words, qsizetype first,
                          std::initializer_list<Keyword> keywords, int& channel, Flags& flags)
{
    if (words.isEmpty())
        return MissingDeviceName;
    // open() stores the names folded in the same way, so Tape and TAPE are one device. The name is
    // checked before the keywords, and its error comes first.
    const auto found = channels.find(words[0].toCaseFolded());
    if (found == channels.end())
        return InvalidDeviceName;
    channel = found->second;
    return readFlags(words, first, keywords, flags);
}

bool isDeviceType(const QString& type)
{
    static const QStringList types{QStringLiteral("waveaudio"), QStringLiteral("mpegvideo"),
                                   QStringLiteral("sequencer")};
    return types.contains(type, Qt::CaseInsensitive);
}

int32_t openError(platform::OpenResult result)
{
    switch (result) {
    case platform::OpenResult::Ok:
        return NoError;
    case platform::OpenResult::FileNotFound:
        return FileNotFound;
    case platform::OpenResult::InvalidFile:
        return InvalidFile;
    case platform::OpenResult::NoDevice:
        return HardwareError;
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new result lacks its case.
    return InvalidFile;
}

// Every successful command writes its reply (empty for most) as a NUL-ended
// string, as the platform does; a reply that does not fit is an error.
int32_t writeReply(const QString& text, char* buffer, int length)
{
    // A caller that gives no buffer does not want the reply, and the command still succeeds.
    if (!buffer || length <= 0)
        return NoError;
    const QByteArray bytes = cp932::encode(text);
    // The NUL needs a byte too: "playing" has 7 bytes and fits from length 8 on. With less room
    // the buffer gets an empty string.
    if (bytes.size() >= length) {
        buffer[0] = '\0';
        return ParamOverflow;
    }
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(bytes.size()));
    buffer[bytes.size()] = '\0';
    return NoError;
}

// Accepted so that commands carrying these words pass; wait has an effect in play() alone.
const std::initializer_list<Keyword> kWaitOnly{{"wait"}, {"notify"}};

Handler& handler()
{
    static Handler h;
    return h;
}

}  // namespace

// Closes what the commands left open, so the backend has to outlive the interpreter.
Interpreter::~Interpreter()
{
    for (const auto& [key, channel] : channels)
        backend.close(channel);
}

int32_t Interpreter::send(const QByteArray& command, char* reply, int replyLength)
{
    using Run = int32_t (Interpreter::*)(const QStringList&, QString&);
    struct Verb {
        const char* name;
        Run run;
    };
    static constexpr Verb verbs[] = {
        {"open", &Interpreter::open},   {"play", &Interpreter::play},     {"stop", &Interpreter::stop},
        {"close", &Interpreter::close}, {"status", &Interpreter::status},
    };

    QStringList words;
    if (!splitWords(cp932::decode(command), words))
        return NoClosingQuote;
    if (words.isEmpty())
        return MissingCommandString;
    // Taken off the list, so that words[0] is the device name, or the file for open(), in the
    // methods.
    const QString verb = words.takeFirst().toLower();
    const auto found =
        std::find_if(std::begin(verbs), std::end(verbs), [&](const Verb& v) { return verb == QLatin1String(v.name); });
    if (found == std::end(verbs))
        return UnrecognizedCommand;
    QString answer;
    const int32_t result = (this->*found->run)(words, answer);
    // On an error the caller's buffer stays untouched. An empty answer needs just the NUL and fits
    // any buffer, so only status can overflow.
    return result != NoError ? result : writeReply(answer, reply, replyLength);
}

int32_t Interpreter::open(const QStringList& words, QString&)
{
    if (words.isEmpty() || words[0].isEmpty())
        return MissingDeviceName;
    Flags flags;
    if (const int32_t e = readFlags(
            words, 1, {{"type", MissingStringArgument}, {"alias", MissingStringArgument}, {"wait"}, {"notify"}}, flags))
        return e;
    const auto type = flags.find(QStringLiteral("type"));
    if (type == flags.end())
        return DeviceTypeRequired;
    if (!isDeviceType(type->second))
        return InvalidDeviceName;
    const auto alias = flags.find(QStringLiteral("alias"));
    // Without an alias the file name itself becomes the device name that later commands use.
    const QString key = (alias != flags.end() ? alias->second : words[0]).toCaseFolded();
    // Checked before the backend is asked, so the device that already has this name is not
    // disturbed.
    if (channels.contains(key))
        return DuplicateAlias;
    const int channel = freeChannel();
    if (channel < 0)
        return OutOfMemory;
    const int32_t result = openError(backend.open(channel, words[0]));
    // Recorded only after success, so a failed open leaves both the name and the channel number
    // free.
    if (result == NoError)
        channels[key] = channel;
    return result;
}

int32_t Interpreter::play(const QStringList& words, QString&)
{
    int channel = 0;
    Flags flags;
    if (const int32_t e =
            readDeviceCommand(channels, words, 1, {{"from", MissingParameter}, {"wait"}, {"notify"}}, channel, flags))
        return e;
    if (const auto from = flags.find(QStringLiteral("from")); from != flags.end()) {
        bool ok = false;
        const int position = from->second.toInt(&ok);
        if (!ok)
            return BadInteger;
        // The start is the one position supported: "from 0" plays, "from 500" is refused and "from
        // abc" is a bad integer. These checks come before play, so a refused command makes no
        // sound.
        if (position != 0)
            return UnsupportedFunction;
    }
    backend.play(channel);
    // Holds up the caller until the sound has ended; without the word the command returns at once.
    if (flags.contains(QStringLiteral("wait")))
        backend.waitUntilFinished(channel);
    return NoError;
}

int32_t Interpreter::stop(const QStringList& words, QString&)
{
    int channel = 0;
    Flags flags;
    if (const int32_t e = readDeviceCommand(channels, words, 1, kWaitOnly, channel, flags))
        return e;
    backend.stop(channel);
    return NoError;
}

int32_t Interpreter::close(const QStringList& words, QString&)
{
    Flags flags;
    // Tested before the device lookup, so "all" is taken as the whole set even if a device has
    // that alias.
    if (!words.isEmpty() && words[0].compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
        if (const int32_t e = readFlags(words, 1, kWaitOnly, flags))
            return e;
        // closeDevice() erases the entry, so begin() is a different one each time until the map is
        // empty.
        while (!channels.empty())
            closeDevice(channels.begin()->first);
        return NoError;
    }
    int channel = 0;
    if (const int32_t e = readDeviceCommand(channels, words, 1, kWaitOnly, channel, flags))
        return e;
    closeDevice(words[0].toCaseFolded());
    return NoError;
}

int32_t Interpreter::status(const QStringList& words, QString& reply)
{
    int channel = 0;
    Flags flags;
    // The keywords start at index 2 because words[1] is the item asked for. With a device name
    // alone there are none to read, and the check below reports the missing item.
    if (const int32_t e = readDeviceCommand(channels, words, 2, kWaitOnly, channel, flags))
        return e;
    if (words.size() < 2)
        return MissingParameter;
    const QString item = words[1].toLower();
    if (item == QLatin1String("mode"))
        reply = backend.isPlaying(channel) ? QStringLiteral("playing") : QStringLiteral("stopped");
    else if (item == QLatin1String("length"))
        reply = QString::number(backend.lengthMs(channel));
    else
        return UnrecognizedKeyword;
    return NoError;
}

// Gives the lowest number not in the map, so a closed channel is used again first. -1 means that
// kAudioChannels devices are open, which open() reports as OutOfMemory.
int Interpreter::freeChannel() const
{
    for (int channel = 0; channel < platform::kAudioChannels; ++channel) {
        const bool used =
            std::any_of(channels.begin(), channels.end(), [&](const auto& entry) { return entry.second == channel; });
        if (!used)
            return channel;
    }
    return -1;
}

void Interpreter::closeDevice(const QString& key)
{
    const auto found = channels.find(key);
    if (found == channels.end())
        return;
    backend.close(found->second);
    // Must stay last: "close all" passes a reference to the key inside this entry, which is gone
    // after the erase.
    channels.erase(found);
}

Interpreter& interpreter()
{
    // Made at the first call, so the audio instance is not asked for here as long as a handler
    // takes the commands.
    static Interpreter instance(platform::SdlAudio::instance());
    return instance;
}

// An empty handler gives the commands back to the interpreter.
void setMciHandler(Handler h) { handler() = std::move(h); }

}  // namespace mci

int32_t sendMciCommand(const QByteArray& command, char* returnBuffer, int returnLength, void*)
{
    // The handler gets the command alone and its result is returned unchanged; the reply buffer is
    // not passed on.
    if (mci::handler())
        return mci::handler()(command);
    return mci::interpreter().send(command, returnBuffer, returnLength);
}
