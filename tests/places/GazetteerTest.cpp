// Finding a city by its name: the fixed list the tests and the dialog's tests
// use, and the system's city library with German names.
#include "places/FixedGazetteer.h"
#include "places/GeonamesGazetteer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <thread>

namespace {

TCity City(const char* AName, const char* ARegion, quint32 APopulation) {
    TCity C;
    C.Name = QString::fromUtf8(AName);
    C.Region = QString::fromUtf8(ARegion);
    C.Country = QStringLiteral("Deutschland");
    C.ZoneId = "Europe/Berlin";
    C.Population = APopulation;
    return C;
}

QStringList Names(const QList<TCity>& ACities) {
    QStringList Result;
    for (const TCity& C : ACities) {
        Result.append(C.DisplayName());
    }
    return Result;
}

} // namespace

TEST(FixedGazetteer, PrefixMatchesFirstThenLargerPlaces) {
    const TFixedGazetteer G({City("Neuberlin", "Sachsen", 900), City("Berlin", "Berlin", 3400000),
                             City("Bernau", "Brandenburg", 40000),
                             City("Berlingerode", "Thüringen", 500)});
    EXPECT_EQ(Names(G.Search(QStringLiteral("ber"))),
              QStringList({QStringLiteral("Berlin, Deutschland"),
                           QStringLiteral("Bernau, Brandenburg, Deutschland"),
                           QString::fromUtf8("Berlingerode, Thüringen, Deutschland"),
                           QStringLiteral("Neuberlin, Sachsen, Deutschland")}));
    EXPECT_TRUE(G.Search(QStringLiteral("Xyz")).isEmpty());
    EXPECT_TRUE(G.Search(QStringLiteral("  ")).isEmpty());
}

// One process, one preparation of the library's catalogue: under the plain C
// locale and a session language of English, where gettext would give English
// names only.
TEST(GeonamesGazetteer, FindsCitiesInGermanUnderTheCLocale) {
    qputenv("LANGUAGE", "en_US:en");
    std::setlocale(LC_ALL, "C");
    const TGeonamesGazetteer G;

    const QList<TCity> Berlin = G.Search(QStringLiteral("Berlin"));
    ASSERT_FALSE(Berlin.isEmpty());
    EXPECT_EQ(Berlin.front().Name, QStringLiteral("Berlin"));
    EXPECT_EQ(Berlin.front().Country, QStringLiteral("Deutschland"));
    EXPECT_EQ(Berlin.front().ZoneId, QByteArray("Europe/Berlin"));
    EXPECT_NEAR(Berlin.front().Lat, 52.52, 0.005);
    EXPECT_NEAR(Berlin.front().Lon, 13.41, 0.005);

    const QList<TCity> Munich = G.Search(QString::fromUtf8("München"));
    ASSERT_FALSE(Munich.isEmpty());
    EXPECT_EQ(Munich.front().DisplayName(), QString::fromUtf8("München, Bayern, Deutschland"));

    // The library files Kyiv under the older id Europe/Kiev.
    const QList<TCity> Kyiv = G.Search(QStringLiteral("Kyiv"));
    ASSERT_FALSE(Kyiv.isEmpty());
    EXPECT_EQ(Kyiv.front().ZoneId, QByteArray("Europe/Kyiv"));

    EXPECT_TRUE(G.Search(QStringLiteral("Xyzzyqwv")).isEmpty());
    EXPECT_TRUE(G.Search(QString()).isEmpty());

    // Two lookups at once from worker threads, as the search dialog runs them.
    QList<TCity> A, B;
    std::thread T1([&] { A = G.Search(QString::fromUtf8("Köln")); });
    std::thread T2([&] { B = G.Search(QStringLiteral("Wien")); });
    T1.join();
    T2.join();
    ASSERT_FALSE(A.isEmpty());
    ASSERT_FALSE(B.isEmpty());
    EXPECT_EQ(A.front().Name, QString::fromUtf8("Köln"));
    EXPECT_EQ(B.front().Name, QStringLiteral("Wien"));
    EXPECT_EQ(B.front().ZoneId, QByteArray("Europe/Vienna"));
}
