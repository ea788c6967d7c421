/*
 * Answers city searches through the GeoNames query functions. The constructor prepares the
 * language for names; Search then trims the text, returns early when it is blank, and copies each
 * hit into a TCity in the order received.
 */
#include "places/GeonamesGazetteer.h"

#include "places/GeonamesQuery.h"
#include "places/NamedZones.h"

TGeonamesGazetteer::TGeonamesGazetteer(const QString& ALanguage) {
    PrepareGeonamesLanguage(ALanguage.toUtf8().constData());
}

QList<TCity> TGeonamesGazetteer::Search(const QString& AText) const {
    const QString Text = AText.trimmed();
    if (Text.isEmpty()) {
        return {};
    }
    QList<TCity> Cities;
    for (const TGeonamesHit& Hit : QueryGeonames(Text.toStdString())) {
        TCity City;
        City.Name = QString::fromStdString(Hit.Name);
        City.Region = QString::fromStdString(Hit.State);
        City.Country = QString::fromStdString(Hit.Country);
        City.Lat = Hit.Lat;
        City.Lon = Hit.Lon;
        // The country code goes along with the raw zone name, and the result may differ from that
        // name.
        City.ZoneId = CanonicalZoneId(QByteArray::fromStdString(Hit.Zone),
                                      QString::fromStdString(Hit.CountryCode));
        City.Population = Hit.Population;
        Cities.append(City);
    }
    return Cities;
}
