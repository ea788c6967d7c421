/*
 * Builds the city list at the first request, in the language current at that moment, and hands the
 * same shared object to later callers until SetLvGazetteer replaces it.
 */
#include "app/LvGazetteer.h"

#include "places/GeonamesGazetteer.h"
#include "platform/Language.h"

namespace {

std::shared_ptr<const TGazetteer>& Installed() {
    static std::shared_ptr<const TGazetteer> gazetteer;
    return gazetteer;
}

} // namespace

std::shared_ptr<const TGazetteer> LvGazetteer() {
    if (!Installed())
        Installed() = std::make_shared<TGeonamesGazetteer>(LanguageCode(CurrentLanguage()));
    return Installed();
}

void SetLvGazetteer(std::shared_ptr<const TGazetteer> AGazetteer) {
    Installed() = std::move(AGazetteer);
}
