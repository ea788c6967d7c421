/*
 * Builds zone choices so that a named zone is stored under its canonical id with fixed seconds 0,
 * and a fixed offset as seconds plus the matching Qt zone. Comparison and text rely on that split.
 */
#include "places/ZoneSpec.h"

#include "places/NamedZones.h"
#include "places/ZoneOffsetText.h"

TZoneSpec::TZoneSpec() : FZone(QTimeZone::utc()) {}

TZoneSpec TZoneSpec::Fixed(int AOffsetSeconds) {
    TZoneSpec Choice;
    Choice.FFixedSeconds = AOffsetSeconds;
    Choice.FZone = QTimeZone(AOffsetSeconds);
    return Choice;
}

bool TZoneSpec::TryNamed(const QByteArray& AId, TZoneSpec& AChoice) {
    const QByteArray Id = CanonicalZoneId(AId);
    if (Id.isEmpty()) {
        return false;
    }
    // Starts from the default, so a fixed offset AChoice held before cannot linger and upset
    // operator==.
    AChoice = TZoneSpec();
    AChoice.FNamed = true;
    AChoice.FZone = QTimeZone(Id);
    return true;
}

TZoneSpec TZoneSpec::System(const QDateTime& AAt) {
    const QTimeZone Zone = QTimeZone::systemTimeZone();
    TZoneSpec Choice;
    if (TryNamed(Zone.id(), Choice)) {
        return Choice;
    }
    return Fixed(Zone.isValid() ? Zone.offsetFromUtc(AAt) : 0);
}

QString TZoneSpec::Text() const {
    return FNamed ? QString::fromLatin1(FZone.id()) : ZoneOffsetText(FFixedSeconds);
}

bool TZoneSpec::operator==(const TZoneSpec& AOther) const {
    // Between fixed offsets the seconds alone decide.
    return FNamed == AOther.FNamed && FFixedSeconds == AOther.FFixedSeconds &&
           (!FNamed || FZone.id() == AOther.FZone.id());
}
