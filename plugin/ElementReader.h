#pragma once
// Reads one [[element]] of a plug-in file: its shape and the companies it is
// drawn for. Needs the [ticket] and [barcodes] tables read before: elements
// must lie on the ticket, name its companies, and a barcode's data must be
// one that its symbology can encode and that fits its box.
#include "plugin/StrictToml.h"
#include "plugin/TicketPlugin.h"

#include <QHash>
#include <QImage>
#include <optional>

namespace ticket {

class ElementReader {
public:
    // plugin holds the ticket's size, companies and barcode scheme.
    ElementReader(const TicketPlugin& plugin, const QString& folder, ErrorList& errors);

    // The element, or none when it has errors (which are in the list).
    std::optional<Element> read(const toml::table& table, int number);

    // The picture files read so far.
    const QStringList& filesRead() const { return filesRead_; }

private:
    std::vector<int> readCompanies(TableReader& t);
    std::optional<Shape> readText(TableReader& t);
    void readFieldForm(TableReader& t, Text& text);
    bool onlyWith(TableReader& t, std::string_view key, bool allowed, const QString& owner);
    std::optional<Shape> readLine(TableReader& t);
    std::optional<Shape> readRect(TableReader& t);
    std::optional<Shape> readBarcode(TableReader& t);
    bool readData(TableReader& t, Barcode& barcode);
    std::optional<DataPart> readDataPart(const toml::node& item, const QString& what);
    std::optional<Shape> readPicture(TableReader& t);
    bool checkEncodable(const Barcode& barcode, Place element, Place data);

    const TicketPlugin& plugin_;
    QString folder_;
    ErrorList& errors_;
    QRect bounds_;
    QStringList filesRead_;
    QHash<QString, QImage> pictures_;  // by the name the file gives
    qint64 picturePixels_ = 0;
};

}  // namespace ticket
