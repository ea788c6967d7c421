<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>AlmanacTable</name>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ort: </source>
        <translation>Place: </translation>
    </message>
</context>
<context>
    <name>AngleText</name>
    <message>
        <source>keine Eingabe</source>
        <translation>no input</translation>
    </message>
    <message>
        <source>Grad, Minuten und Sekunden sind Zahlen</source>
        <translation>degrees, minutes and seconds are numbers</translation>
    </message>
    <message>
        <source>ein Vorzeichen steht nur vor den Grad</source>
        <translation>a sign goes only before the degrees</translation>
    </message>
    <message>
        <source>nur das letzte Feld hat Nachkommastellen</source>
        <translation>only the last field has decimals</translation>
    </message>
    <message>
        <source>Minuten 0…59</source>
        <translation>minutes 0…59</translation>
    </message>
    <message>
        <source>Sekunden 0…59</source>
        <translation>seconds 0…59</translation>
    </message>
</context>
<context>
    <name>CharGrid</name>
    <message>
        <source>Gitterindex außerhalb des zulässigen Bereichs</source>
        <translation>Grid index out of range</translation>
    </message>
</context>
<context>
    <name>CharTableDialog</name>
    <message>
        <source>Zeichentabelle</source>
        <translation>Character Map</translation>
    </message>
    <message>
        <source>Hex-Wert:</source>
        <translation>Hex value:</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ChartAxes</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mär</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Okt</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dez</source>
        <translation>Dec</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>Das Bild konnte nicht als „%1“ gespeichert werden: %2</source>
        <translation>The image could not be saved as “%1”: %2</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Charts</translation>
    </message>
</context>
<context>
    <name>ChartTexts</name>
    <message>
        <source>%1: Höhe %2°, Azimut %3°</source>
        <translation>%1: elevation %2°, azimuth %3°</translation>
    </message>
    <message>
        <source>Sonne</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Sonnenaufgang</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>Untergang</source>
        <translation>set</translation>
    </message>
    <message>
        <source>, Tageslänge %1 h</source>
        <translation>, day length %1 h</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Mondaufgang</source>
        <translation>Moonrise</translation>
    </message>
    <message>
        <source> ab</source>
        <translation> from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>until</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Astronomische Dämmerung</source>
        <translation>Astronomical twilight</translation>
    </message>
    <message>
        <source>Nautische Dämmerung</source>
        <translation>Nautical twilight</translation>
    </message>
    <message>
        <source>Bürgerliche Dämmerung</source>
        <translation>Civil twilight</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Astronomische Morgendämmerung</source>
        <translation>Astronomical dawn</translation>
    </message>
    <message>
        <source>Nautische Morgendämmerung</source>
        <translation>Nautical dawn</translation>
    </message>
    <message>
        <source>Bürgerliche Morgendämmerung</source>
        <translation>Civil dawn</translation>
    </message>
    <message>
        <source>Höchststand der Sonne</source>
        <translation>Transit of the Sun</translation>
    </message>
    <message>
        <source>Sonnenuntergang</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>Bürgerliche Abenddämmerung</source>
        <translation>Civil dusk</translation>
    </message>
    <message>
        <source>Nautische Abenddämmerung</source>
        <translation>Nautical dusk</translation>
    </message>
    <message>
        <source>Astronomische Abenddämmerung</source>
        <translation>Astronomical dusk</translation>
    </message>
    <message>
        <source>Höchststand des Mondes</source>
        <translation>Transit of the Moon</translation>
    </message>
    <message>
        <source>Monduntergang</source>
        <translation>Moonset</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>New moon</translation>
    </message>
    <message>
        <source>Vollmond</source>
        <translation>Full moon</translation>
    </message>
    <message>
        <source>d. MMMM</source>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>%1: kürzester Tag %2 (%3 h), längster Tag %4 (%5 h); %6: %7</source>
        <translation>%1: shortest day %2 (%3 h), longest day %4 (%5 h); %6: %7</translation>
    </message>
    <message>
        <source>dddd, d. MMMM yyyy</source>
        <translation>dddd, d MMMM yyyy</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>O</source>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>dddd, d. MMMM yyyy, HH:mm</source>
        <translation>dddd, d MMMM yyyy, HH:mm</translation>
    </message>
</context>
<context>
    <name>CitySearchDialog</name>
    <message>
        <source>Ort suchen</source>
        <translation>Find Place</translation>
    </message>
    <message>
        <source>&amp;Name des Ortes:</source>
        <translation>&amp;Place name:</translation>
    </message>
    <message>
        <source>z. B. Berlin, München, Adelaide</source>
        <translation>e.g. Berlin, Munich, Adelaide</translation>
    </message>
    <message>
        <source>Name des Ortes</source>
        <translation>Place name</translation>
    </message>
    <message>
        <source>Einen Teil des Ortsnamens eingeben; die passenden Orte erscheinen darunter, die besten zuerst.</source>
        <translation>Type part of the place name; matching places appear below, best matches first.</translation>
    </message>
    <message>
        <source>Doppelklick oder Eingabetaste übernimmt den gewählten Ort.</source>
        <translation>Double-click or press Enter to take the selected place.</translation>
    </message>
    <message>
        <source>Gefundene Orte</source>
        <translation>Places found</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Zeitzone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kein Ort gefunden.</source>
        <translation>No place found.</translation>
    </message>
    <message>
        <source>Suche …</source>
        <translation>Searching …</translation>
    </message>
