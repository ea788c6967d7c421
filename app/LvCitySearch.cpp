// The city search: a city found by its name gives its coordinates, its zone
// and the name for saving the place, and the results follow at once.
#include "app/LvMain.h"

#include "app/LvGazetteer.h"
#include "controls/NumberEd.h"
#include "dialogs/CitySearchDlg.h"
#include "dialogs/WinUtils.h"
#include "ui_LvMain.h"

void TfrmLvMain::btCitySearchClick() {
    TCity city;
    if (!SearchCity(BottomRightPos(ui->btCitySearch), LvGazetteer(), city))
        return;
    ui->dcbLat->SetValue(city.Lat);
    ui->dcbLon->SetValue(city.Lon);
    // A city whose zone Qt does not know keeps the zone box as it is.
    ui->cxTimeZone->SelectZoneText(QString::fromLatin1(city.ZoneId));
    FPlaceNameSuggestion = city.Name;
    btnCalcClick();
}
