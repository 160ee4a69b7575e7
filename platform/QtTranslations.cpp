/*
 * Loads Qt's Japanese base catalogue and installs it for the whole application.
 */
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* installQtTranslations()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_ja"), folder) || !QCoreApplication::installTranslator(translator)) {
        // Otherwise the application, its parent, would keep the unused translator until exit.
        delete translator;
        return nullptr;
    }
    return translator;
}
