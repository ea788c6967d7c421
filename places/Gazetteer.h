#pragma once
// Finding a place by its name: a city with its coordinates and named zone,
// behind an interface of our own so that tests can use a fixed list.
#include <QByteArray>
#include <QList>
#include <QString>

struct TCity {
    QString Name;      // in the program's language where the gazetteer has it ("München")
    QString Region;    // state or province ("Bayern"), may be empty
    QString Country;   // ("Deutschland")
    double Lat = 0;    // degrees, north positive
    double Lon = 0;    // degrees, east positive
    QByteArray ZoneId; // an id of NamedZoneIds(), empty when the city's zone is unknown to Qt
    quint32 Population = 0;

    // «München, Bayern, Deutschland» (the region left out when empty or the same as the name).
    QString DisplayName() const;
};

class TGazetteer {
public:
    virtual ~TGazetteer() = default;
    // The cities matching AText, the best matches first; empty when nothing
    // matches or AText is blank. Never throws. Safe to call from any thread,
    // also from several at once.
    virtual QList<TCity> Search(const QString& AText) const = 0;
};
