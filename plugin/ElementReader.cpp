/*
 * Turns one element table of a plug-in into an Element and adds what is wrong with it to the error
 * list. read() picks a reader by the "type" key; that reader fills its shape from the keys or from
 * defaults, and returns nothing when a part without a default is missing. Many errors are only
 * recorded while reading goes on, so a returned element does not prove that its table had none.
 * Decoded pictures and their pixel total are kept between calls, so elements read by the same
 * reader share them.
 */
#include "plugin/ElementReader.h"

#include "plugin/BarcodeBars.h"
#include "plugin/BarcodeData.h"
#include "plugin/PluginLimits.h"
#include "plugin/PluginPictures.h"
#include "plugin/PluginWords.h"

namespace ticket {

using namespace words;

// The size goes into bounds_ here, so it must be known before the reader is made. Boxes and points
// are read against these bounds.
ElementReader::ElementReader(const TicketPlugin& plugin, const QString& folder, ErrorList& errors)
    : plugin_(plugin), folder_(folder), errors_(errors), bounds_(QPoint(0, 0), plugin.size)
{}

std::optional<Element> ElementReader::read(const toml::table& table, int number)
{
    TableReader t(table, QStringLiteral("element %1").arg(number), errors_);
    const auto kind = t.choice("type", choices(kKinds), true);
    Element element;
    element.line = t.place().line;
    element.column = t.place().column;
    // Read before the type is looked at, so that mistakes in "companies" are reported even when
    // the type is unusable.
    element.companies = readCompanies(t);
    std::optional<Shape> shape;
    if (kind) {
        switch (*kind) {
        case Kind::Text:
            shape = readText(t);
            break;
        case Kind::Line:
            shape = readLine(t);
            break;
        case Kind::Rect:
            shape = readRect(t);
            break;
        case Kind::Barcode:
            shape = readBarcode(t);
            break;
        case Kind::Picture:
            shape = readPicture(t);
            break;
        }
    }
    t.finish();
    if (!shape)
        return std::nullopt;
    element.shape = std::move(*shape);
    return element;
}

// Turns names into positions in plugin_.companies: with companies A, B and C, the list C, A gives
// 2, 0. The order of the list is kept, and a name given twice appears twice. An unknown or
// unreadable name is reported and left out while the others still count. The result is empty
// without the key and also when no name was usable; only the error list tells these apart.
std::vector<int> ElementReader::readCompanies(TableReader& t)
{
    std::vector<int> positions;
    const toml::array* list = t.array("companies");
    if (!list)
        return positions;
    for (const toml::node& item : *list) {
        const auto name = readString(item, t.what("companies"), limits::kNameChars, errors_);
        if (!name)
            continue;
        const int position = static_cast<int>(plugin_.companies.indexOf(*name));
        if (position < 0) {
            const Place at = placeOf(item);
            errors_.add(at.line, at.column,
                        QStringLiteral("%1 names \"%2\", which is not in [ticket] \"companies\"")
                            .arg(t.what("companies"), *name));
            continue;
        }
        positions.push_back(position);
    }
    if (list->empty()) {
        const Place at = placeOf(*list);
        errors_.add(at.line, at.column,
                    QStringLiteral("%1 is empty: the element would never be drawn").arg(t.what("companies")));
    }
    return positions;
}

std::optional<Shape> ElementReader::readText(TableReader& t)
{
    Text text;
    const auto box = t.box("box", bounds_, true);
    const toml::node* fixed = t.node("text");
    const auto field = t.choice("field", choices(kFields));
    if (fixed)
        text.text = readLabel(*fixed, t.what("text"), limits::kTextChars, errors_).value_or(QString());
    // Asks for the node and not for the value in field: a misspelt field word leaves field empty
    // although the key is there, and the branch below would then wrongly report that both keys are
    // missing.
    if (fixed && t.node("field")) {
        const Place at = placeOf(*fixed);
        errors_.add(at.line, at.column,
                    QStringLiteral("%1 has both \"text\" and \"field\"; give one of them").arg(t.context()));
    } else if (!fixed && !t.node("field")) {
        const Place at = t.place();
        errors_.add(at.line, at.column, QStringLiteral("%1 needs \"text\" (fixed) or \"field\"").arg(t.context()));
    }
    // Must come before readFieldForm(), which decides by text.field which keys are allowed.
    text.field = field;
    readFieldForm(t, text);
    text.face = t.choice("face", choices(kFaces)).value_or(Face::Gothic);
    text.size = t.integer("size", limits::kMinFontSize, limits::kMaxFontSize).value_or(12);
    text.bold = t.boolean("bold").value_or(false);
    text.align = t.choice("align", choices(kAligns)).value_or(Align::Left);
    text.valign = t.choice("valign", choices(kVAligns)).value_or(VAlign::Middle);
    text.colour = t.colour("colour").value_or(QColor(Qt::black));
    text.background = t.colour("background");
    text.border = t.integer("border", 0, limits::kMaxLineWidth).value_or(0);
    text.spacing = t.integer("spacing", 0, limits::kMaxSpacing).value_or(0);
    // The box has no default. It is tested last, so that the other keys have been read and their
    // mistakes reported by now.
    if (!box)
        return std::nullopt;
    text.box = *box;
    return text;
}

// The keys that only some fields take; each elsewhere is a contradiction.
void ElementReader::readFieldForm(TableReader& t, Text& text)
{
    const std::optional<Field> field = text.field;
    const QString fields = QStringLiteral("a field");
    // Without the key the member keeps the default it has in Text; value_or() in this method
    // serves a key that is present but unreadable.
    if (onlyWith(t, "prefix", field.has_value(), fields))
        text.prefix = t.label("prefix", limits::kTextChars).value_or(QString());
    if (onlyWith(t, "suffix", field.has_value(), fields))
        text.suffix = t.label("suffix", limits::kTextChars).value_or(QString());
    if (onlyWith(t, "fullwidth", field.has_value(), fields))
        text.fullWidth = t.boolean("fullwidth").value_or(false);
    const bool number = field && isNumberField(*field);
    const QString numbers = QStringLiteral("the route, ticket and stop fields");
    if (onlyWith(t, "digits", number, numbers))
        text.number.digits = t.integer("digits", 1, limits::kMaxDigits).value_or(0);
    if (onlyWith(t, "fill", number, numbers))
        text.number.zeroFill = t.choice("fill", choices(kFills)).value_or(true);
    // Comparing the optional itself is enough: without a field it is equal to no value, so the key
    // is refused.
    if (onlyWith(t, "date", field == Field::Date, QStringLiteral("the date field")))
        text.dateForm = t.choice("date", choices(kDateForms)).value_or(DateForm::AsGiven);
    if (onlyWith(t, "time", field == Field::Time, QStringLiteral("the time field")))
        text.timeForm = t.choice("time", choices(kTimeForms)).value_or(TimeForm::AsGiven);
}

// Whether the key is present and allowed; an error when it is present
// where it means nothing.
bool ElementReader::onlyWith(TableReader& t, std::string_view key, bool allowed, const QString& owner)
{
    // A key in the wrong place is reported and then treated as absent, so the caller does not read
    // its value.
    const toml::node* n = t.node(key);
    if (n && !allowed) {
        const Place at = placeOf(*n);
        errors_.add(at.line, at.column, QStringLiteral("%1 belongs to %2 only").arg(t.what(key), owner));
    }
    return n && allowed;
}

std::optional<Shape> ElementReader::readLine(TableReader& t)
{
    Line line;
    // Both ends are read before either is tested, so a mistake in one does not hide a mistake in
    // the other.
    const auto from = t.point("from", bounds_, true);
    const auto to = t.point("to", bounds_, true);
    line.width = t.integer("width", 1, limits::kMaxLineWidth).value_or(1);
    line.colour = t.colour("colour").value_or(QColor(Qt::black));
    line.style = t.choice("style", choices(kLineStyles)).value_or(LineStyle::Solid);
    if (!from || !to)
        return std::nullopt;
    line.from = *from;
    line.to = *to;
    return line;
}

std::optional<Shape> ElementReader::readRect(TableReader& t)
{
    Rect rect;
    const auto box = t.box("box", bounds_, true);
    // Unlike a line, a rectangle may have width 0, which means no outline; the check below then
    // wants a fill.
    rect.width = t.integer("width", 0, limits::kMaxLineWidth).value_or(1);
    rect.colour = t.colour("colour").value_or(QColor(Qt::black));
    rect.fill = t.colour("fill");
    rect.radius = t.integer("radius", 0, limits::kMaxRadius).value_or(0);
    if (rect.width == 0 && !rect.fill) {
        const Place at = t.place();
        errors_.add(at.line, at.column,
                    QStringLiteral("%1 has neither an outline nor a fill: it draws nothing").arg(t.context()));
    }
    if (!box)
        return std::nullopt;
    rect.box = *box;
    return rect;
}

std::optional<Shape> ElementReader::readBarcode(TableReader& t)
{
    Barcode barcode;
    const auto box = t.box("box", bounds_, true);
    const auto symbology = t.choice("symbology", choices(kSymbologies), true);
    barcode.module = t.integer("module", 1, limits::kMaxModule).value_or(2);
    barcode.caption = t.boolean("caption").value_or(false);
    const auto rotate = t.node("rotate");
    if (rotate) {
        const auto degrees = readInteger(*rotate, t.what("rotate"), 0, 270, errors_);
        if (degrees && *degrees % 90 != 0) {
            const Place at = placeOf(*rotate);
            errors_.add(at.line, at.column, QStringLiteral("%1 must be 0, 90, 180 or 270").arg(t.what("rotate")));
        }
        // Rounds down to a quarter turn after the error above: 135 / 90 * 90 gives 90, and 45
        // gives 0. checkEncodable() relies on this when it tells across from down by rotate % 180.
        barcode.rotate = degrees.value_or(0) / 90 * 90;
    }
    const bool nw7 = symbology == Symbology::Nw7;
    if (onlyWith(t, "start", nw7, QStringLiteral("NW-7 barcodes")))
        barcode.start = t.choice("start", choices(kNw7Ends)).value_or(u'A');
    if (onlyWith(t, "stop", nw7, QStringLiteral("NW-7 barcodes")))
        barcode.stop = t.choice("stop", choices(kNw7Ends)).value_or(u'A');
    // Read even when the box or symbology is missing, so that mistakes in the parts are reported
    // in the same run.
    const bool dataOk = readData(t, barcode);
    if (!box || !symbology || !dataOk)
        return std::nullopt;
    barcode.box = *box;
    barcode.symbology = *symbology;
    // Box and symbology must be stored first, because the check measures with both. The "data"
    // node exists here, since readData() succeeds only with that array. A plug-in without a
    // barcode mode skips the check, as it has no scheme to take widths from.
    if (plugin_.barcodes && !checkEncodable(barcode, t.place(), placeOf(*t.node("data"))))
        return std::nullopt;
    return barcode;
}

bool ElementReader::readData(TableReader& t, Barcode& barcode)
{
    const toml::array* list = t.array("data", true);
    if (!list)
        return false;
    if (list->empty() || list->size() > static_cast<size_t>(limits::kDataParts)) {
        const Place at = placeOf(*list);
        errors_.add(at.line, at.column,
                    QStringLiteral("%1 must have 1 to %2 parts").arg(t.what("data")).arg(limits::kDataParts));
        return false;
    }
    // The loop goes on after a bad part to report later ones too; ok remembers the failure, and
    // readBarcode() then drops the whole barcode.
    bool ok = true;
    for (const toml::node& item : *list) {
        const auto part = readDataPart(item, t.what("data"));
        ok = ok && part.has_value();
        if (part)
            barcode.data.push_back(*part);
    }
    return ok;
}

// A part is a field word ("code"), { field = "ticket", digits = 3 } or
// { text = "0" }.
std::optional<DataPart> ElementReader::readDataPart(const toml::node& item, const QString& what)
{
    DataPart part;
    if (item.is_string()) {
        part.field = readChoice(item, what, choices(kDataFields), errors_);
        return part.field ? std::optional(part) : std::nullopt;
    }
    const toml::table* table = item.as_table();
    if (!table) {
        const Place at = placeOf(item);
        errors_.add(
            at.line, at.column,
            QStringLiteral("%1: a part is a field name or a table { field = ..., digits = ... } or { text = ... }")
                .arg(what));
        return std::nullopt;
    }
    TableReader p(*table, what, errors_);
    const toml::node* literal = p.node("text");
    const toml::node* field = p.node("field");
    // True when both keys are given or neither is; a part needs exactly one.
    if ((literal != nullptr) == (field != nullptr)) {
        const Place at = p.place();
        errors_.add(at.line, at.column, QStringLiteral("%1: a part has either \"field\" or \"text\"").arg(what));
    } else if (literal) {
        part.literal = readLabel(*literal, p.what("text"), limits::kDataChars, errors_).value_or(QString());
    } else {
        part.field = readChoice(*field, p.what("field"), choices(kDataFields), errors_);
        // An unreadable width becomes 0, which barcodeData() and sampleData() take as no width
        // given, so naturalDigits() decides.
        if (const toml::node* digits = p.node("digits"))
            part.digits = readInteger(*digits, p.what("digits"), 1, limits::kMaxDigits, errors_).value_or(0);
    }
    if (literal && p.node("digits")) {
        const Place at = placeOf(*p.node("digits"));
        errors_.add(at.line, at.column, QStringLiteral("%1: \"digits\" belongs to a field part only").arg(what));
    }
    p.finish();
    // A part counts only with a field or a literal that is not empty. After a conflict of keys
    // neither was read, so this returns nothing and readData() fails.
    if (part.literal.isEmpty() && !part.field)
        return std::nullopt;
    return part;
}

std::optional<Shape> ElementReader::readPicture(TableReader& t)
{
    Picture picture;
    const auto box = t.box("box", bounds_, true);
    const toml::node* file = t.node("file", true);
    if (!file)
        return std::nullopt;
    const auto name = readLabel(*file, t.what("file"), limits::kNameChars, errors_);
    if (!box || !name)
        return std::nullopt;
    const Place at = placeOf(*file);
    // A picture used by several elements is decoded once and shared.
    if (!pictures_.contains(*name)) {
        // Only a picture that passes both checks below is stored, so another element that names a
        // failed file loads it again and gets an error at its own place.
        const PictureLoad load = loadPicture(folder_, *name);
        // Recorded before the image is tested, so filesRead_ can also hold a file that gave no
        // picture.
        if (!load.path.isEmpty())
            filesRead_.append(load.path);
        if (load.image.isNull()) {
            errors_.add(at.line, at.column, QStringLiteral("%1: %2").arg(t.what("file"), load.problem));
            return std::nullopt;
        }
        // Each stored name is counted once, however many elements use it, and the product is taken
        // in 64 bits because two int sides could overflow. The total is not taken back after a
        // refusal: once it is over the limit, further new pictures fail as well, while those
        // already in pictures_ can still be used.
        picturePixels_ += qint64(load.image.width()) * load.image.height();
        if (picturePixels_ > limits::kPicturePixels) {
            errors_.add(at.line, at.column,
                        QStringLiteral("%1: the plug-in's pictures together have more than %2 pixels")
                            .arg(t.what("file"))
                            .arg(limits::kPicturePixels));
            return std::nullopt;
        }
        pictures_.insert(*name, load.image);
    }
    picture.box = *box;
    picture.file = *name;
    picture.image = pictures_.value(*name);
    return picture;
}

// Whether the symbology can encode every data the barcode may carry, and
// the bars fit its box. Checked on a sample of the same length: the
// width of the bars depends on the kind and number of characters only.
bool ElementReader::checkEncodable(const Barcode& barcode, Place element, Place data)
{
    // A literal part has no field and so never matches. Outside the route+direction mode tripOf()
    // leaves the direction at 0, so the digit would tell nothing.
    const auto isDirection = [](const DataPart& p) { return p.field == DataField::Direction; };
    if (plugin_.barcodes->mode != BarcodeMode::RouteDirection &&
        std::any_of(barcode.data.begin(), barcode.data.end(), isDirection)) {
        errors_.add(data.line, data.column, QStringLiteral("the direction belongs to the route+direction mode only"));
        return false;
    }
    // symbolText() is applied as for a real ticket, so the NW-7 start and stop characters count
    // towards the width.
    const QString sample = symbolText(barcode, sampleData(plugin_, barcode));
    const EncodedBars encoded = encodeBars(barcode.symbology, sample);
    if (!encoded.bars) {
        errors_.add(data.line, data.column,
                    QStringLiteral("this data cannot be encoded as %1: %2")
                        .arg(wordFor(kSymbologies, barcode.symbology), encoded.problem));
        return false;
    }
    // encodeBars() leaves the quiet zones out, so one is added on each side. If a zone were 10
    // modules, 90 modules at 2 pixels would need (90 + 20) * 2 = 220 pixels.
    const int needed = (encoded.bars->modules + 2 * limits::kQuietModules) * barcode.module;
    // Turned by 90 or 270 degrees the symbol runs down the box, so its length is held against the
    // height.
    const bool across = barcode.rotate % 180 == 0;
    const int room = across ? barcode.box.width() : barcode.box.height();
    if (needed <= room)
        return true;
    errors_.add(
        element.line, element.column,
        QStringLiteral("the barcode needs %1 pixels %2 (%3 modules and quiet zones at %4 pixels), but its box has %5")
            .arg(needed)
            .arg(across ? QStringLiteral("across") : QStringLiteral("down"))
            .arg(encoded.bars->modules)
            .arg(barcode.module)
            .arg(room));
    return false;
}

}  // namespace ticket