</context>
<context>
    <name>CliApp</name>
    <message>
        <source>lumivo-cli: Die Ausgabe konnte nicht vollständig geschrieben werden.</source>
        <translation>lumivo-cli: The output could not be written completely.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>WINKEL</source>
        <translation>ANGLE</translation>
    </message>
    <message>
        <source>Geografische Breite in Grad, Nord positiv, Süd negativ: Dezimalgrad (52.52) oder Grad:Minuten:Sekunden (52:31:12). Pflichtangabe, außer mit --city.</source>
        <translation>Latitude in degrees, north positive, south negative: decimal degrees (52.52) or degrees:minutes:seconds (52:31:12). Required, except with --city.</translation>
    </message>
    <message>
        <source>Geografische Länge in Grad, Ost positiv, West negativ, Schreibweise wie --lat. Pflichtangabe, außer mit --city.</source>
        <translation>Longitude in degrees, east positive, west negative, written like --lat. Required, except with --city.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Ort aus dem Ortsverzeichnis, z. B. München: der beste Treffer gibt Breite, Länge und Zeitzone; schließt --lat und --lon aus.</source>
        <translation>Place from the gazetteer, e.g. Munich: the best match gives latitude, longitude and time zone; excludes --lat and --lon.</translation>
    </message>
    <message>
        <source>METER</source>
        <translation>METRES</translation>
    </message>
    <message>
        <source>Ellipsoidische Höhe in Metern (Vorgabe 0).</source>
        <translation>Ellipsoidal height in metres (default 0).</translation>
    </message>
    <message>
        <source>SEKUNDEN</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Delta T in Sekunden (Vorgabe: die Schätzung für heute).</source>
        <translation>Delta T in seconds (default: the estimate for today).</translation>
    </message>
    <message>
        <source>JJJJ-MM-TT</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Datum, 0001-01-01 bis 9999-12-31 (Vorgabe: heute).</source>
        <translation>Date, 0001-01-01 to 9999-12-31 (default: today).</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>Uhrzeit in Zonenzeit (Vorgabe: jetzt).</source>
        <translation>Time of day in zone time (default: now).</translation>
    </message>
    <message>
        <source>Benannte Zeitzone, z. B. Europe/Berlin: jedes Datum mit seinem eigenen Versatz, Sommerzeit nach den Regeln der Zone; schließt --zone und --dst aus.</source>
        <translation>Named time zone, e.g. Europe/Berlin: each date with its own offset, daylight saving time by the rules of the zone; excludes --zone and --dst.</translation>
    </message>
    <message>
        <source>VERSATZ</source>
        <translation>OFFSET</translation>
    </message>
    <message>
        <source>Feste Zeitzone: ganze Stunden (+1, -5) oder Viertelstunden von -12:00 bis +14:00 (5:30, +5:45, -3:30, 5.5). Ohne --zone, --tz, --dst und --city gilt die Zeitzone des Rechners.</source>
        <translation>Fixed time zone: whole hours (+1, -5) or quarter hours from -12:00 to +14:00 (5:30, +5:45, -3:30, 5.5). Without --zone, --tz, --dst and --city the computer&apos;s time zone applies.</translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation>COUNT</translation>
    </message>
    <message>
        <source>Anzahl aufeinanderfolgender Tage ab --date, jeweils zur selben Uhrzeit, 1 bis 36 600 (Vorgabe 1).</source>
        <translation>Number of consecutive days from --date, each at the same time of day, 1 to 36 600 (default 1).</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Ausgabe als text, csv oder json (Vorgabe text).</source>
        <translation>Output as text, csv or json (default text).</translation>
    </message>
    <message>
        <source>SPRACHE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>Sprache der Texte: de oder en (Vorgabe: die Sprache des Desktops). Zahlen, CSV-Kopfzeile und JSON-Namen bleiben gleich.</source>
        <translation>Language of the texts: de or en (default: the desktop&apos;s language). Numbers, the CSV header and the JSON names stay the same.</translation>
    </message>
    <message>
        <source>
Beispiele:
  lumivo-cli --lat 52.52 --lon 13.405 --height 34 --date 2024-06-21 --time 12:00 --zone 1 --dst
  lumivo-cli --lat 52:31:12 --lon 13:24:18 --date 2024-06-01 --days 30 --dst
  lumivo-cli --lat 52.52 --lon 13.405 --date 2024-01-01 --days 366 --format csv
  lumivo-cli --lat 52.52 --lon 13.405 --tz Europe/Berlin --date 2024-01-01 --days 366
  lumivo-cli --city München --date 2024-06-21 --time 12:00
  lumivo-cli --lat 28.61 --lon 77.21 --zone 5:30 --date 2024-03-20

Rückgabewert: 0 bei Erfolg, 2 bei ungültiger Eingabe, 1 wenn die Ausgabe nicht geschrieben werden konnte.
</source>
        <translation>
Examples:
  lumivo-cli --lat 52.52 --lon 13.405 --height 34 --date 2024-06-21 --time 12:00 --zone 1 --dst
  lumivo-cli --lat 52:31:12 --lon 13:24:18 --date 2024-06-01 --days 30 --dst
  lumivo-cli --lat 52.52 --lon 13.405 --date 2024-01-01 --days 366 --format csv
  lumivo-cli --lat 52.52 --lon 13.405 --tz Europe/Berlin --date 2024-01-01 --days 366
  lumivo-cli --city Munich --date 2024-06-21 --time 12:00
  lumivo-cli --lat 28.61 --lon 77.21 --zone 5:30 --date 2024-03-20

