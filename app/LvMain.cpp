#include "app/LvMain.h"

#include "app/LvAccessibility.h"
#include "app/LvClock.h"
#include "app/LvFieldWidths.h"
#include "app/LvPictures.h"
#include "app/LvTimeZones.h"
#include "app/LvWindowFont.h"
#include "app/UnixSignals.h"
#include "controls/NumberEd.h"
#include "format/DisplayTable.h"
#include "format/EventStates.h"
#include "format/InputFormats.h"
#include "format/ProgramInfo.h"
#include "format/StringUtils.h"
#include "places/NamedZones.h"
#include "places/ZoneTime.h"
#include "platform/DateTimeUtils.h"
#include "platform/FormatSettings.h"
#include "platform/PathUtils.h"
#include "platform/WinShell.h"
#include "platform/widgets/ErrorReport.h"
#include "ui_LvMain.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QShowEvent>
#include <cmath>

namespace {

// The locale's short date, but always with a four-digit year, so that 1800
// and 2000 never look alike.
QString FourDigitYearFormat(QString AFormat) {
    if (!AFormat.contains(QLatin1String("yyyy")))
        AFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return AFormat;
}

// «Delta T muss zwischen -100 000 s und 1 000 000 s liegen.»
QString RangeMessage(const QString& AWhat, double AMin, double AMax, const QString& AUnit) {
    const auto number = [](double AValue) {
        return InsertThousandSeparators(QString::number(static_cast<qint64>(AValue)), u' ');
    };
    return QCoreApplication::translate("LvMain", "%1 muss zwischen %2 %4 und %3 %4 liegen.")
        .arg(AWhat, number(AMin), number(AMax), AUnit);
}

// The program file's name without folder and extension ("lumivo").
QString ProgramName() {
    const QString path = StripFileExt(QCoreApplication::applicationFilePath());
    return QFileInfo(path).fileName();
}

} // namespace

TfrmLvMain::TfrmLvMain(QWidget* parent) : QWidget(parent), ui(new Ui::TfrmLvMain) {
    ui->setupUi(this);
    RunGuarded([this] { FormCreate(); });
    SetupAccessibility(this);
}

