#include "places/ZoneSpec.h"

#include "places/NamedZones.h"
#include "places/ZoneOffsetText.h"

TZoneSpec::TZoneSpec() : FZone(QTimeZone::utc()) {}

TZoneSpec TZoneSpec::Fixed(int AOffsetSeconds) {
    TZoneSpec Spec;
    Spec.FFixedSeconds = AOffsetSeconds;
    Spec.FZone = QTimeZone(AOffsetSeconds);
    return Spec;
}

bool TZoneSpec::TryNamed(const QByteArray& AId, TZoneSpec& ASpec) {
    const QByteArray Id = CanonicalZoneId(AId);
    if (Id.isEmpty()) {
        return false;
    }
    ASpec = TZoneSpec();
    ASpec.FNamed = true;
    ASpec.FZone = QTimeZone(Id);
    return true;
}

TZoneSpec TZoneSpec::System(const QDateTime& AAt) {
    const QTimeZone Zone = QTimeZone::systemTimeZone();
    TZoneSpec Spec;
    if (TryNamed(Zone.id(), Spec)) {
        return Spec;
    }
    return Fixed(Zone.isValid() ? Zone.offsetFromUtc(AAt) : 0);
}

QString TZoneSpec::Text() const {
    return FNamed ? QString::fromLatin1(FZone.id()) : ZoneOffsetText(FFixedSeconds);
}

bool TZoneSpec::operator==(const TZoneSpec& AOther) const {
    return FNamed == AOther.FNamed && FFixedSeconds == AOther.FFixedSeconds &&
           (!FNamed || FZone.id() == AOther.FZone.id());
}
