/*
 * Turns stored zone text into a zone: a leading sign selects the offset parser, and other
 * non-empty text is looked up by id.
 */
#include "app/LvZoneText.h"

#include "places/ZoneOffsetText.h"

bool TryReadZoneText(const QString& AText, TZoneSpec& AZone) {
    const QString text = AText.trimmed();
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        int seconds = 0;
        if (!TryParseZoneOffset(text, seconds))
            return false;
        AZone = TZoneSpec::Fixed(seconds);
        return true;
    }
    return !text.isEmpty() && TZoneSpec::TryNamed(text.toLatin1(), AZone);
}
