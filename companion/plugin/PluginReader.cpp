/*
 * Turns the bytes of a TOML plug-in file into a TicketPlugin, or into a list of errors with their
 * places. readPlugin checks size, encoding and syntax first, and a failure there ends the reading
 * with one error. Reader then checks the format and goes through the tables, gathering errors in
 * one shared list so that a single pass can report several mistakes. Only if that list is empty
 * are the sections compared with each other, and only a list still empty at the end yields a
 * plug-in.
 */
#include "companion/plugin/PluginReader.h"

#include "companion/plugin/ElementReader.h"
#include "companion/plugin/PluginLimits.h"
#include "companion/plugin/PluginWords.h"
#include "companion/plugin/StrictToml.h"
#include "companion/plugin/TomlBareText.h"
#include "companion/plugin/Utf8Check.h"

namespace ticket {

namespace {

using namespace words;

// Where a declaration stands, for messages about contradictions.
struct Declared {
    // A place is set only when its key is found. The checks use these places only after a flag in
    // prints or the stored barcode scheme has shown that the key was there.
    Place prints;
    Place barcodes;
    Place count;
};

// Good for a single read: finishResult moves plugin_ away, and errors_ is not cleared between
// calls.
class Reader {
public:
    explicit Reader(const QString& folder) : folder_(folder) {}

    ReadResult read(const toml::table& root)
    {
        TableReader top(root, QStringLiteral("the file"), errors_);
        // Without the known format nothing else is read, so a file of another kind gives one error
        // about its format instead of further ones about its tables.
        if (!readFormat(top))
            return finishResult();
        readTicket(top);
        readPluginTable(top);
        readBarcodeScheme(top);
        readElements(top);
        top.finish();
        // The comparison needs complete data. A barcode element refused for a bad value, for
        // example, is absent from the list, and [barcodes] would then wrongly seem to have no
        // barcode.
        if (errors_.empty())
            checkAgreement();
        return finishResult();
    }

private:
    bool readFormat(TableReader& top)
    {
        const toml::node* format = top.node("format");
        if (!format) {
            errors_.add(
                1, 1,
                QStringLiteral("not a ticket plug-in: the file must start with \"format = %1\"").arg(limits::kFormat));
            return false;
        }
        const auto version = readInteger(*format, QStringLiteral("\"format\""), 1, 1000, errors_);
        if (version && *version != limits::kFormat) {
            const Place at = placeOf(*format);
            errors_.add(at.line, at.column,
                        QStringLiteral("format %1 is not known to this reader, which reads format %2")
                            .arg(*version)
                            .arg(limits::kFormat));
        }
        // Comparing the optional itself makes the answer false for an unreadable version as well
        // as for a different one.
        return version == limits::kFormat;
    }

    void readPluginTable(TableReader& top)
    {
        const toml::table* table = top.table("plugin", true);
        if (!table)
            return;
        TableReader t(*table, QStringLiteral("[plugin]"), errors_);
        // The empty fallbacks let the reading go on, so mistakes in later tables are reported in
        // the same pass.
        plugin_.name = t.label("name", limits::kNameChars, true).value_or(QString());
        plugin_.notes = t.string("notes", limits::kNotesChars).value_or(QString());
        t.finish();
    }

    void readTicket(TableReader& top)
    {
        const toml::table* table = top.table("ticket", true);
        if (!table)
            return;
        TableReader t(*table, QStringLiteral("[ticket]"), errors_);
        // Both sides are read before either is tested, so that two bad sides are both noticed. The
        // size is set only from a complete pair.
        const auto width = t.integer("width", limits::kMinTicketSide, limits::kMaxTicketSide, true);
        const auto height = t.integer("height", limits::kMinTicketSide, limits::kMaxTicketSide, true);
        if (width && height)
            plugin_.size = QSize(*width, *height);
        plugin_.paper = t.colour("paper").value_or(QColor(Qt::white));
        readPrints(t);
        readCompanies(t);
        t.finish();
    }

    void readPrints(TableReader& t)
    {
        const toml::array* list = t.array("prints", true);
        if (!list)
            return;
        // Kept for checkPrints, which points at this list when a word in it has no element that
        // prints its field.
        declared_.prints = placeOf(*list);
        for (const toml::node& item : *list) {
            const auto word = readString(item, t.what("prints"), 20, errors_);
            if (!word)
                continue;
            // Each known word carries a member pointer to its flag in prints, and that flag also
            // serves to notice repeats: in ["date", "time", "date"] the third item finds the date
            // flag already set and is refused.
            const PrintWord* known = nullptr;
            for (const PrintWord& w : kPrintWords) {
                if (*word == QString::fromUtf8(w.word))
                    known = &w;
            }
            const Place at = placeOf(item);
            if (!known)
                errors_.add(at.line, at.column,
                            QStringLiteral("[ticket]: \"prints\" may name date, time, route and stop_name; not \"%1\"")
                                .arg(*word));
            else if (plugin_.prints.*known->flag)
                errors_.add(at.line, at.column, QStringLiteral("[ticket]: \"prints\" names \"%1\" twice").arg(*word));
            else
                plugin_.prints.*known->flag = true;
        }
    }

