// The hy3 commands over any fare table file: check, dump and dump --csv
// finish with a status of their contract, and a CSV that dump --csv gives
// for a table the board accepts builds the very file it came from (its
// records, up to the last one).
#include "core/FareTableFile.h"
#include "support/FuzzCheck.h"
#include "support/FuzzEnvironment.h"
#include "tests/hy3/Hy3Run.h"

#include <QFile>
#include <QtEndian>

namespace {

Hy3Run hy3(const QStringList& args)
{
    const Hy3Run run = runTool(args);
    FUZZ_CHECK(run.code == hy3exit::Ok || run.code == hy3exit::Invalid, run.err);
    return run;
}

// The bytes hy3 build writes for the records of a table file: its count
// and records, without what follows the last one.
QByteArray recordBytes(const QByteArray& file)
{
    const int count = qFromLittleEndian<qint16>(file.constData());
    const fare::ParsedRecords parsed =
        fare::parseStopRecords(QByteArrayView(file).sliced(fare::kCountBytes), fare::kCountBytes, count);
    return file.left(parsed.end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString table = fuzzenv::writeScratchFile(QStringLiteral("in.hy3"), bytes);

    const Hy3Run check = hy3({QStringLiteral("check"), table});
    const Hy3Run dump = hy3({QStringLiteral("dump"), table});
    const Hy3Run csv = hy3({QStringLiteral("dump"), table, QStringLiteral("--csv")});
    FUZZ_CHECK(check.code == hy3exit::Invalid || dump.code == hy3exit::Ok);
    FUZZ_CHECK(csv.code == hy3exit::Invalid || dump.code == hy3exit::Ok);
    if (csv.code != hy3exit::Ok || check.code != hy3exit::Ok)
        return 0;

    const QString source = fuzzenv::writeScratchFile(QStringLiteral("out.csv"), csv.out.toUtf8());
    const QString built = fuzzenv::scratchDir() + QStringLiteral("/out.hy3");
    QFile::remove(built);
    const Hy3Run build = hy3({QStringLiteral("build"), source, built});
    FUZZ_CHECK(build.code == hy3exit::Ok, build.err);
    FUZZ_CHECK(fuzzenv::readFile(built) == recordBytes(bytes), QStringLiteral("the CSV builds another file"));
    return 0;
}
