// The ticket plug-in reader over any file, with any picture beside it. A
// file is accepted whole, with no findings, or refused with findings that
// each name their place, no more than the reader reports. An accepted
// plug-in stays within the limits of the format and draws a ticket of its
// size, at every scale, for any values.
#include "companion/plugin/PluginLimits.h"
#include "companion/plugin/PluginReader.h"
#include "companion/plugin/TicketRenderer.h"
#include "support/FuzzCheck.h"
#include "support/FuzzEnvironment.h"
#include "support/FuzzInput.h"

namespace {

// The names a plug-in's pictures go by in the seeds; each gets the input's
// picture.
const char* const kPictureNames[] = {"hibari.png", "shiomi.png", "unjaku.png", "p.png"};

void checkFindings(const ticket::ReadResult& read)
{
    FUZZ_CHECK(read.ok() == read.errors.empty());
    FUZZ_CHECK(read.errors.size() <= size_t(ticket::limits::kReportedErrors));
    for (const ticket::PluginError& e : read.errors)
        FUZZ_CHECK(e.line >= 0 && e.column >= 0 && !e.message.isEmpty(), e.message);
}

struct Drawing {
    ticket::TicketValues values;
    int scale = 1;
};

Drawing drawingOf(FuzzInput& input)
{
    Drawing d;
    d.values.route = static_cast<int32_t>(input.u32() % 200000) - 1000;
    d.values.ticketNo = input.i16();
    d.values.stopNo = input.i16();
    d.values.company = input.choice(20) - 2;
    d.scale = 1 + input.choice(4);
    d.values.date = QString::fromUtf8(input.shortBytes());
    d.values.time = QString::fromUtf8(input.shortBytes());
    d.values.stopName = QString::fromUtf8(input.shortBytes());
    return d;
}

void checkPlugin(const ticket::TicketPlugin& plugin, const Drawing& drawing)
{
    namespace limits = ticket::limits;
    FUZZ_CHECK(plugin.size.width() >= limits::kMinTicketSide && plugin.size.width() <= limits::kMaxTicketSide);
    FUZZ_CHECK(plugin.size.height() >= limits::kMinTicketSide && plugin.size.height() <= limits::kMaxTicketSide);
    FUZZ_CHECK(plugin.elements.size() <= size_t(limits::kElements));
    FUZZ_CHECK(plugin.companies.size() <= limits::kCompanies);
    const QImage ticket = ticket::renderTicket(plugin, drawing.values, drawing.scale);
    FUZZ_CHECK(ticket.size() == plugin.size * drawing.scale);
}

}  // namespace

// The input: the picture (its length first), the values drawn, the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzenv::ensureGuiApp();
    FuzzInput input(data, size);
    const QByteArray picture = input.bytes(input.u16());
    const Drawing drawing = drawingOf(input);
    const QByteArray file = input.rest();
    for (const char* name : kPictureNames)
        fuzzenv::writeScratchFile(QString::fromLatin1(name), picture);

    const ticket::ReadResult read = ticket::readPlugin(file, fuzzenv::scratchDir());
    checkFindings(read);
    if (read.ok())
        checkPlugin(*read.plugin, drawing);
    return 0;
}
