#pragma once
// The gazetteer of the system's city library (about 24 000 cities, names
// translated through its message catalogue).
#include "places/Gazetteer.h"

#include <memory>

class TGeonamesGazetteer : public TGazetteer {
public:
    // ALanguage is the program's language ("de"): city, region and country
    // names are searched and shown in it. The first construction prepares the
    // library's message catalogue for that language (LANGUAGE set to it and,
    // under the C locale, the messages category set to C.UTF-8), so it must happen on
    // the main thread before any other thread searches; later constructions
    // change nothing.
    explicit TGeonamesGazetteer(const QString& ALanguage = QStringLiteral("de"));
    // About 75..135 ms whatever the text: run it off the GUI thread. Lookups
    // from several threads are serialised.
    QList<TCity> Search(const QString& AText) const override;
};