Exit status: 0 on success, 2 on invalid input, 1 if the output could not be written.
</translation>
    </message>
    <message>
        <source>Berechnungen um Lumivo: Sonne und Mond für einen Ort und eine Minute, oder Auf- und Untergänge für viele Tage.</source>
        <translation>Lumivo calculations: the Sun and the Moon for one place and minute, or rising and setting times for many days.</translation>
    </message>
    <message>
        <source>Sommerzeit: eine Stunde zur Zeitzone addieren (+12 wird +13); ohne --zone gilt +1, mit Sommerzeit also +2.</source>
        <translation>Daylight saving time: add one hour to the time zone (+12 becomes +13); without --zone +1 applies, so +2 with daylight saving time.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>Zeigt Programmtitel, Version und Lizenz an.</source>
        <translation>Displays the program title, version and licence.</translation>
    </message>
    <message>
        <source>Listet die Namen, die --tz annimmt.</source>
        <translation>Lists the names --tz accepts.</translation>
    </message>
    <message>
        <source>--%1 fehlt: %2</source>
        <translation>--%1 is missing: %2</translation>
    </message>
    <message>
        <source>eine benannte Zeitzone hat ihren Versatz aus ihren Regeln</source>
        <translation>a named time zone takes its offset from its rules</translation>
    </message>
    <message>
        <source>eine benannte Zeitzone kennt ihre Sommerzeit selbst</source>
        <translation>a named time zone knows its own daylight saving time</translation>
    </message>
    <message>
        <source>der Ort gibt Breite und Länge vor</source>
        <translation>the place gives latitude and longitude</translation>
    </message>
    <message>
        <source>--%1 und --%2 schließen sich aus: %3</source>
        <translation>--%1 and --%2 exclude each other: %3</translation>
    </message>
    <message>
        <source>--dst gilt mit --city nur zusammen mit --zone: die Zeitzone des Orts kennt ihre Sommerzeit selbst</source>
        <translation>--dst applies with --city only together with --zone: the place&apos;s time zone knows its own daylight saving time</translation>
    </message>
    <message>
        <source>ist kein bekannter Ort</source>
        <translation>is not a known place</translation>
    </message>
    <message>
        <source>ist keine gültige Höhe in Metern </source>
        <translation>is not a valid height in metres </translation>
    </message>
    <message>
        <source>ist kein gültiges Delta T in Sekunden </source>
        <translation>is not a valid Delta T in seconds </translation>
    </message>
    <message>
        <source>die geografische Breite muss angegeben werden</source>
        <translation>the latitude must be given</translation>
    </message>
    <message>
        <source>ist keine gültige Breite (−90…90)</source>
        <translation>is not a valid latitude (−90…90)</translation>
    </message>
    <message>
        <source>die geografische Länge muss angegeben werden</source>
        <translation>the longitude must be given</translation>
    </message>
    <message>
        <source>ist keine gültige Länge (−180…180)</source>
        <translation>is not a valid longitude (−180…180)</translation>
    </message>
    <message>
        <source>ist keine gültige Zeitzone (Viertelstunden von −12:00 bis +14:00, z. B. +1, 5:30, -3:30, 5.5)</source>
        <translation>is not a valid time zone (quarter hours from −12:00 to +14:00, e.g. +1, 5:30, -3:30, 5.5)</translation>
    </message>
    <message>
        <source>--dst: &apos;%1&apos; mit Sommerzeit liegt über +14:00</source>
        <translation>--dst: &apos;%1&apos; with daylight saving time is beyond +14:00</translation>
    </message>
    <message>
        <source>ist keine bekannte Zeitzone</source>
        <translation>is not a known time zone</translation>
    </message>
    <message>
        <source>ist kein gültiges Datum (JJJJ-MM-TT, 0001-01-01…9999-12-31)</source>
        <translation>is not a valid date (YYYY-MM-DD, 0001-01-01…9999-12-31)</translation>
    </message>
    <message>
        <source>ist keine gültige Uhrzeit (HH:MM, 00:00…23:59)</source>
        <translation>is not a valid time of day (HH:MM, 00:00…23:59)</translation>
    </message>
    <message>
        <source>ist keine gültige Anzahl von Tagen (1…36 600)</source>
        <translation>is not a valid number of days (1…36 600)</translation>
    </message>
    <message>
        <source>--days: &apos;%1&apos; Tage ab %2 reichen über den 9999-12-31 hinaus</source>
        <translation>--days: &apos;%1&apos; days from %2 reach beyond 9999-12-31</translation>
    </message>
    <message>
        <source>ist kein bekanntes Format (text, csv, json)</source>
        <translation>is not a known format (text, csv, json)</translation>
    </message>
    <message>
        <source>
Aufruf mit --help zeigt alle Optionen.</source>
        <translation>
Run with --help to see all options.</translation>
    </message>
    <message>
        <source>ist keine bekannte Sprache (de, en)</source>
        <translation>is not a known language (de, en)</translation>
    </message>
    <message>
        <source>Unerwartetes Argument &apos;%1&apos;</source>
        <translation>Unexpected argument &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Gleitkommawert</source>
        <translation>&apos;%1&apos; is not a valid floating-point value</translation>
    </message>
</context>
<context>
    <name>DayChart</name>
    <message>
        <source>Gewählte Zeit</source>
        <translation>Chosen time</translation>
    </message>
    <message>
        <source>Tagesverlauf von Sonne und Mond</source>
        <translation>The Sun and the Moon over the day</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Sonne</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
