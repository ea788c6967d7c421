#pragma once
// The city library's query in plain C++ types, so that its C headers (GLib
// and GIO, whose structs have a member named "signals") stay out of every
// file that includes Qt.
#include <string>
#include <vector>

struct TGeonamesHit {
    std::string Name, State, Country, CountryCode, Zone; // UTF-8
    double Lat, Lon;
    unsigned Population;
};

// Sets up the library's message catalogue for ALanguage ("de") once per
// process: LANGUAGE is set to it (the program speaks one language, so a
// different LANGUAGE of the session would only mix English names into German
// text), the catalogue is read as UTF-8, and under the C or POSIX locale, where the message
// catalogues are not read at all, the messages category becomes C.UTF-8.
// Not thread-safe: call it before any other thread queries.
void PrepareGeonamesLanguage(const char* ALanguage);

// The library's matches for the UTF-8 text AQuery, best first. Serialised:
// safe from any thread.
std::vector<TGeonamesHit> QueryGeonames(const std::string& AQuery);
