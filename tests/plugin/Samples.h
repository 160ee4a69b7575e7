#pragma once
// The sample plug-ins in data/plugins, and reading barcodes back from a
// rendered ticket with ZXing.
#include "plugin/PluginFile.h"

#include <QImage>
#include <QString>
#include <string>
#include <vector>

inline QString samplePath(const QString& name)
{
    return QStringLiteral(FB_SOURCE_DIR "/data/plugins/%1/%1.4sp").arg(name);
}

inline std::shared_ptr<const ticket::TicketPlugin> readSample(const QString& name)
{
    return ticket::readPluginFile(samplePath(name)).plugin;
}

// The boxes of the plug-in's barcodes drawn for the company, in file order.
std::vector<QRect> barcodeBoxes(const ticket::TicketPlugin& plugin, int company);

// The texts of the barcodes ZXing finds in that part of the image.
std::vector<std::string> decodeBarcodes(const QImage& image, const QRect& box);