TfrmLvMain::~TfrmLvMain() {
    RunGuarded([this] { FormDestroy(); });
    // The controls outlive ui by a moment and report their lists closing as
    // they are hidden; no handler may run on a half-destroyed window.
    for (QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

void TfrmLvMain::FormCreate() {
    ApplyDesignedSettings();
    SetupPictures();
    ConnectHandlers();

    PrgName = ProgramName();
    ProgVersName = ProgramTitle();
    ProgVersDate = ProgramVersionDate();
    InitLumivoData(lvData);
    SetStartValues();
    FillTimeZones();
    IniName = MakeFileName(GetShellFolder(CSIDL_APPDATA), PrgName, QStringLiteral("ini"));
    ReadSettings();
    FillPosList();
    // A zone read from the file has a clock of its own.
    SetNow();
    UpdateDaylightSavingBox();
    CloseOnQuitSignals(this);
    // The zone list is filled now: the layout learns its widest entry.
    FitFieldsToWidestTexts(this);
}

void TfrmLvMain::FormShow() {
    ui->pcTwilight->setCurrentIndex(0);
    btnCalcClick();
}

void TfrmLvMain::FormDestroy() {
    // A file that could not be read at start is never written; that was said then.
    if (!FSettingsFile.WriteRefused())
        WriteSettings();
}

void TfrmLvMain::showEvent(QShowEvent* AEvent) {
    QWidget::showEvent(AEvent);
    // Qt shows the window again after it was minimised; only the first
    // showing calculates.
    if (FShownOnce)
        return;
    FShownOnce = true;
    RunGuarded([this] { FormShow(); });
}

void TfrmLvMain::changeEvent(QEvent* AEvent) {
    QWidget::changeEvent(AEvent);
    // Another font writes the widest values wider or narrower.
    if (AEvent->type() == QEvent::FontChange)
        FitFieldsToWidestTexts(this);
}

void TfrmLvMain::ApplyDesignedSettings() {
    setFont(WindowFont());
    ShowBandCaptionsBold();
    FitFieldsToWidestTexts(this);
    // The designed size; the layouts make it larger where the font needs room.
    resize(526, 611);

    for (TDegreeComboBox* box : {ui->dcbLat, ui->dcbLon}) {
        box->setEditable(true);
        box->setDigits(CoordinateInputFormat.Digits);
        // before the format: seconds need 4 decimals or more
        box->setDecimal(CoordinateInputFormat.Decimal);
        box->setFormat(CoordinateInputFormat.Format);
    }
    for (auto [edit, format] :
         {std::pair{ui->edHeight, HeightInputFormat}, std::pair{ui->edDeltaT, DeltaTInputFormat}}) {
        edit->setFloatFormat(format.Format);
        edit->setDigits(format.Digits);
        edit->setDecimal(format.Decimal);
        edit->setThSeparator(format.ThSeparator);
    }
    ui->edDeltaT->setAlignment(TAlignment::taRightJustify);
    ui->edHeight->SetRange(
        MinHeightInput, MaxHeightInput,
        RangeMessage(QCoreApplication::translate("LvMain", "Die ellipsoidische Höhe"),
                     MinHeightInput, MaxHeightInput, QStringLiteral("m")));
    ui->edDeltaT->SetRange(MinDeltaTInput, MaxDeltaTInput,
                           RangeMessage(QCoreApplication::translate("LvMain", "Delta T"),
                                        MinDeltaTInput, MaxDeltaTInput, QStringLiteral("s")));

    BindResultControls();

    ui->dtDate->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    ui->dtDate->setDisplayFormat(FourDigitYearFormat(FormatSettings().ShortDateFormat));
    ui->dtTime->setDisplayFormat(QStringLiteral("HH:mm"));
    ui->cbDaylightSaving->setChecked(false);
    FDaylightSavingHint = ui->cbDaylightSaving->toolTip();
    ui->cbTwilight->setCurrentIndex(0);
}

// Only the four band captions are bold. Each font sets only its weight, so
// family, size and width still follow the window's font when that changes.
void TfrmLvMain::ShowBandCaptionsBold() {
    QFont bold;
    bold.setBold(true);
    QFont normal;
    normal.setBold(false);
    for (QGroupBox* band : {ui->gbInput, ui->gbCommon, ui->gbSun, ui->gbMoon}) {
        band->setFont(bold);
        for (QWidget* child : band->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->setFont(normal);
    }
}

void TfrmLvMain::SetupPictures() {
    const qreal dpr = devicePixelRatioF();
    ilStarSigns = StarSignPictures(dpr);
    ilMoonPhases = MoonPhasePictures(false, dpr);
    ilMoonPhasesSouth = MoonPhasePictures(true, dpr);

    struct Glyph {
        QAbstractButton* Button;
        TGlyph Kind;
        int Size;
    };
    const Glyph glyphs[] = {
        {ui->btnCalc, TGlyph::glCalc, 32},
        {ui->btnChart, TGlyph::glChart, 32},
        {ui->BitBtn1, TGlyph::glAbout, 22},
        {ui->btExit, TGlyph::glExit, 22},
        {ui->btToday, TGlyph::glToday, 15},
        {ui->btDeltaT, TGlyph::glDeltaT, 15},
        {ui->btSavePos, TGlyph::glSavePos, 15},
        {ui->btRemPos, TGlyph::glRemPos, 15},
        {ui->btCitySearch, TGlyph::glCitySearch, 15},
        {ui->btCopyResults, TGlyph::glCopy, 22},
    };
    for (const Glyph& glyph : glyphs) {
        glyph.Button->setIcon(GlyphIcon(glyph.Kind, glyph.Size));
        glyph.Button->setIconSize(QSize(glyph.Size, glyph.Size));
    }
    // Design-time pictures until the first calculation replaces them.
    ui->imgSunSign->setPixmap(ilStarSigns.front());
    ui->imgMoonSign->setPixmap(ilStarSigns.front());
    ui->imgMoonPhase->setPixmap(ilMoonPhases.front());
}

void TfrmLvMain::ConnectHandlers() {
    ConnectGuarded(ui->btnCalc, &QPushButton::clicked, this, &TfrmLvMain::btnCalcClick);
    ConnectGuarded(ui->btToday, &QPushButton::clicked, this, &TfrmLvMain::btTodayClick);
    ConnectGuarded(ui->btDeltaT, &QPushButton::clicked, this, &TfrmLvMain::btDeltaTClick);
    ConnectGuarded(ui->cbTwilight, &QComboBox::currentIndexChanged, this,
                   &TfrmLvMain::cbTwilightChange);
    // A history list counts as closed with an entry only when the user chose
    // one; the box reports that choice as a click.
    ConnectGuarded(ui->dcbLat, &TCustomFloatComboBox::click, this, &TfrmLvMain::dcbLatCloseUp);
    ConnectGuarded(ui->dcbLon, &TCustomFloatComboBox::click, this, &TfrmLvMain::dcbLonCloseUp);
    ConnectGuarded(ui->btSavePos, &QPushButton::clicked, this, &TfrmLvMain::btSavePosClick);
    ConnectGuarded(ui->cbPosList, &TPosListBox::dropDown, this, &TfrmLvMain::cbPosListDropDown);
    ConnectGuarded(ui->cbPosList, &TPosListBox::closeUp, this, &TfrmLvMain::cbPosListCloseUp);
    ConnectGuarded(ui->cbPosList, &QComboBox::activated, this, &TfrmLvMain::cbPosListActivated);
    ConnectGuarded(ui->btRemPos, &QPushButton::clicked, this, &TfrmLvMain::btRemPosClick);
    ConnectGuarded(ui->btExit, &QPushButton::clicked, this, &TfrmLvMain::btExitClick);
    ConnectGuarded(ui->BitBtn1, &QPushButton::clicked, this, &TfrmLvMain::BitBtn1Click);
    ConnectChart();
    ConnectGuarded(ui->btCopyResults, &QPushButton::clicked, this, &TfrmLvMain::btCopyResultsClick);
    ConnectGuarded(ui->cxTimeZone, &QComboBox::currentIndexChanged, this,
                   &TfrmLvMain::cxTimeZoneChange);
    ConnectGuarded(ui->dtDate, &QDateEdit::dateChanged, this, &TfrmLvMain::UpdateDaylightSavingBox);
    ConnectGuarded(ui->dtTime, &QTimeEdit::timeChanged, this, &TfrmLvMain::UpdateDaylightSavingBox);
    ConnectGuarded(ui->btCitySearch, &QPushButton::clicked, this, &TfrmLvMain::btCitySearchClick);
    // The picture button has no text for a mnemonic; the usual key for finding.
    auto* citySearch = new QShortcut(QKeySequence::Find, this);
    citySearch->setObjectName(QStringLiteral("scCitySearch"));
    ConnectGuarded(citySearch, &QShortcut::activated, this, &TfrmLvMain::btCitySearchClick);
    ConnectKeys();
    ConnectLiveResults();
}

void TfrmLvMain::SetStartValues() {
    ui->dcbLat->SetValue(lvData.Lat);
    ui->dcbLon->SetValue(lvData.Lon);
    // Whole seconds, a tie going to the even second.
    ui->edDeltaT->SetValue(std::nearbyint(lvData.DeltaT));
    SetNow();
}

void TfrmLvMain::FillTimeZones() {
    ui->cxTimeZone->FillZones(NamedZoneIds(), LvNow());
    ui->cxTimeZone->setCurrentIndex(DefaultTimeZoneIndex);
    SelectComputerZone();
}

void TfrmLvMain::SelectComputerZone() {
    ui->cxTimeZone->SelectZone(TZoneSpec::System(LvNow()));
}

void TfrmLvMain::SetNow() {
    const std::optional<TZoneSpec> zone = ui->cxTimeZone->ChosenZone();
    const QDateTime now = zone ? LvNow().toTimeZone(zone->TimeZone()) : LvNow().toLocalTime();
    ui->dtDate->setDate(now.date());
    ui->dtTime->setTime(now.time());
}

void TfrmLvMain::cxTimeZoneChange() {
    UpdateDaylightSavingBox();
}

void TfrmLvMain::UpdateDaylightSavingBox() {
    const std::optional<TZoneSpec> zone = ui->cxTimeZone->ChosenZone();
    QCheckBox* box = ui->cbDaylightSaving;
    box->setEnabled(!zone);
    QString hint = FDaylightSavingHint;
    if (zone) {
        const QTime time = ui->dtTime->time();
        box->setChecked(
            ResolveLocalTime(*zone, ui->dtDate->date(), QTime(time.hour(), time.minute()))
                .DaylightSaving);
        hint =
            QCoreApplication::translate(
                "LvMain", "Die Zeitzone %1 bestimmt die Sommerzeit aus Datum und Uhrzeit; für "
                          "eine feste Zeitzone eine der ganzen Stunden oben in der Liste wählen.")
                .arg(zone->Text());
    }
    // A screen reader gives the hint as the box's description.
    box->setToolTip(hint);
    box->setAccessibleDescription(hint);
}

// Each row of the display table gets its control once; a calculation then
// writes the fields without looking them up.
void TfrmLvMain::BindResultControls() {
    FResultControls.clear();
    for (const TDisplayField& field : DisplayFields()) {
        auto* edit = findChild<QLineEdit*>(QLatin1String(field.ControlName));
        edit->setReadOnly(true);
        auto* number = qobject_cast<TFloatEdit*>(edit);
        if (number) {
            number->setFloatFormat(field.Format);
            number->setDigits(static_cast<quint16>(field.Digits));
            number->setDecimal(static_cast<quint16>(field.Decimal));
            number->setThSeparator(QChar(field.ThSeparator));
        }
        FResultControls.append(
            {&field, edit, number, FindDayEvent(QString::fromUtf8(field.FieldName))});
    }
}
