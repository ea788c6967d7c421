<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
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
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Gleitkommawert</source>
        <translation>&apos;%1&apos; is not a valid floating-point value</translation>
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
</TS>
