#include "app/LvTimeZones.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Names and regions are kept letter for letter as the list has always shown
// them, odd spellings and trailing blanks included.
const std::array<TTimeZone, 24> TimeZones = {{
    {-11, "UTC-11", "Midwayinseln"},
    {-10, "Hawaii Std. Time (HST)", "Honolulu"},
    {-9, "Alaska Std. Time (AKST)", "Anchorage"},
    {-8, "Pacific Std. Time (PST)", "Vancouver, Los Angeles"},
    {-7, "Mountain Std. Time (MST)", "Edmonton, Denver"},
    {-6, "Central Std. Time (CST)", "Winnipeg, Chicago, Dallas, Mexico"},
    {-5, "Eastern Std. Time (EST)", "Toronto, New York, Lima"},
    {-4, "Atlantic Std. Time (AST)", "Halifax, La Paz, Santiago"},
    {-3, "Brasilia Time (BRT)", "Grönland, Rio de Janeiro, Buenos Aires"},
    {-2, "Fernando de Noronha Time (FNT)", "Süg Georgien"},
    {-1, "Azores Time (AZOT)", "Azoren"},
    {0, "Westeurop. Zeit (WEZ)", "Island, London, Lissabon, Westafrika"},
    {1, "Mitteleurop. Zeit (MEZ)", "Paris, Berlin, Rom, Algerien, Zentralafrika"},
    {2, "Osteurop. Zeit (EEZ)", "Helsinki, Kiew, Athen, Istanbul, Süd-Afrika"},
    {3, "Moskauer Zeit (MSK)", "Moskau, Saudi-Arabien, Kenia"},
    {4, "Samara Time (SAMT)", "Georgien, Oman"},
    {5, "Pakistan Time (PKT)", "Perm, Islamabad"},
    {6, "Novosibirsk Time (NOVT)", "Omsk, Kasakstan, Indien(-0,5)"},
    {7, "Indochina Time (ICT)", "Thailand, Vietnam"},
    {8, "China Std. Time (CST)", "Peking, Malaysia, Perth"},
    {9, "Japan Std. Time (JST)", "Yakutsk, Tokio"},
    {10, "East Austr. Time, (AET)", "Wladiwostok, Sydney"},
    {11, "Magadan Time (MAGT)", "Kamtschatka"},
    {12, "New Zealand Std. Time (NZST)", "Marshall-Inseln, Wellington  "},
}};

TWholeHourZone NearestWholeHourZone(int AOffsetSeconds, bool ADaylightSaving) {
    const int standard = AOffsetSeconds - (ADaylightSaving ? 3600 : 0);
    const int hours = static_cast<int>(std::lround(standard / 3600.0));
    return {std::clamp(hours, MinTimeZoneOffset, MaxTimeZoneOffset), ADaylightSaving};
}

QString TimeZoneText(int AOffset) {
    const QString sign = AOffset < 0   ? QStringLiteral("-")
                         : AOffset > 0 ? QStringLiteral("+")
                                       : QStringLiteral("±");
    const TTimeZone& zone = TimeZones[static_cast<std::size_t>(TimeZoneIndexOfOffset(AOffset))];
    return QString::fromUtf8(zone.ZoneName) + QStringLiteral(" (") + sign +
           QString::number(std::abs(AOffset)) + QLatin1Char(')');
}
