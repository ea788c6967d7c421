#pragma once
// The main window: the place and time inputs, every result field of one
// calculation, the saved locations and the commands around them.
#include "app/LvLocations.h"
#include "app/SettingsStore.h"
#include "charts/core/ChartInput.h"
#include "charts/core/ChartWindowState.h"
#include "engine/Lumivo.h"
#include "places/ZoneSpec.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

namespace Ui {
class TfrmLvMain;
}
struct TDayEvent;
struct TDisplayField;
class QLineEdit;
class TFloatEdit;
class TfrmLvChart;

class TfrmLvMain : public QWidget {
    Q_OBJECT

public:
    // Builds the window and runs FormCreate: start values, zone list, settings.
    explicit TfrmLvMain(QWidget* parent = nullptr);
    // Runs FormDestroy: writes the settings file.
    ~TfrmLvMain() override;

    // The result of the last calculation (start values before the first).
    const TLumivoData& Data() const { return lvData; }
    const QString& SettingsFileName() const { return IniName; }
    const QString& VersionName() const { return ProgVersName; }
    const QString& VersionDate() const { return ProgVersDate; }

    // The text of the About box, lines joined by CR LF.
    QString AboutText() const;

    // Saves the place under AName as the save button does after its dialogs,
    // and writes the settings file.
    void SavePlace(const QString& AName, double ALat, double ALon, double AHgt);

    // Event handlers; the window's controls are connected to them.
    void FormCreate();
    void btnCalcClick();
    void btTodayClick();
    void FormShow();
    void btDeltaTClick();
    void FormDestroy();
    void cbTwilightChange();
    void dcbLatCloseUp();
    void dcbLonCloseUp();
    void btSavePosClick();
    void cbPosListDropDown();
    void cbPosListCloseUp();
    void btRemPosClick();
    void btExitClick();
    void BitBtn1Click();
    void cxTimeZoneChange();
    void btCitySearchClick();
    // Opens the «Verlauf» window (made at the first click) on the last calculation.
    void btnChartClick();

    // The «Verlauf» window once it was opened, else nullptr.
    TfrmLvChart* ChartWindow() const { return FChart; }

    // Calculates with the inputs' committed values, without adding to the
    // history lists and without reading text still being typed elsewhere:
    // every committed change of an input does this once the window is shown.
    void Recalculate();
    // Copies every input and result as the text lumivo-cli writes for one date.
    void btCopyResultsClick();

signals:
    // Every calculation, once its results are shown: its place, date, time and zone.
    void Calculated(const TChartInput& AInput);

protected:
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    // Exit as the exit button does: typed text is taken (or its message shown)
    // while the window is still there.
    void closeEvent(QCloseEvent* AEvent) override;
    // Return and Enter in an input field calculate.
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // Start-up pieces, in the order FormCreate runs them.
    void ApplyDesignedSettings();
    void ShowBandCaptionsBold();
    void SetupPictures();
    void ConnectHandlers();
    void SetStartValues();
    void FillTimeZones();
    // The start value of the zone box: the computer's own zone.
    void SelectComputerZone();
    // With a named zone the box shows whether daylight saving applies on the
    // chosen date and cannot be changed; with a whole-hour zone it is the user's.
    void UpdateDaylightSavingBox();
    // The date and time pickers show now, as the clock of the chosen zone says.
    void SetNow();

    // The settings file: read at creation, written after each change of the
    // saved places and at destruction.
    void ReadSettings();
    void WriteSettings();

    // The saved places: cbPosList shows their names in list order.
    void FillPosList();
    // Writes the settings file after a change of the saved places and shows
    // the places as the file now holds them.
    void StorePlaces();
    void cbPosListActivated(int AIndex);
    void RecallChosenPlace();

    // The keys of the window and the inputs whose changes recalculate.
    void ConnectKeys();
    void ConnectLiveResults();

    // Pieces of one calculation.
    void CommitInputs();
    void Calculate();
    QString CopiedZoneText() const;
    // Refuses a latitude or longitude off the Earth and restores the last one.
    void CheckCoordinates();
    TDateTime InputDateTime() const;
    int InputZone() const;
    // The zone the inputs are in: the named one, or the whole hours with
    // daylight saving as a fixed offset.
    TZoneSpec InputZoneSpec() const;
    // Calls the engine for the inputs; with a named zone the offset of the
    // chosen local time is the zone's, and every event is in the offset valid
    // at its own instant.
    void Calculate(double ALat, double ALon, double AHeight, double ADeltaT,
                   TLumivoData& AData) const;
    void ShowZoneOffset();
    void ShowResults();
    // A result field with its control, bound once when the window is built.
    struct TResultControl {
        const TDisplayField* Field;
        QLineEdit* Edit;
        TFloatEdit* Number;     // the same control when the field is numeric, else nullptr
        const TDayEvent* Event; // the event whose time the field shows, else nullptr
    };
    void BindResultControls();
    void ShowResultField(const TResultControl& AControl);
    void ShowPictures();
    TChartInput ChartInputOf(double ALat, double ALon, double AHeight, const TLumivoData& AData,
                             const TZoneSpec& AZone) const;

    // The «Verlauf» window follows every calculation; a day chosen there
    // becomes the date and is calculated.
    void ConnectChart();
    void FollowInChart(const TChartInput& AInput);
    void ChartDateChosen(const QDate& ADate);
    TChartWindowState ChartState() const;

    std::unique_ptr<Ui::TfrmLvMain> ui;

    QString IniName;
    TSettingsStore FSettingsFile;
    QString PrgName;
    QString ProgVersName;
    QString ProgVersDate;
    TLumivoData lvData{};
    QList<TResultControl> FResultControls;

    // Image lists: signs in the order of TStarSign, phases in the order of
    // TLunarPhase, once as seen north and once as seen south of the equator.
    QList<QPixmap> ilStarSigns;
    QList<QPixmap> ilMoonPhases;
    QList<QPixmap> ilMoonPhasesSouth;

    bool FShownOnce = false;

    TLocationList FLocations;
    // The place chosen in cbPosList, recalled once its list has closed; -1 for none.
    int FChosenPlace = -1;
    // The name of the city last taken from the city search, offered when the
    // place is saved next.
    QString FPlaceNameSuggestion;
    // The daylight-saving box's own hint, shown while the user sets the box.
    QString FDaylightSavingHint;

    TfrmLvChart* FChart = nullptr; // a child window, made when first opened
    std::optional<TChartInput> FChartInput;
    // What the settings file held for the window until it is made.
    TChartWindowState FChartState;
};
