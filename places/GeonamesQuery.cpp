// The library's headers first: GIO's structs have a member named "signals",
// which a Qt header defined as a macro would break. No Qt in this file.
#include <geonames.h>

#include "places/GeonamesQuery.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <libintl.h>
#include <mutex>

namespace {

// The library's gettext domain.
constexpr const char* GeonamesDomain = "geonames";

std::mutex& QueryMutex() {
    static std::mutex Mutex;
    return Mutex;
}

std::string TextOf(const char* AText) {
    return AText ? std::string(AText) : std::string();
}

bool IsPlainCLocale(const char* ALocale) {
    return !ALocale || std::strcmp(ALocale, "C") == 0 || std::strcmp(ALocale, "POSIX") == 0;
}

} // namespace

void PrepareGeonamesLanguage(const char* ALanguage) {
    static std::once_flag Once;
    std::call_once(Once, [ALanguage] {
        setenv("LANGUAGE", ALanguage, 1);
        bind_textdomain_codeset(GeonamesDomain, "UTF-8");
        // gettext ignores LANGUAGE under the C locale; C.UTF-8 is always
        // there on Debian and reads the catalogues.
        if (IsPlainCLocale(std::setlocale(LC_MESSAGES, nullptr))) {
            std::setlocale(LC_MESSAGES, "C.UTF-8");
        }
    });
}

std::vector<TGeonamesHit> QueryGeonames(const std::string& AQuery) {
    std::vector<TGeonamesHit> Hits;
    const std::lock_guard<std::mutex> Lock(QueryMutex());
    guint Count = 0;
    gint* Indices = geonames_query_cities_sync(AQuery.c_str(), GEONAMES_QUERY_DEFAULT, &Count,
                                               nullptr, nullptr);
    if (!Indices) {
        return Hits;
    }
    Hits.reserve(Count);
    for (guint i = 0; i < Count; ++i) {
        GeonamesCity* City = geonames_get_city(Indices[i]);
        if (!City) {
            continue;
        }
        Hits.push_back({TextOf(geonames_city_get_name(City)), TextOf(geonames_city_get_state(City)),
                        TextOf(geonames_city_get_country(City)),
                        TextOf(geonames_city_get_country_code(City)),
                        TextOf(geonames_city_get_timezone(City)), geonames_city_get_latitude(City),
                        geonames_city_get_longitude(City), geonames_city_get_population(City)});
        geonames_city_free(City);
    }
    g_free(Indices);
    return Hits;
}
