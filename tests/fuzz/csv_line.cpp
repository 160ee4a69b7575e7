// hy3's CSV line splitter over any line, and its quoting against it: any
// fields, each quoted as the writer quotes it and joined by commas, split
// back into the same fields.
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"
#include "tools/hy3/Csv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const bool asUnits = input.flag();
    const QByteArray rest = input.rest();
    const QString line = asUnits ? FuzzInput::utf16Units(rest) : QString::fromUtf8(rest);

    const csv::SplitLine split = csv::splitLine(line);
    FUZZ_CHECK(split.error.isEmpty() == (split.errorField == 0));
    FUZZ_CHECK(!split.fields.isEmpty() || !split.error.isEmpty());
    FUZZ_CHECK(split.fields.size() <= line.count(u',') + 1);

    // The same text taken as fields: cut at every 0x1F unit.
    const QStringList fields = line.split(QChar(0x1F));
    QStringList quoted;
    for (const QString& field : fields)
        quoted.append(csv::quote(field));
    const csv::SplitLine back = csv::splitLine(quoted.join(u','));
    FUZZ_CHECK(back.error.isEmpty(), back.error);
    FUZZ_CHECK(back.fields == fields, quoted.join(u','));
    return 0;
}
