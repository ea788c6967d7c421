/*
 * Holds the table of whole-hour zones, reduces an offset in seconds to one of its entries and
 * builds an entry's list text. Rows are found by arithmetic, not by search, so they must stay in
 * ascending order without gaps from -11 to 12. Zone names are stored untranslated and translated
 * each time a text is built.
 */
#include "app/LvTimeZones.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>

// Names and regions are kept letter for letter as the list has always shown
// them, odd spellings and trailing blanks included.
const std::array<TTimeZone, 24> TimeZones = {{
    {-11, QT_TRANSLATE_NOOP("LvTimeZones", "UTC-11"), "Midwayinseln"},
    {-10, QT_TRANSLATE_NOOP("LvTimeZones", "Hawaii Std. Time (HST)"), "Honolulu"},
    {-9, QT_TRANSLATE_NOOP("LvTimeZones", "Alaska Std. Time (AKST)"), "Anchorage"},
    {-8, QT_TRANSLATE_NOOP("LvTimeZones", "Pacific Std. Time (PST)"), "Vancouver, Los Angeles"},
    {-7, QT_TRANSLATE_NOOP("LvTimeZones", "Mountain Std. Time (MST)"), "Edmonton, Denver"},
    {-6, QT_TRANSLATE_NOOP("LvTimeZones", "Central Std. Time (CST)"),
     "Winnipeg, Chicago, Dallas, Mexico"},
    {-5, QT_TRANSLATE_NOOP("LvTimeZones", "Eastern Std. Time (EST)"), "Toronto, New York, Lima"},
    {-4, QT_TRANSLATE_NOOP("LvTimeZones", "Atlantic Std. Time (AST)"), "Halifax, La Paz, Santiago"},
    {-3, QT_TRANSLATE_NOOP("LvTimeZones", "Brasilia Time (BRT)"),
     "Grönland, Rio de Janeiro, Buenos Aires"},
    {-2, QT_TRANSLATE_NOOP("LvTimeZones", "Fernando de Noronha Time (FNT)"), "Süg Georgien"},
    {-1, QT_TRANSLATE_NOOP("LvTimeZones", "Azores Time (AZOT)"), "Azoren"},
    {0, QT_TRANSLATE_NOOP("LvTimeZones", "Westeurop. Zeit (WEZ)"),
     "Island, London, Lissabon, Westafrika"},
    {1, QT_TRANSLATE_NOOP("LvTimeZones", "Mitteleurop. Zeit (MEZ)"),
     "Paris, Berlin, Rom, Algerien, Zentralafrika"},
    {2, QT_TRANSLATE_NOOP("LvTimeZones", "Osteurop. Zeit (EEZ)"),
     "Helsinki, Kiew, Athen, Istanbul, Süd-Afrika"},
    {3, QT_TRANSLATE_NOOP("LvTimeZones", "Moskauer Zeit (MSK)"), "Moskau, Saudi-Arabien, Kenia"},
    {4, QT_TRANSLATE_NOOP("LvTimeZones", "Samara Time (SAMT)"), "Georgien, Oman"},
    {5, QT_TRANSLATE_NOOP("LvTimeZones", "Pakistan Time (PKT)"), "Perm, Islamabad"},
    {6, QT_TRANSLATE_NOOP("LvTimeZones", "Novosibirsk Time (NOVT)"),
     "Omsk, Kasakstan, Indien(-0,5)"},
    {7, QT_TRANSLATE_NOOP("LvTimeZones", "Indochina Time (ICT)"), "Thailand, Vietnam"},
    {8, QT_TRANSLATE_NOOP("LvTimeZones", "China Std. Time (CST)"), "Peking, Malaysia, Perth"},
    {9, QT_TRANSLATE_NOOP("LvTimeZones", "Japan Std. Time (JST)"), "Yakutsk, Tokio"},
    {10, QT_TRANSLATE_NOOP("LvTimeZones", "East Austr. Time, (AET)"), "Wladiwostok, Sydney"},
    {11, QT_TRANSLATE_NOOP("LvTimeZones", "Magadan Time (MAGT)"), "Kamtschatka"},
    {12, QT_TRANSLATE_NOOP("LvTimeZones", "New Zealand Std. Time (NZST)"),
     "Marshall-Inseln, Wellington  "},
}};

TWholeHourZone NearestWholeHourZone(int AOffsetSeconds, bool ADaylightSaving) {
    // The list counts in standard time, so the daylight hour comes off first: 7200 s with daylight
    // saving leaves 3600 s, the +1 entry with the box ticked.
    const int standard = AOffsetSeconds - (ADaylightSaving ? 3600 : 0);
    // Dividing by 3600.0 keeps the fraction that lround needs: 19800 s is 5.5 h and gives 6,
    // -12600 s is -3.5 h and gives -4.
    const int hours = static_cast<int>(std::lround(standard / 3600.0));
    // Offsets beyond the table take its last row: 50400 s is 14 h and becomes 12.
    return {std::clamp(hours, MinTimeZoneOffset, MaxTimeZoneOffset), ADaylightSaving};
}

QString TimeZoneText(int AOffset) {
    // The sign is chosen here because the number is printed as an absolute value; zero gets ±.
    const QString sign = AOffset < 0   ? QStringLiteral("-")
                         : AOffset > 0 ? QStringLiteral("+")
                                       : QStringLiteral("±");
    // AOffset must lie in -11..12, since operator[] checks no bounds: -11 reads row 0, 1 reads row
    // 12.
    const TTimeZone& zone = TimeZones[static_cast<std::size_t>(TimeZoneIndexOfOffset(AOffset))];
    return QCoreApplication::translate("LvTimeZones", zone.ZoneName) + QStringLiteral(" (") + sign +
           QString::number(std::abs(AOffset)) + QLatin1Char(')');
}