    void readCompanies(TableReader& t)
    {
        const toml::array* list = t.array("companies");
        if (!list)
            return;
        // A list that is too long is refused whole, before its names are read, so it gives one
        // error.
        if (list->size() > static_cast<size_t>(limits::kCompanies)) {
            const Place at = placeOf(*list);
            errors_.add(at.line, at.column, QStringLiteral("[ticket]: at most %1 companies").arg(limits::kCompanies));
            return;
        }
        for (const toml::node& item : *list) {
            const auto name = readLabel(item, t.what("companies"), limits::kNameChars, errors_);
            if (!name)
                continue;
            // The comparison regards letter case, so "abc" and "ABC" are two different companies.
            if (name->isEmpty() || plugin_.companies.contains(*name)) {
                const Place at = placeOf(item);
                errors_.add(
                    at.line, at.column,
                    QStringLiteral("[ticket]: company names must be distinct and not empty: \"%1\"").arg(*name));
                continue;
            }
            // The order of the file is kept, and it matters: a company's index in this list is the
            // number checkBarcodeCount passes to drawnFor.
            plugin_.companies.append(*name);
        }
    }

    // Stores a scheme only when the mode, count, highest route and stops were all read and a given
    // return offset fits them. Until then plugin_.barcodes stays empty, and the keys are all read
    // before the first test so that several mistakes can be reported together.
    void readBarcodeScheme(TableReader& top)
    {
        const toml::table* table = top.table("barcodes");
        if (!table)
            return;
        TableReader t(*table, QStringLiteral("[barcodes]"), errors_);
        declared_.barcodes = t.place();
        BarcodeScheme scheme;
        const auto mode = t.choice("mode", choices(kModes), true);
        // The node is fetched apart from its number because its place is needed later, when
        // checkBarcodeCount reports a count that does not match.
        const toml::node* countNode = t.node("count", true);
        const auto count =
            countNode ? readInteger(*countNode, t.what("count"), 1, limits::kElements, errors_) : std::nullopt;
        if (countNode)
            declared_.count = placeOf(*countNode);
        const auto routeMax = t.integer("route_max", 1, limits::kMaxRoute, true);
        int stops[2] = {};
        const bool haveStops = readStops(t, stops);
        const auto returnOffset = t.integer("return_offset", 1, limits::kMaxRoute);
        t.finish();
        if (!mode || !count || !routeMax || !haveStops)
            return;
        // Without a return offset 0 is stored. An offset that was read is at least 1, so 0 cannot
        // be mistaken for one.
        scheme = {*mode, *count, *routeMax, stops[0], stops[1], returnOffset.value_or(0)};
        // A value was read for this key, so its node exists and can be dereferenced.
        if (returnOffset && !checkReturnOffset(scheme, *t.node("return_offset")))
            return;
        plugin_.barcodes = scheme;
    }

    // Writes to stops only on success; after false the caller must not use them.
    bool readStops(TableReader& t, int* stops)
    {
        const toml::array* list = t.array("stops", true);
        if (!list)
            return false;
        const Place at = placeOf(*list);
        if (list->size() != 2) {
            errors_.add(at.line, at.column,
                        QStringLiteral("[barcodes]: \"stops\" must be [first, last], two stop numbers"));
            return false;
        }
        const auto first = readInteger(*list->get(0), t.what("stops"), 1, limits::kMaxStop, errors_);
        const auto last = readInteger(*list->get(1), t.what("stops"), 1, limits::kMaxStop, errors_);
        if (!first || !last)
            return false;
        // Equal numbers pass: [5, 5] is a range of one stop, while [9, 3] is refused.
        if (*first > *last) {
            errors_.add(at.line, at.column,
                        QStringLiteral("[barcodes]: \"stops\" runs from %1 down to %2; the first stop must come first")
                            .arg(*first)
                            .arg(*last));
            return false;
        }
        stops[0] = *first;
        stops[1] = *last;
        return true;
    }

