/*
 * Turns a text into the bars of a linear barcode, or into a message saying why that failed. The
 * text is checked before zint is loaded, then zint encodes it and its vector rectangles are copied
 * out as bars. The first check that fails ends the work and returns no bars. zintlib::api() must
 * have answered before lib() is used, because lib() dereferences its pointer.
 */
#include "companion/plugin/BarcodeBars.h"

#include "companion/plugin/PluginLimits.h"
#include "companion/plugin/ZintLibrary.h"

#include <memory>

namespace ticket {

using zintlib::lib;

namespace {

int zintSymbology(Symbology symbology)
{
    switch (symbology) {
    case Symbology::Code128:
        return BARCODE_CODE128;
    case Symbology::Itf:
        return BARCODE_C25INTER;
    case Symbology::Nw7:
        return BARCODE_CODABAR;
    case Symbology::Code39:
        return BARCODE_CODE39;
    }
    // Reached only by a value outside the enumerators.
    return BARCODE_CODE128;
}

// zint's messages start with "Error 310: "; the number says nothing here.
QString zintReason(const char* text)
{
    // "Error 310: Invalid data" becomes "Invalid data"; a text without that start is passed on
    // whole.
    QString reason = QString::fromUtf8(text);
    const qsizetype colon = reason.indexOf(QStringLiteral(": "));
    if (reason.startsWith(QStringLiteral("Error ")) && colon > 0)
        reason = reason.mid(colon + 2);
    return reason;
}

// unique_ptr skips the deleter for a null pointer, so lib() is used here only after a successful
// ZBarcode_Create.
struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { lib().ZBarcode_Delete(symbol); }
};

Bars barsOf(const zint_symbol& symbol)
{
    Bars result;
    result.modules = symbol.width;
    // At scale 0.5 the vector output is in module units; a rectangle is one
    // bar (neighbouring dark modules already joined).
    for (const zint_vector_rect* r = symbol.vector->rectangles; r; r = r->next)
        result.bars.push_back({qRound(r->x), qRound(r->width)});
    return result;
}

}  // namespace

EncodedBars encodeBars(Symbology symbology, const QString& text)
{
    if (text.isEmpty())
        return {std::nullopt, QStringLiteral("no data to encode")};
    if (text.size() > limits::kDataChars)
        return {std::nullopt, QStringLiteral("more than %1 characters").arg(limits::kDataChars)};
    // Blank to tilde: within this range toLatin1 below gives one byte for each character and loses
    // none.
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return {std::nullopt, QStringLiteral("only printable ASCII characters can be encoded")};
    }
    if (symbology == Symbology::Itf && text.size() % 2 != 0)
        return {std::nullopt,
                QStringLiteral("ITF encodes digits in pairs; %1 digits would get a zero in front").arg(text.size())};

    if (!zintlib::api())
        return {std::nullopt, QStringLiteral("%1 could not be loaded (or lacks a function that encoding calls)")
                                  .arg(QString::fromUtf8(zintlib::soname().name()))};
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(lib().ZBarcode_Create());
    if (!symbol)
        return {std::nullopt, QStringLiteral("out of memory")};
    symbol->symbology = zintSymbology(symbology);
    symbol->show_hrt = 0;
    symbol->scale = 0.5f;
    symbol->output_options = BARCODE_NO_QUIET_ZONES;
    const QByteArray bytes = text.toLatin1();
    const int encoded = lib().ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                              static_cast<int>(bytes.size()));
    // Codes below ZINT_ERROR include zint's warnings, which still leave a symbol to draw.
    if (encoded >= ZINT_ERROR)
        return {std::nullopt, zintReason(symbol->errtxt)};
    // barsOf keeps no vertical positions, so the bars of several rows would fall on top of each
    // other.
    if (symbol->rows != 1)
        return {std::nullopt, QStringLiteral("the symbol is not a single row of bars")};
    if (lib().ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector)
        return {std::nullopt, zintReason(symbol->errtxt)};
    // The rectangles belong to the symbol; barsOf copies their numbers before the symbol is
    // deleted on return.
    return {barsOf(*symbol), {}};
}

}  // namespace ticket
