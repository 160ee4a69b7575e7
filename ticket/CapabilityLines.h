#pragma once
// The lines the options dialog lists for a plug-in (上記プラグインのプロパティ):
// the five print capabilities, four barcode lines when it prints barcodes,
// and whether the company can be switched.
#include "companion/CompanionLibrary.h"

#include <QStringList>

QStringList capabilityLines(const PluginInfo& info);
