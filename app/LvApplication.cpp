#include "app/LvApplication.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallGermanTranslation(QApplication& AApplication) {
    auto* translator = new QTranslator(&AApplication);
    const bool loaded = translator->load(QStringLiteral("qtbase_de"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded)
        QApplication::installTranslator(translator);
    else
        delete translator;
    return loaded;
}