</context>
<context>
    <name>DayText</name>
    <message>
        <source>Ort und Zeit</source>
        <translation>Place and Time</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Geografische Breite</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Geografische Länge</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Ellipsoidische Höhe</source>
        <translation>Ellipsoidal height</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Delta T</source>
        <translation>Delta T</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zeitzone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Sommerzeit</source>
        <translation>Daylight saving time</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>DegreeComboBox</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Winkel (%2).</source>
        <translation>&apos;%1&apos; is not a valid angle (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayTable</name>
    <message>
        <source>Allgemeine Angaben</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Zeiten</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Dämmerungszeiten</source>
        <translation>Twilight</translation>
    </message>
    <message>
        <source>Position und Größe</source>
        <translation>Position and Size</translation>
    </message>
    <message>
        <source>Entfernung</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Julianisches Datum</source>
        <translation>Julian date</translation>
    </message>
    <message>
        <source>Greenwich-Sternzeit</source>
        <translation>Greenwich sidereal time</translation>
    </message>
    <message>
        <source>Lokale Sternzeit</source>
        <translation>Local sidereal time</translation>
    </message>
    <message>
        <source>Zeitgleichung</source>
        <translation>Equation of time</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Aufgang</source>
        <translation>Rise</translation>
    </message>
    <message>
        <source>Höchststand</source>
        <translation>Transit</translation>
    </message>
    <message>
        <source>Untergang</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>vom Erdmittelpunkt</source>
        <translation>from Earth&apos;s centre</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>vom Beobachter</source>
        <translation>from observer</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Deklination</source>
        <translation>Declination</translation>
    </message>
    <message>
        <source>Eklipt. Länge</source>
        <translation>Eclipt. longitude</translation>
    </message>
    <message>
        <source>Rektaszension</source>
        <translation>Right ascension</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>Sternzeichen</source>
        <translation>Zodiac sign</translation>
    </message>
    <message>
        <source>Bürgerlich</source>
        <translation>Civil</translation>
    </message>
    <message>
        <source>morgens</source>
        <translation>morning</translation>
    </message>
    <message>
        <source>abends</source>
        <translation>evening</translation>
    </message>
    <message>
        <source>Nautisch</source>
        <translation>Nautical</translation>
    </message>
    <message>
        <source>Astronomisch</source>
        <translation>Astronomical</translation>
    </message>
    <message>
        <source>Eklipt. Breite</source>
        <translation>Eclipt. latitude</translation>
    </message>
    <message>
        <source>Mondphase</source>
        <translation>Moon phase</translation>
    </message>
    <message>
        <source>Sonne</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
</context>
<context>
    <name>EditStringListDialog</name>
    <message>
        <source>Listeneinträge bearbeiten</source>
        <translation>Edit List Entries</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Eintrag verschieben</source>
        <translation>Move entry</translation>
    </message>
    <message>
        <source>Eintrag nach oben</source>
        <translation>Move entry up</translation>
    </message>
    <message>
        <source>Eintrag nach unten</source>
        <translation>Move entry down</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>EventStates</name>
    <message>
        <source>ganztägig über dem Horizont</source>
        <translation>above the horizon all day</translation>
    </message>
    <message>
        <source>ganztägig unter dem Horizont</source>
        <translation>below the horizon all day</translation>
    </message>
    <message>
        <source>keine astronomische Morgendämmerung an diesem Tag</source>
        <translation>no astronomical dawn on this day</translation>
    </message>
    <message>
        <source>ganztägig höher als 18° unter dem Horizont</source>
        <translation>higher than 18° below the horizon all day</translation>
    </message>
    <message>
        <source>ganztägig tiefer als 18° unter dem Horizont</source>
        <translation>lower than 18° below the horizon all day</translation>
    </message>
    <message>
        <source>keine nautische Morgendämmerung an diesem Tag</source>
        <translation>no nautical dawn on this day</translation>
    </message>
    <message>
        <source>ganztägig höher als 12° unter dem Horizont</source>
        <translation>higher than 12° below the horizon all day</translation>
    </message>
    <message>
        <source>ganztägig tiefer als 12° unter dem Horizont</source>
        <translation>lower than 12° below the horizon all day</translation>
    </message>
    <message>
        <source>keine bürgerliche Morgendämmerung an diesem Tag</source>
        <translation>no civil dawn on this day</translation>
    </message>
    <message>
        <source>ganztägig höher als 6° unter dem Horizont</source>
        <translation>higher than 6° below the horizon all day</translation>
    </message>
    <message>
        <source>ganztägig tiefer als 6° unter dem Horizont</source>
        <translation>lower than 6° below the horizon all day</translation>
    </message>
    <message>
        <source>kein Sonnenaufgang an diesem Tag</source>
        <translation>no sunrise on this day</translation>
    </message>
    <message>
        <source>kein Höchststand der Sonne an diesem Tag</source>
        <translation>no transit of the Sun on this day</translation>
    </message>
    <message>
        <source>kein Sonnenuntergang an diesem Tag</source>
        <translation>no sunset on this day</translation>
    </message>
    <message>
        <source>keine bürgerliche Abenddämmerung an diesem Tag</source>
        <translation>no civil dusk on this day</translation>
    </message>
    <message>
        <source>keine nautische Abenddämmerung an diesem Tag</source>
        <translation>no nautical dusk on this day</translation>
    </message>
    <message>
        <source>keine astronomische Abenddämmerung an diesem Tag</source>
        <translation>no astronomical dusk on this day</translation>
    </message>
    <message>
        <source>kein Mondaufgang an diesem Tag</source>
        <translation>no moonrise on this day</translation>
    </message>
    <message>
        <source>kein Höchststand des Mondes an diesem Tag</source>
        <translation>no transit of the Moon on this day</translation>
    </message>
    <message>
        <source>kein Monduntergang an diesem Tag</source>
        <translation>no moonset on this day</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Sie kann nicht gelesen werden und bleibt darum unverändert. %1</source>
        <translation>It cannot be read and is therefore left unchanged. %1</translation>
    </message>
    <message>
        <source>Sie ist größer als %1 MB.</source>
        <translation>It is larger than %1 MB.</translation>
    </message>
    <message>
        <source>etwas anderes</source>
        <translation>something else</translation>
    </message>
    <message>
        <source>eine benannte Pipe</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>ein Gerät</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei, sondern %1.</source>
        <translation>It is not a regular file but %1.</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Keine Berechtigung zum Schreiben.</source>
        <translation>No permission to write.</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt.</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gespeichert werden. %2</source>
        <translation>The file “%1” cannot be saved. %2</translation>
    </message>
    <message>
        <source>Keine Berechtigung zum Lesen.</source>
        <translation>No permission to read.</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien.</source>
        <translation>Too many open files.</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler beim Lesen.</source>
        <translation>Input/output error while reading.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>InputTextDialog</name>
    <message>
        <source>Text bearbeiten</source>
        <translation>Edit Text</translation>
    </message>
    <message>
        <source>Descriptor</source>
        <translation>Descriptor</translation>
    </message>
    <message>
        <source>Zeichentabelle</source>
        <translation>Character Map</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LocationText</name>
    <message>
        <source>Bitte einen Ortsnamen eingeben.</source>
        <translation>Please enter a place name.</translation>
    </message>
    <message>
        <source>Der Ortsname darf das Zeichen | nicht enthalten.</source>
        <translation>The place name must not contain the character |.</translation>
    </message>
    <message>
        <source>Der Ortsname darf keine Steuerzeichen enthalten.</source>
        <translation>The place name must not contain control characters.</translation>
    </message>
</context>
<context>
    <name>LvAbout</name>
    <message>
        <source>Programm: %1, Dokumentation: README.md der Quellen</source>
        <translation>Program: %1, documentation: README.md of the sources</translation>
    </message>
    <message>
        <source>Programm: %1, Dokumentation: %2</source>
        <translation>Program: %1, documentation: %2</translation>
    </message>
    <message>
        <source>Sonne und Mond: Modell geringer Genauigkeit,</source>
        <translation>Sun and Moon: a low-precision model,</translation>
    </message>
    <message>
        <source>Bahnelemente zur Epoche 1990 Januar 0,0.</source>
        <translation>orbital elements for the epoch 1990 January 0.0.</translation>
    </message>
    <message>
        <source>Genau etwa 1800–2200, sonst bis zu 1 h Fehler.</source>
        <translation>Accurate from about 1800 to 2200, otherwise errors of up to 1 h.</translation>
    </message>
</context>
<context>
    <name>LvAccessibility</name>
    <message>
        <source>Grad</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>arcminutes</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Metern</source>
        <translation>metres</translation>
    </message>
    <message>
        <source>Ort in Liste speichern</source>
        <translation>Save place in list</translation>
    </message>
    <message>
        <source>Gespeicherten Ort abrufen</source>
        <translation>Recall saved place</translation>
    </message>
    <message>
        <source>Ort aus der Liste löschen</source>
        <translation>Delete place from list</translation>
    </message>
    <message>
        <source>Delta T aus Datum berechnen</source>
        <translation>Estimate Delta T from the date</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit auf jetzt setzen</source>
        <translation>Set date and time to now</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Ergebnisse kopieren</source>
        <translation>Copy results</translation>
    </message>
    <message>
        <source>Verlauf anzeigen</source>
        <translation>Show charts</translation>
    </message>
    <message>
        <source>Über das Programm</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quit program</translation>
    </message>
    <message>
        <source>%1e Dämmerung %2</source>
        <translation>%1 twilight %2</translation>
    </message>
    <message>
        <source> in </source>
        <translation> in </translation>
    </message>
</context>
<context>
    <name>LvApplication</name>
    <message>
        <source>
Aufruf mit --help zeigt alle Optionen.</source>
        <translation>
Run with --help to see all options.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument &apos;%1&apos;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unbekannte Option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Nach &apos;%1&apos; fehlt der Wert.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Aufruf: lumivo [Optionen] [Qt-Optionen]
Berechnungen um Lumivo: Position, Auf- und Untergang, Dämmerung und Mondphase
von Sonne und Mond für einen Ort und eine Minute, im Fenster.

Optionen:
  -h, --help     Zeigt diese Hilfe an.
  --version      Zeigt Programmtitel, Version und Lizenz an.

Qt-Optionen:
  -platform NAME      Grafiksystem, z. B. xcb, wayland oder offscreen.
  -style NAME         Darstellungsstil der Bedienelemente, z. B. Fusion.
  -display ANZEIGE    X11-Anzeige, auf der das Fenster erscheint.
  -reverse            Fensteraufbau von rechts nach links.
  Weitere Optionen von Qt (-geometry, -platformtheme, -session ...) werden
  ebenso an Qt weitergereicht.

Die gespeicherten Orte und Einstellungen stehen in $XDG_CONFIG_HOME/lumivo.ini,
sonst in ~/.config/lumivo.ini. Dieselben Rechnungen ohne Fenster: lumivo-cli.

Rückgabewert: 0 bei Erfolg, 2 bei ungültigem Aufruf.
</source>
        <translation>Usage: lumivo [options] [Qt options]
Lumivo calculations: position, rise and set, twilight and lunar phase
of the Sun and the Moon for one place and minute, in a window.

Options:
  -h, --help     Displays this help.
  --version      Displays the program title, version and licence.

Qt options:
  -platform NAME      Windowing system, e.g. xcb, wayland or offscreen.
  -style NAME         Style of the controls, e.g. Fusion.
  -display DISPLAY    X11 display the window appears on.
  -reverse            Right-to-left window layout.
  Further Qt options (-geometry, -platformtheme, -session ...) are
  passed on to Qt as well.

The saved places and settings are kept in $XDG_CONFIG_HOME/lumivo.ini,
otherwise in ~/.config/lumivo.ini. The same calculations without a window: lumivo-cli.

Exit status: 0 on success, 2 on invalid usage.
</translation>
    </message>
</context>
<context>
    <name>LvCalc</name>
    <message>
        <source>Die geografische Breite muss zwischen -90° und 90° liegen.</source>
        <translation>The latitude must lie between -90° and 90°.</translation>
    </message>
    <message>
        <source>Die geografische Länge muss zwischen -180° und 180° liegen.</source>
        <translation>The longitude must lie between -180° and 180°.</translation>
    </message>
</context>
<context>
    <name>LvChart</name>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG graphic (*.svg)</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>&amp;Tag</source>
        <translation>&amp;Day</translation>
    </message>
    <message>
        <source>&amp;Jahr</source>
        <translation>&amp;Year</translation>
    </message>
    <message>
        <source>Bild &amp;speichern…</source>
        <translation>&amp;Save Image…</translation>
    </message>
    <message>
        <source>Die angezeigte Seite als PNG- oder SVG-Bild speichern.</source>
        <translation>Save the page shown as a PNG or SVG image.</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Die angezeigte Seite als Bild in die Zwischenablage legen.</source>
        <translation>Copy the page shown to the clipboard as an image.</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Das Fenster „Verlauf“ schließen.</source>
        <translation>Close the “Charts” window.</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Verlauf-%1-%2.png</source>
        <translation>Charts-%1-%2.png</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save Image</translation>
    </message>
</context>
<context>
    <name>LvMain</name>
    <message>
        <source>%1 muss zwischen %2 %4 und %3 %4 liegen.</source>
        <translation>%1 must lie between %2 %4 and %3 %4.</translation>
    </message>
    <message>
        <source>Die ellipsoidische Höhe</source>
        <translation>The ellipsoidal height</translation>
    </message>
    <message>
        <source>Delta T</source>
        <translation>Delta T</translation>
    </message>
    <message>
        <source>Die Zeitzone %1 bestimmt die Sommerzeit aus Datum und Uhrzeit; für eine feste Zeitzone eine der ganzen Stunden oben in der Liste wählen.</source>
        <translation>The time zone %1 decides daylight saving time from the date and time; for a fixed time zone choose one of the whole hours at the top of the list.</translation>
    </message>
</context>
<context>
    <name>LvPosList</name>
    <message>
        <source>Position speichern</source>
        <translation>Save Position</translation>
    </message>
    <message>
        <source>Dieser Ort ist bereits gespeichert - überschreiben?</source>
        <translation>This place is already saved - overwrite it?</translation>
    </message>
    <message>
        <source>Gespeicherte Orte bearbeiten</source>
        <translation>Edit Saved Places</translation>
    </message>
    <message>
        <source>Ortsname:</source>
        <translation>Place name:</translation>
    </message>
</context>
<context>
    <name>LvTimeZones</name>
    <message>
        <source>UTC-11</source>
        <translation>UTC-11</translation>
    </message>
    <message>
        <source>Hawaii Std. Time (HST)</source>
        <translation>Hawaii Std. Time (HST)</translation>
    </message>
    <message>
        <source>Alaska Std. Time (AKST)</source>
        <translation>Alaska Std. Time (AKST)</translation>
    </message>
    <message>
        <source>Pacific Std. Time (PST)</source>
        <translation>Pacific Std. Time (PST)</translation>
    </message>
    <message>
        <source>Mountain Std. Time (MST)</source>
        <translation>Mountain Std. Time (MST)</translation>
    </message>
    <message>
        <source>Central Std. Time (CST)</source>
        <translation>Central Std. Time (CST)</translation>
    </message>
    <message>
        <source>Eastern Std. Time (EST)</source>
        <translation>Eastern Std. Time (EST)</translation>
    </message>
    <message>
        <source>Atlantic Std. Time (AST)</source>
        <translation>Atlantic Std. Time (AST)</translation>
    </message>
    <message>
        <source>Brasilia Time (BRT)</source>
        <translation>Brasilia Time (BRT)</translation>
    </message>
    <message>
        <source>Fernando de Noronha Time (FNT)</source>
        <translation>Fernando de Noronha Time (FNT)</translation>
    </message>
    <message>
        <source>Azores Time (AZOT)</source>
        <translation>Azores Time (AZOT)</translation>
    </message>
    <message>
        <source>Westeurop. Zeit (WEZ)</source>
        <translation>Western Europ. Time (WET)</translation>
    </message>
    <message>
        <source>Mitteleurop. Zeit (MEZ)</source>
        <translation>Central Europ. Time (CET)</translation>
    </message>
    <message>
        <source>Osteurop. Zeit (EEZ)</source>
        <translation>Eastern Europ. Time (EET)</translation>
    </message>
    <message>
        <source>Moskauer Zeit (MSK)</source>
        <translation>Moscow Time (MSK)</translation>
    </message>
    <message>
        <source>Samara Time (SAMT)</source>
        <translation>Samara Time (SAMT)</translation>
    </message>
    <message>
        <source>Pakistan Time (PKT)</source>
        <translation>Pakistan Time (PKT)</translation>
    </message>
    <message>
        <source>Novosibirsk Time (NOVT)</source>
        <translation>Novosibirsk Time (NOVT)</translation>
    </message>
    <message>
        <source>Indochina Time (ICT)</source>
        <translation>Indochina Time (ICT)</translation>
    </message>
    <message>
        <source>China Std. Time (CST)</source>
        <translation>China Std. Time (CST)</translation>
    </message>
    <message>
        <source>Japan Std. Time (JST)</source>
        <translation>Japan Std. Time (JST)</translation>
    </message>
    <message>
        <source>East Austr. Time, (AET)</source>
        <translation>East Austr. Time (AET)</translation>
    </message>
    <message>
        <source>Magadan Time (MAGT)</source>
        <translation>Magadan Time (MAGT)</translation>
    </message>
    <message>
        <source>New Zealand Std. Time (NZST)</source>
        <translation>New Zealand Std. Time (NZST)</translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <source>Neumond</source>
        <translation>New moon</translation>
    </message>
    <message>
        <source>Zunehmende Sichel</source>
        <translation>Waxing crescent</translation>
    </message>
    <message>
        <source>Zunehmender Halbmond</source>
        <translation>First quarter</translation>
    </message>
    <message>
        <source>Zunehmender Mond</source>
        <translation>Waxing gibbous</translation>
    </message>
    <message>
        <source>Vollmond</source>
        <translation>Full moon</translation>
    </message>
    <message>
        <source>Abnehmender Mond</source>
        <translation>Waning gibbous</translation>
    </message>
    <message>
        <source>Abnehmender Halbmond</source>
        <translation>Last quarter</translation>
    </message>
    <message>
        <source>Abnehmende Sichel</source>
        <translation>Waning crescent</translation>
    </message>
</context>
<context>
    <name>MsgDlgButton</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Ignorieren</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>&amp;Alle</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>N&amp;ein für alle</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>Ja für a&amp;lle</source>
        <translation>Yes to A&amp;ll</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>MsgDlgCaption</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Berechnungen um Lumivo</source>
        <translation>Lumivo Calculations</translation>
    </message>
    <message>
        <source>Version %1 v. %2</source>
        <translation>Version %1 of %2</translation>
    </message>
    <message>
        <source>Lizenz: GNU GPL Version 3 oder neuer (GPL-3.0-or-later)</source>
        <translation>Licence: GNU GPL version 3 or later (GPL-3.0-or-later)</translation>
    </message>
    <message>
        <source>Ortsdaten: GeoNames (geonames.org), Lizenz CC BY 4.0</source>
        <translation>Place data: GeoNames (geonames.org), licence CC BY 4.0</translation>
    </message>
    <message>
        <source>Dies ist freie Software: Sie dürfen sie verändern und weitergeben.</source>
        <translation>This is free software: you are free to change and redistribute it.</translation>
    </message>
    <message>
        <source>Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.</source>
        <translation>There is NO WARRANTY, to the extent permitted by law.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Ein anderes Fenster des Programms hält die Sperrdatei %1 seit über %2 Sekunden.</source>
        <translation>Another window of the program has held the lock file %1 for more than %2 seconds.</translation>
    </message>
    <message>
        <source>Die Sperrdatei %1 kann nicht angelegt werden: %2</source>
        <translation>The lock file %1 cannot be created: %2</translation>
    </message>
    <message>
        <source>Sie enthält keine Einstellungen des Programms, und die Sicherungskopie %1 kann nicht angelegt werden: %2</source>
        <translation>It holds no settings of the program, and the backup copy %1 cannot be created: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 enthielt keine Einstellungen dieses Programms. Sie ist als %2 aufbewahrt; die Einstellungen stehen jetzt in einer neuen Datei.</source>
        <translation>The file %1 held no settings of this program. It has been kept as %2; the settings are now in a new file.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei %1 kann nicht gelesen werden. %2 Das Programm beginnt mit den Vorgaben und überschreibt die Datei nicht.</source>
        <translation>The settings file %1 cannot be read. %2 The program starts with the defaults and does not overwrite the file.</translation>
    </message>
    <message>
        <source>Sie konnte beim Start nicht gelesen werden und wird darum nicht überschrieben, damit nichts von dem verloren geht, was sie enthält.</source>
        <translation>It could not be read at start and is therefore not overwritten, so that nothing it holds is lost.</translation>
    </message>
    <message>
        <source>Sie kann gerade nicht gelesen werden und bleibt darum unverändert. %1</source>
        <translation>It cannot be read just now and is therefore left unchanged. %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Listenindex überschreitet das Maximum (%1)</source>
        <translation>List index exceeds the maximum (%1)</translation>
    </message>
</context>
<context>
    <name>TfrmLvMain</name>
    <message>
        <source>Berechnungen um Lumivo</source>
        <translation>Lumivo Calculations</translation>
    </message>
    <message>
        <source>Ort und Zeit</source>
        <translation>Place and Time</translation>
    </message>
    <message>
        <source>Geografische Breite</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Geografische Breite des Ortes eingeben oder aus den zuletzt benutzten wählen, nördlich positiv</source>
        <translation>Enter the latitude of the place or choose a recently used one; north is positive</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Geografische Länge</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Geografische Länge des Ortes eingeben oder aus den zuletzt benutzten wählen, östlich positiv</source>
        <translation>Enter the longitude of the place or choose a recently used one; east is positive</translation>
    </message>
    <message>
        <source>Ellipsoidische Höhe</source>
        <translation>Ellipsoidal height</translation>
    </message>
    <message>
        <source>Höhe des Ortes über dem Referenzellipsoid (WGS84) in Metern eingeben</source>
        <translation>Enter the height of the place above the reference ellipsoid (WGS84) in metres</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Ort nach Namen suchen (Strg+F)</source>
        <translation>Find a place by name (Ctrl+F)</translation>
    </message>
    <message>
        <source>Den eingegebenen Ort unter einem Namen in der Liste speichern</source>
        <translation>Save the place entered under a name in the list</translation>
    </message>
    <message>
        <source>Einen gespeicherten Ort auswählen und seine Angaben übernehmen</source>
        <translation>Choose a saved place and take its data</translation>
    </message>
    <message>
        <source>Gespeicherte Orte aus der Liste löschen</source>
        <translation>Delete saved places from the list</translation>
    </message>
    <message>
        <source>Delta T</source>
        <translation>Delta T</translation>
    </message>
    <message>
        <source>Differenz zwischen TDT und UTC in Sekunden</source>
        <translation>Difference between TDT and UTC in seconds</translation>
    </message>
    <message>
        <source>Differenz zwischen TDT und UTC in Sekunden eingeben</source>
        <translation>Enter the difference between TDT and UTC in seconds</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Delta T aus Datum berechnen</source>
        <translation>Estimate Delta T from the date</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Datum der Berechnung eingeben oder im Kalender wählen</source>
        <translation>Enter the date of the calculation or pick it in the calendar</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Uhrzeit der Berechnung in Stunden und Minuten eingeben</source>
        <translation>Enter the time of the calculation in hours and minutes</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit auf jetzt setzen</source>
        <translation>Set date and time to now</translation>
    </message>
    <message>
        <source>Zeitzone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Zeitunterschied zu UTC, mit dem zuletzt gerechnet wurde</source>
        <translation>Offset from UTC used in the last calculation</translation>
    </message>
    <message>
        <source>Zeitzone wählen, in der Datum, Uhrzeit und alle Zeiten gelten</source>
        <translation>Choose the time zone of the date, the time and all results</translation>
    </message>
    <message>
        <source>Sommerzeit</source>
        <translation>Daylight saving time</translation>
    </message>
    <message>
        <source>Ankreuzen, wenn zur Zeitzone eine Stunde Sommerzeit hinzukommt</source>
        <translation>Tick when one hour of daylight saving time is added to the zone</translation>
    </message>
    <message>
        <source>Allgemeine Angaben</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Julianisches Datum</source>
        <translation>Julian date</translation>
    </message>
    <message>
        <source>Greenwich-Sternzeit</source>
        <translation>Greenwich sidereal time</translation>
    </message>
    <message>
        <source>Lokale Sternzeit</source>
        <translation>Local sidereal time</translation>
    </message>
    <message>
        <source>Zeitgleichung</source>
        <translation>Equation of time</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Alle Ergebnisse für Ort und Zeit berechnen</source>
        <translation>Calculate all results for the place and time</translation>
    </message>
    <message>
        <source>Den Verlauf von Sonne und Mond über den Tag und das Jahr in einem eigenen Fenster zeigen (Strg+G)</source>
        <translation>Show the course of the Sun and the Moon over the day and the year in a window of its own (Ctrl+G)</translation>
    </message>
    <message>
        <source>Alle Eingaben und Ergebnisse als Text in die Zwischenablage kopieren (Strg+Umschalt+C)</source>
        <translation>Copy all inputs and results as text to the clipboard (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Angaben über das Programm zeigen</source>
        <translation>Show information about the program</translation>
    </message>
    <message>
        <source>Das Programm beenden und die Eingaben speichern</source>
        <translation>Quit the program and save the inputs</translation>
    </message>
    <message>
        <source>Sonne</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Zeiten</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Aufgang</source>
        <translation>Rise</translation>
    </message>
    <message>
        <source>Höchststand</source>
        <translation>Transit</translation>
    </message>
    <message>
        <source>Untergang</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Dämmerungszeiten</source>
        <translation>Twilight</translation>
    </message>
    <message>
        <source>Bürgerlich</source>
        <translation>Civil</translation>
    </message>
    <message>
        <source>Nautisch</source>
        <translation>Nautical</translation>
    </message>
    <message>
        <source>Astronomisch</source>
        <translation>Astronomical</translation>
    </message>
    <message>
        <source>Art der Dämmerung wählen, deren Zeiten daneben stehen</source>
        <translation>Choose the kind of twilight whose times are shown beside it</translation>
    </message>
    <message>
        <source>morgens</source>
        <translation>morning</translation>
    </message>
    <message>
        <source>abends</source>
        <translation>evening</translation>
    </message>
    <message>
        <source>Position und Größe</source>
        <translation>Position and Size</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>Deklination</source>
        <translation>Declination</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>Eklipt. Länge</source>
        <translation>Eclipt. longitude</translation>
    </message>
    <message>
        <source>Rektaszension</source>
        <translation>Right ascension</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Sternzeichen</source>
        <translation>Zodiac sign</translation>
    </message>
    <message>
        <source>Entfernung</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>vom Erdmittelpunkt</source>
        <translation>from Earth&apos;s centre</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>vom Beobachter</source>
        <translation>from observer</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Mondphase</source>
        <translation>Moon phase</translation>
    </message>
    <message>
        <source>Eklipt. Breite</source>
        <translation>Eclipt. latitude</translation>
    </message>
</context>
<context>
    <name>YearChart</name>
    <message>
        <source>Tageslänge</source>
        <translation>Day length</translation>
    </message>
    <message>
        <source>Gewählter Tag</source>
        <translation>Chosen day</translation>
    </message>
    <message>
        <source>Jahresverlauf von Tag, Dämmerung und Nacht</source>
        <translation>Day, twilight and night over the year</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>New moon</translation>
    </message>
    <message>
        <source>Vollmond</source>
        <translation>Full moon</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>ZodiacSign</name>
    <message>
        <source>Widder</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Stier</source>
        <translation>Taurus</translation>
    </message>
    <message>
        <source>Zwillinge</source>
        <translation>Gemini</translation>
    </message>
    <message>
        <source>Krebs</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Löwe</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Jungfrau</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Waage</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Skorpion</source>
        <translation>Scorpio</translation>
    </message>
    <message>
        <source>Schütze</source>
        <translation>Sagittarius</translation>
    </message>
    <message>
        <source>Steinbock</source>
        <translation>Capricorn</translation>
    </message>
    <message>
        <source>Wassermann</source>
        <translation>Aquarius</translation>
    </message>
    <message>
        <source>Fische</source>
        <translation>Pisces</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Add Entry</translation>
    </message>
    <message>
        <source>Eintrag bearbeiten</source>
        <translation>Edit Entry</translation>
    </message>
</context>
</TS>
