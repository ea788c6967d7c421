// The calculation command: collect the inputs, call the engine once, keep the
// record and show every result field and picture.
#include "app/LvMain.h"

#include "app/LvTimeZones.h"
#include "controls/NumberEd.h"
#include "format/DisplayTable.h"
#include "format/EventStates.h"
#include "format/LocationText.h"
#include "places/ZoneOffsetText.h"
#include "places/ZonedCalc.h"
#include "platform/ConvertError.h"
#include "platform/DateTimeUtils.h"
#include "ui_LvMain.h"

#include <QCoreApplication>
#include <cmath>

namespace {

constexpr int SecondsPerHour = 3600;

// Equal values, NaN being equal to NaN: a missing value stays missing.
bool SameValue(Extended A, Extended B) {
    return A == B || (std::isnan(A) && std::isnan(B));
}

} // namespace

void TfrmLvMain::btnCalcClick() {
    // A button takes no focus, so typed text has not been read yet.
    CommitInputs();
    ui->dcbLat->AddCurrentValue();
    ui->dcbLon->AddCurrentValue();
    Calculate();
}

// Takes every input's typed text as leaving the field would, in the order of
// the calculation: a bad latitude stops before the longitude is read, a bad
// height before Delta T. Nothing reaches the history lists or the results
// before every input is good.
void TfrmLvMain::CommitInputs() {
    ui->dcbLat->CommitText();
    ui->dcbLon->CommitText();
    CheckCoordinates();
    ui->edHeight->CommitText();
    ui->edDeltaT->CommitText();
    ui->dtDate->interpretText();
    ui->dtTime->interpretText();
    ui->cxTimeZone->CommitText();
}

// One calculation from the inputs' committed values.
void TfrmLvMain::Calculate() {
    const double lat = static_cast<double>(ui->dcbLat->Value());
    const double lon = static_cast<double>(ui->dcbLon->Value());
    const double height = static_cast<double>(ui->edHeight->CommittedValue());
    const double deltaT = static_cast<double>(ui->edDeltaT->CommittedValue());

    TLumivoData data{};
    Calculate(lat, lon, height, deltaT, data);
    lvData = data;
    ShowResults();
    ShowZoneOffset();
    ShowPictures();
    emit Calculated(ChartInputOf(lat, lon, height, data, InputZoneSpec()));
}

void TfrmLvMain::Calculate(double ALat, double ALon, double AHeight, double ADeltaT,
                           TLumivoData& AData) const {
    const std::optional<TZoneSpec> zone = ui->cxTimeZone->ChosenZone();
    if (!zone) {
        CalcLumivoData(ALat, ALon, AHeight, InputDateTime(), InputZone(), ADeltaT, AData);
        return;
    }
    const QTime time = ui->dtTime->time();
    AData = CalcZonedLumivoData(ALat, ALon, AHeight, ui->dtDate->date(),
                                QTime(time.hour(), time.minute()), *zone, ADeltaT)
                .Data;
}

// The offset the calculation took for the chosen local time, as «UTC+05:30».
void TfrmLvMain::ShowZoneOffset() {
    ui->lbZoneOffset->setText(QStringLiteral("UTC") + ZoneOffsetText(lvData.ZoneSeconds));
}

// A value outside the Earth's coordinates is refused before it reaches the
// history lists or the settings file: the box goes back to the value of the
// last calculation and every result field keeps its value.
void TfrmLvMain::CheckCoordinates() {
    if (!IsValidLatitude(static_cast<double>(ui->dcbLat->Value()))) {
        ui->dcbLat->SetValue(lvData.Lat);
        throw EConvertError(QCoreApplication::translate(
            "LvCalc", "Die geografische Breite muss zwischen -90° und 90° liegen."));
    }
    if (!IsValidLongitude(static_cast<double>(ui->dcbLon->Value()))) {
        ui->dcbLon->SetValue(lvData.Lon);
        throw EConvertError(QCoreApplication::translate(
            "LvCalc", "Die geografische Länge muss zwischen -180° und 180° liegen."));
    }
}

// The zone offset in hours, daylight saving included.
int TfrmLvMain::InputZone() const {
    const int offset = TimeZoneOffsetOfIndex(ui->cxTimeZone->currentIndex());
    return ui->cbDaylightSaving->isChecked() ? offset + 1 : offset;
}

TZoneSpec TfrmLvMain::InputZoneSpec() const {
    return ui->cxTimeZone->ChosenZone().value_or(TZoneSpec::Fixed(InputZone() * SecondsPerHour));
}

// The date at the whole minute of the time picker; seconds are dropped.
TDateTime TfrmLvMain::InputDateTime() const {
    const QTime time = ui->dtTime->time();
    return ComposeDateTime(ui->dtDate->date(), QTime(time.hour(), time.minute()));
}

void TfrmLvMain::ShowResults() {
    for (const TResultControl& control : FResultControls)
        ShowResultField(control);
}

// A field whose text and value stay as they are is not written again: no new
// text layout and no repaint.
void TfrmLvMain::ShowResultField(const TResultControl& AControl) {
    const QString text = DisplayText(*AControl.Field, lvData);
    if (AControl.Number) {
        const Extended value = DisplayValue(*AControl.Field, lvData);
        if (text != AControl.Edit->text() || !SameValue(value, AControl.Number->StoredValue()))
            AControl.Number->SetValue(value);
    } else if (text != AControl.Edit->text()) {
        AControl.Edit->setText(text);
    }
    // "--:--" alone does not tell polar day from polar night.
    if (AControl.Event) {
        const QString state = EventStateText(*AControl.Event, lvData);
        if (state != AControl.Edit->toolTip()) {
            AControl.Edit->setToolTip(state);
            AControl.Edit->setAccessibleDescription(state);
        }
    }
}

// The place, date, time and zone of a calculation; the time at its whole minute.
TChartInput TfrmLvMain::ChartInputOf(double ALat, double ALon, double AHeight,
                                     const TLumivoData& AData, const TZoneSpec& AZone) const {
    const QTime time = ui->dtTime->time();
    TChartInput input;
    input.Lat = ALat;
    input.Lon = ALon;
    input.Height = AHeight;
    input.DeltaT = AData.DeltaT;
    input.Date = ui->dtDate->date();
    input.Time = QTime(time.hour(), time.minute());
    input.Zone = AZone;
    return input;
}

void TfrmLvMain::ShowPictures() {
    // South of the equator the Moon is seen the other way round.
    const QList<QPixmap>& phases = lvData.Lat < 0 ? ilMoonPhasesSouth : ilMoonPhases;
    ui->imgSunSign->clear();
    ui->imgSunSign->setPixmap(ilStarSigns.at(static_cast<qsizetype>(lvData.SunSign)));
    ui->imgMoonPhase->clear();
    ui->imgMoonPhase->setPixmap(phases.at(static_cast<qsizetype>(lvData.MoonPhase)));
    ui->imgMoonSign->clear();
    ui->imgMoonSign->setPixmap(ilStarSigns.at(static_cast<qsizetype>(lvData.MoonSign)));
}