    bool checkReturnOffset(const BarcodeScheme& scheme, const toml::node& node)
    {
        const Place at = placeOf(node);
        if (scheme.mode != BarcodeMode::RouteDirection) {
            errors_.add(at.line, at.column,
                        QStringLiteral("[barcodes]: \"return_offset\" belongs to the route+direction mode only"));
            return false;
        }
        // Adding an accepted offset to routes 1 to route_max gives numbers above route_max and no
        // higher than kMaxRoute. If kMaxRoute were 1000 and route_max 300, offsets 300 to 700
        // would pass, and 300 would turn routes 1 to 300 into 301 to 600. A route_max above half
        // of kMaxRoute leaves no offset that passes. The sum is taken in 64 bits so that it cannot
        // overflow.
        if (scheme.returnOffset < scheme.routeMax ||
            qint64(scheme.returnOffset) + scheme.routeMax > limits::kMaxRoute) {
            errors_.add(at.line, at.column,
                        QStringLiteral("[barcodes]: \"return_offset\" must be at least route_max (%1) and at most %2")
                            .arg(scheme.routeMax)
                            .arg(limits::kMaxRoute - scheme.routeMax));
            return false;
        }
        return true;
    }

    void readElements(TableReader& top)
    {
        const toml::array* list = top.array("element");
        if (!list)
            return;
        if (list->size() > static_cast<size_t>(limits::kElements)) {
            const Place at = placeOf(*list);
            errors_.add(at.line, at.column, QStringLiteral("more than %1 elements").arg(limits::kElements));
            return;
        }
        // One reader serves all elements. It is handed plugin_ after the ticket, plug-in and
        // barcode tables have been read into it, so this step must stay behind those.
        ElementReader elements(plugin_, folder_, errors_);
        int number = 0;
        for (const toml::node& item : *list) {
            // Counted from 1 and before the type test, so an item that is refused still uses up
            // its number and later messages name the right element.
            ++number;
            const toml::table* table = item.as_table();
            if (!table) {
                const Place at = placeOf(item);
                errors_.add(at.line, at.column, QStringLiteral("element %1 must be a table ([[element]])").arg(number));
            } else if (auto element = elements.read(*table, number)) {
                plugin_.elements.push_back(std::move(*element));
            }
        }
        // Taken after the loop to cover all the elements. finishResult passes the list on even
        // when there are errors.
        filesRead_ = elements.filesRead();
    }

    // Contradictions between what the plug-in declares and what it draws.
    void checkAgreement()
    {
        checkPrints();
        checkCompanyFields();
        checkBarcodes();
    }

    // A word must be declared exactly when some text element prints its field. A declared word
    // that nothing prints is reported at the "prints" list, and a printed field that is not
    // declared at the first element printing it.
    void checkPrints()
    {
        for (const PrintWord& w : kPrintWords) {
            const Element* printer = firstWithField(w.field);
            const bool declared = plugin_.prints.*w.flag;
            if (declared && !printer)
                errors_.add(declared_.prints.line, declared_.prints.column,
                            QStringLiteral("[ticket]: \"prints\" names \"%1\", but no text element prints the %2 field")
                                .arg(QString::fromUtf8(w.word), wordFor(kFields, w.field)));
            if (!declared && printer)
                errors_.add(
                    printer->line, printer->column,
                    QStringLiteral("this element prints the %1 field, but [ticket] \"prints\" does not name \"%2\"")
                        .arg(wordFor(kFields, w.field), QString::fromUtf8(w.word)));
        }
    }

    void checkCompanyFields()
    {
        // Companies that no element uses are allowed; only a use without any company is a
        // contradiction.
        if (!plugin_.companies.isEmpty())
            return;
        if (const Element* e = firstWithField(Field::Company))
            errors_.add(e->line, e->column,
                        QStringLiteral("this element prints the company, but [ticket] names no \"companies\""));
        // Every barcode that carries the company is reported, whereas the check above reports just
        // the first text element.
        for (const Element& e : plugin_.elements) {
            const auto* barcode = std::get_if<Barcode>(&e.shape);
            const bool usesCompany =
                barcode && std::any_of(barcode->data.begin(), barcode->data.end(),
                                       [](const DataPart& p) { return p.field == DataField::Company; });
            if (usesCompany)
                errors_.add(e.line, e.column,
                            QStringLiteral("this barcode carries the company, but [ticket] names no \"companies\""));
        }
    }

    // Gives null when no text element prints the field. The pointer leads into plugin_.elements,
    // so it holds only while that list is unchanged, as it is during the checks.
    const Element* firstWithField(Field field) const
    {
        for (const Element& e : plugin_.elements) {
            const auto* text = std::get_if<Text>(&e.shape);
            if (text && text->field == field)
                return &e;
        }
        return nullptr;
    }

