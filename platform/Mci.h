#pragma once
// Our interpreter of the multimedia command strings (sendMciCommand). It
// understands the commands the sound player sends and a little more:
//
//   open <file> [type waveaudio|mpegvideo|sequencer] [alias <name>] [wait]
//   play <name> [from 0] [wait]
//   stop <name> [wait]
//   close <name>|all [wait]
//   status <name> mode|length      (reply "playing"/"stopped", or milliseconds)
//
// <file> is quoted when it contains spaces; without an alias the device is
// named by <file>. Keywords and names ignore letter case. The command is
// code page 932 text. Every open device holds one mixer channel of the
// audio back end, so devices sound together and independently.
//
// The answer is 0 or one of the error numbers below. Differences from the
// platform's own interpreter: a type is required (it is not guessed from
// the file's extension), the file's content decides how it is decoded,
// "play" without "from" starts from the beginning (no position is kept
// across a stop) and "from" accepts only 0.
#include "platform/AudioBackend.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>

namespace mci {

// The platform's numbers for these errors.
enum Error : int32_t {
    NoError = 0,
    UnrecognizedKeyword = 259,    // MCIERR_UNRECOGNIZED_KEYWORD
    UnrecognizedCommand = 261,    // MCIERR_UNRECOGNIZED_COMMAND
    HardwareError = 262,          // MCIERR_HARDWARE: no audio device at all
    InvalidDeviceName = 263,      // MCIERR_INVALID_DEVICE_NAME: unknown alias or type
    OutOfMemory = 264,            // MCIERR_OUT_OF_MEMORY: every channel in use
    MissingCommandString = 267,   // MCIERR_MISSING_COMMAND_STRING
    ParamOverflow = 268,          // MCIERR_PARAM_OVERFLOW: reply buffer too small
    MissingStringArgument = 269,  // MCIERR_MISSING_STRING_ARGUMENT: "type"/"alias" without a value
    BadInteger = 270,             // MCIERR_BAD_INTEGER
    MissingParameter = 273,       // MCIERR_MISSING_PARAMETER
    UnsupportedFunction = 274,    // MCIERR_UNSUPPORTED_FUNCTION: "from" other than 0
    FileNotFound = 275,           // MCIERR_FILE_NOT_FOUND
    DeviceTypeRequired = 287,     // MCIERR_DEVICE_TYPE_REQUIRED
    DuplicateAlias = 289,         // MCIERR_DUPLICATE_ALIAS
    MissingDeviceName = 292,      // MCIERR_MISSING_DEVICE_NAME
    NoClosingQuote = 294,         // MCIERR_NO_CLOSING_QUOTE
    InvalidFile = 296,            // MCIERR_INVALID_FILE: cannot be decoded
};

class Interpreter {
public:
    explicit Interpreter(platform::AudioBackend& backend) : backend(backend) {}
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // Runs one command; a reply (from "status") goes to reply as a NUL-ended
    // string when replyLength > 0.
    int32_t send(const QByteArray& command, char* reply = nullptr, int replyLength = 0);

private:
    // Every command after its verb: the words, and the reply it gives.
    int32_t open(const QStringList& words, QString& reply);
    int32_t play(const QStringList& words, QString& reply);
    int32_t stop(const QStringList& words, QString& reply);
    int32_t close(const QStringList& words, QString& reply);
    int32_t status(const QStringList& words, QString& reply);
    int freeChannel() const;
    void closeDevice(const QString& key);

    platform::AudioBackend& backend;
    std::map<QString, int> channels;  // the channel of each open device, by case-folded name
};

// The interpreter that sendMciCommand uses, on the SDL audio back end.
Interpreter& interpreter();

// Replaces sendMciCommand's interpreter, e.g. to record the command strings;
// an empty handler restores the interpreter.
using Handler = std::function<int32_t(const QByteArray& command)>;
void setMciHandler(Handler handler);

}  // namespace mci

// Sends one command string; the callback window is not used.
int32_t sendMciCommand(const QByteArray& command, char* returnBuffer = nullptr, int returnLength = 0,
                       void* callbackWindow = nullptr);
