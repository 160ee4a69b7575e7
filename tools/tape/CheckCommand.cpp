/*
 * Checks one broadcast data file line by line and turns the outcome into an exit status. The
 * readings are opened first, so a missing dictionary ends the command before the file is read. The
 * file is then split into lines, and each is parsed and printed with its reading, or reported as a
 * fault and counted. Wrong arguments leave as a UsageError, which is not caught here.
 */
#include "tools/tape/CheckCommand.h"

#include "platform/Readings.h"
#include "platform/VbError.h"
#include "sound/TapeFile.h"
#include "tools/tape/LineReading.h"
#include "tools/tape/TapeCommands.h"
#include "tools/tape/TapeOutput.h"

#include <QFileInfo>

namespace {

QString faultText(const QString& file, const tape::TapeFault& fault)
{
    QString place = file;
    if (fault.line() > 0)
        place += QStringLiteral(": line ") + QString::number(fault.line());
    // Fields count from 1 and the name table from 0, so field 2 takes kFieldNames[1]; a field of 0
    // leaves this part out.
    if (fault.field() > 0)
        place +=
            QStringLiteral(", field %1 (%2)").arg(QString::number(fault.field()), tape::kFieldNames[fault.field() - 1]);
    return place + QStringLiteral(": ") + fault.reason() + QStringLiteral(" (error ") +
           QString::number(fault.number()) + QStringLiteral(")\n");
}

QString lineText(int number, const tape::TapeLine& line, const LineReading& reading)
{
    return QStringLiteral("%1: step %2, sound %3: ")
               .arg(QString::number(number), QString::number(line.stepFlag), QString::number(line.soundFlag)) +
           reading.of(line.text) + u'\n';
}

QString refusal(const QString& file, int faults)
{
    return file + QStringLiteral(": ") + QString::number(faults) +
           QStringLiteral(" faulty line(s); the board does not load this tape\n");
}

}  // namespace

int runCheck(const QStringList& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 1 || args.front().isEmpty())
        throw UsageError{QStringLiteral("check takes one broadcast data file, got ") + QString::number(args.size())};
    const QString& file = args.front();
    // The readings the board applies to this tape: the user's and its folder's.
    const std::unique_ptr<LineReading> reading =
        LineReading::open(speech::readingsFilesFor(QFileInfo(file).absolutePath()));
    if (!reading) {
        print(err, kNoDictionary);
        return tapeexit::Invalid;
    }
    print(err, problemLines(*reading));
    try {
        const QByteArray data = tape::readTapeFile(file);
        const QList<QByteArrayView> lines = tape::tapeLines(data);
        if (lines.isEmpty()) {
            print(err, file + QStringLiteral(": no lines; the board does not load an empty tape (error %1)\n")
                                  .arg(vberr::SubscriptOutOfRange));
            return tapeexit::Invalid;
        }
        int faults = 0;
        for (int number = 1; number <= lines.size(); ++number) {
            try {
                // A fault from the parser is thrown before print runs, so a faulty line puts
                // nothing on out. The inner catch keeps the loop going to the lines after it.
                print(out, lineText(number, tape::parseTapeLine(lines[number - 1]), *reading));
            } catch (const tape::TapeFault& fault) {
                ++faults;
                // The parser is given a single line and not its position, so the fault is built
                // again with the number counted here.
                print(err, faultText(file, tape::TapeFault(fault.number(), fault.field(), fault.reason(), number)));
            }
        }
        if (faults > 0)
            print(err, refusal(file, faults));
        return faults > 0 ? tapeexit::Invalid : tapeexit::Ok;
    } catch (const tape::TapeFault& fault) {
        // Faults raised while the file is read or split arrive here; they end the check, as there
        // are no lines to go through.
        print(err, faultText(file, fault));
        return tapeexit::Invalid;
    }
}