    void checkBarcodes()
    {
        std::vector<const Element*> barcodes;
        for (const Element& e : plugin_.elements) {
            if (std::holds_alternative<Barcode>(e.shape))
                barcodes.push_back(&e);
        }
        // The table and the barcode elements must come together. Without the table each barcode is
        // reported at its own place; with a table but no barcode the table is reported. A plug-in
        // with neither passes.
        if (!plugin_.barcodes) {
            for (const Element* e : barcodes)
                errors_.add(e->line, e->column,
                            QStringLiteral(
                                "a barcode needs a [barcodes] table that says how the ticket encodes route and stop"));
            return;
        }
        if (barcodes.empty()) {
            errors_.add(declared_.barcodes.line, declared_.barcodes.column,
                        QStringLiteral("[barcodes] is declared, but no element is a barcode"));
            return;
        }
        // Only reached with a scheme present, which checkBarcodeCount relies on when it
        // dereferences plugin_.barcodes.
        checkBarcodeCount();
    }

    // Every company's ticket has as many barcodes as [barcodes] "count" says.
    void checkBarcodeCount()
    {
        // A ticket without companies still needs one round, which uses index 0.
        const int positions = std::max<int>(1, static_cast<int>(plugin_.companies.size()));
        for (int company = 0; company < positions; ++company) {
            // Counts the barcodes that drawnFor accepts for this company. With a count of 2, a
            // company with two such barcodes passes, and a following one with a single barcode
            // gives the error.
            const auto drawn = std::count_if(plugin_.elements.begin(), plugin_.elements.end(), [&](const Element& e) {
                return std::holds_alternative<Barcode>(e.shape) && drawnFor(e, company);
            });
            if (drawn == plugin_.barcodes->count)
                continue;
            const QString whose = plugin_.companies.isEmpty()
                                      ? QStringLiteral("the ticket has")
                                      : QStringLiteral("the ticket of \"%1\" has").arg(plugin_.companies.at(company));
            errors_.add(declared_.count.line, declared_.count.column,
                        QStringLiteral("[barcodes]: \"count\" is %1, but %2 %3 barcode(s)")
                            .arg(plugin_.barcodes->count)
                            .arg(whose)
                            .arg(drawn));
            // Stops at the first company that differs, so one wrong count does not give an error
            // for each company.
            return;
        }
    }

    ReadResult finishResult()
    {
        ReadResult result;
        result.errors = errors_.sorted();
        result.filesRead = filesRead_;
        // The plug-in pointer stays null if there is any error, so callers can test it alone.
        // Moving plugin_ into the shared constant object leaves the member unusable, which is why
        // this comes last.
        if (result.errors.empty())
            result.plugin = std::make_shared<const TicketPlugin>(std::move(plugin_));
        return result;
    }

    QString folder_;
    ErrorList errors_;
    TicketPlugin plugin_;
    Declared declared_;
    QStringList filesRead_;
};

// A UTF-8 byte-order mark is allowed and skipped.
std::string_view withoutBom(QByteArrayView bytes)
{
    // A view of the caller's bytes, not a copy, so the buffer must outlive it.
    std::string_view text(bytes.data(), static_cast<size_t>(bytes.size()));
    // substr shortens its length to what is there, so a text of fewer than three bytes just fails
    // the comparison.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    return text;
}

}  // namespace

ReadResult readPlugin(QByteArrayView bytes, const QString& folder)
{
    if (bytes.size() > limits::kFileBytes)
        return {nullptr,
                {{0, 0, QStringLiteral("larger than %1 KiB; not a ticket plug-in").arg(limits::kFileBytes / 1024)}},
                {}};
    // The places reported below are counted from after the mark, so it does not shift the columns
    // of the first line.
    const std::string_view text = withoutBom(bytes);
    // Checked here rather than left to the TOML reader, which reports the
    // character before a bad byte; a file saved as Shift-JIS is the usual case.
    if (const auto bad = firstNonUtf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size()))))
        return {
            nullptr,
            {{bad->line, bad->column, QStringLiteral("not UTF-8 text (save the plug-in as UTF-8, not as Shift-JIS)")}},
            {}};
    // Must follow the UTF-8 check, because the scanner counts columns by telling continuation
    // bytes from first bytes. It comes before the parser so that unquoted Japanese text gets this
    // message and not a general syntax error.
    if (const auto bad = firstNonAsciiOutsideStrings(text))
        return {nullptr,
                {{bad->line, bad->column,
                  QStringLiteral("a character beyond ASCII outside quotes; TOML allows it only in a string "
                                 "(\"...\") or a comment")}},
                {}};
    toml::table root;
    try {
        // The parser works on the text in memory; the file name is just a label for its source.
        root = toml::parse(text, std::string_view("plugin.4sp"));
    } catch (const toml::parse_error& e) {
        const auto& begin = e.source().begin;
        // fromUtf8 copies the description, so the message outlives the exception it came from.
        return {nullptr,
                {{static_cast<int>(begin.line), static_cast<int>(begin.column),
                  QStringLiteral("not valid TOML: %1")
                      .arg(QString::fromUtf8(e.description().data(), static_cast<qsizetype>(e.description().size())))}},
                {}};
    }
    return Reader(folder).read(root);
}

}  // namespace ticket
