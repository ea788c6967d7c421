// The calculation command: inputs in, one engine call, every field shown.
#include "LvTestWindow.h"
#include "ModalHelper.h"
#include "app/LvPictures.h"

#include <QApplication>

namespace {

// Zone index 12 stands for offset 1 (12 - 11), and daylight saving makes it 2. Noon here is
// therefore 10:00 UTC, which the Julian date expected further down depends on.
const TLvInputs kBerlin{"Berlin",     52.52, 13.405, 34, QDate(2024, 6, 21),
                        QTime(12, 0), 12,    true,   69};
// The rows cover both hemispheres, east and west longitudes and a place with midnight sun. Other
// tests pick rows by position, [2] for Sydney and [3] for Tromsø, so a new place belongs at the
// end.
const TLvInputs kPlaces[] = {
    kBerlin,
    {"New York", 40.7128, -74.006, 10, QDate(2024, 3, 20), QTime(8, 0), 6, true, 69},
    {"Sydney", -33.8688, 151.2093, 58, QDate(2024, 12, 21), QTime(18, 30), 21, true, 69},
    {"Tromsø", 69.6492, 18.9553, 10, QDate(2024, 6, 21), QTime(23, 0), 12, true, 69},
};

// The expected record comes from a direct engine call with the same inputs, and the expected texts
// from DisplayText. This checks the path from the input fields through the engine to the result
// fields, not whether the astronomy is right; the Berlin test below has fixed values for that.
TEST_F(LvWindowTest, EveryFieldShowsTheEngineRecordAsTheTableSays) {
    for (const TLvInputs& place : kPlaces) {
        SCOPED_TRACE(place.Name);
        SetInputs(place);
        Calculate();
        const TLumivoData expected = EngineRecord(place);
        ExpectSameRecord(Window->Data(), expected);
        for (const TDisplayField& field : DisplayFields())
            EXPECT_EQ(Text(field.ControlName), DisplayText(field, expected)) << field.ControlName;
    }
}

TEST_F(LvWindowTest, BerlinAtMidsummerReadsAsExpected) {
    SetInputs(kBerlin);
    Calculate();
    EXPECT_EQ(Window->Data().Zone, 2);
    // 21 June 2024 at 0:00 UTC is Julian date 2460482.5. Ten hours add 10/24 = 0.4167, which gives
    // 2460482.9167, shown with a blank between groups of three digits.
    EXPECT_EQ(Text("edJD"), "2 460 482.916 7");
    // Only the first digits are fixed, so any minute from 04:40 to 04:49 passes and a small change
    // in the model does not break the test.
    EXPECT_TRUE(Text("edSunrise").startsWith("04:4")) << Text("edSunrise").toStdString();
    EXPECT_TRUE(Text("edSunTransit").startsWith("13:0")) << Text("edSunTransit").toStdString();
    EXPECT_EQ(Text("edSunSign"), "Krebs");
    EXPECT_EQ(Text("edMoonPhase"), "Vollmond");
    // At midnight the Sun stands about 90 - 52.5 - 23.4 = 14 degrees below the horizon.
    // Astronomical twilight needs 18, so it neither begins nor ends that night and both fields
    // show dashes.
    EXPECT_EQ(Text("edAstronomicalTwilightMorning"), "--:--");
    EXPECT_EQ(Text("edAstronomicalTwilightEvening"), "--:--");
    EXPECT_TRUE(Text("edSunDist").contains(' ')) << Text("edSunDist").toStdString();
}

TEST_F(LvWindowTest, NumbersFollowTheLocaleSeparator) {
    // The window was built in SetUp with a point as decimal separator, so this also shows that the
    // separator is looked up when a result is written. The scope ends with the test body, before
    // TearDown, and therefore the window is destroyed by hand at the end.
    TFormatSettingsScope german(u',', u'.');
    SetInputs(kBerlin);
    Calculate();
    EXPECT_EQ(Text("edJD"), "2 460 482,916 7");
    Window.reset(); // writes its settings under the same separator
}

TEST_F(LvWindowTest, MidnightSunShowsNoRiseTransitOrSet) {
    SetInputs(kPlaces[3]);
    Calculate();
    EXPECT_EQ(Text("edSunrise"), "--:--");
    EXPECT_EQ(Text("edSunset"), "--:--");
    // The dashes follow the format of the field: rise and set show hours and minutes, the transit
    // shows seconds too and gets a third pair.
    EXPECT_EQ(Text("edSunTransit"), "--:--:--");
    EXPECT_EQ(Text("edCivilTwilightMorning"), "--:--");
}

TEST_F(LvWindowTest, MissingMoonTransitShowsLongDashes) {
    TLvInputs day = kBerlin;
    bool found = false;
    // The Moon's transit comes about 50 minutes later each day, so within a
    // month one zone day has none.
    for (int i = 0; i < 31 && !found; ++i) {
        day.Date = kBerlin.Date.addDays(i);
        // The engine marks a missing transit with NaN. The loop stops at the first such day and
        // day keeps that date for the calculation below.
        found = std::isnan(EngineRecord(day).MoonTransit);
    }
    ASSERT_TRUE(found);
    SetInputs(day);
    Calculate();
    EXPECT_EQ(Text("edMoonTransit"), "--:--:--");
}

TEST_F(LvWindowTest, SecondsOfTheTimePickerAreDropped) {
    TLvInputs withSeconds = kBerlin;
    withSeconds.Time = QTime(10, 15, 59);
    SetInputs(withSeconds);
    Calculate();
    // Held by value, because the second calculation below gives the window a new record.
    const TLumivoData first = Window->Data();
    const QStringList firstTexts = ResultTexts();

    withSeconds.Time = QTime(10, 15, 0);
    SetInputs(withSeconds);
    Calculate();
    ExpectSameRecord(Window->Data(), first);
    EXPECT_EQ(ResultTexts(), firstTexts);
}

TEST_F(LvWindowTest, DaylightSavingAddsOneHourToTheZone) {
    struct Case {
        int ZoneIndex;
        bool DaylightSaving;
        int Zone;
    };
    // The index gives the offset as index - 11, so 23 with daylight saving is 12 + 1 = 13, one
    // more than the list itself offers. Index 0 with daylight saving and index 1 without it both
    // end at -10 (-11 + 1 and -10 + 0).
    const Case cases[] = {{23, true, 13}, {23, false, 12}, {0, true, -10}, {1, false, -10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ZoneIndex);
        TLvInputs inputs = kBerlin;
        inputs.ZoneIndex = c.ZoneIndex;
        inputs.DaylightSaving = c.DaylightSaving;
        SetInputs(inputs);
        Calculate();
        EXPECT_EQ(Window->Data().Zone, c.Zone);
        ExpectSameRecord(Window->Data(), EngineRecord(inputs));
    }
}

// The second run starts from fields the first one has already filled, so anything carried over
// from one calculation to the next would show up as a changed text.
TEST_F(LvWindowTest, CalculatingTwiceGivesIdenticalFields) {
    SetInputs(kPlaces[2]);
    Calculate();
    const QStringList first = ResultTexts();
    Calculate();
    EXPECT_EQ(ResultTexts(), first);
}

TEST_F(LvWindowTest, DatesBefore1900ComputeTheirOwnDayAndTime) {
    TLvInputs old = kBerlin;
    old.Date = QDate(1800, 6, 1);
    old.Time = QTime(6, 0);
    old.DaylightSaving = false;
    old.DeltaT = 14;
    SetInputs(old);
    Calculate();
    const TLumivoData& data = Window->Data();
    // Date and time are taken back out of the combined value separately, so a mistake in either
    // part of such an early date is seen on its own.
    EXPECT_EQ(DateTimeToDate(data.DateTime), QDate(1800, 6, 1));
    EXPECT_EQ(DateTimeToTime(data.DateTime), QTime(6, 0));
    ExpectSameRecord(data, EngineRecord(old));
    // Morning Sun in the east-north-east, not the evening Sun in the west.
    EXPECT_NEAR(data.SunAz, 75.4, 1.0);
}

TEST_F(LvWindowTest, DateRangeCoversYearsOneTo9999WithFourDigitYears) {
    auto* date = Child<QDateEdit>("dtDate");
    EXPECT_EQ(date->minimumDate(), QDate(1, 1, 1));
    EXPECT_EQ(date->maximumDate(), QDate(9999, 12, 31));
    EXPECT_TRUE(date->displayFormat().contains("yyyy")) << date->displayFormat().toStdString();
    // Both ends of the range go through a whole calculation. Only the date in the record is
    // checked here, not the astronomical results for such distant years.
    for (const QDate& day : {QDate(1, 1, 1), QDate(9999, 12, 31)}) {
        SCOPED_TRACE(day.year());
        TLvInputs inputs = kBerlin;
        inputs.Date = day;
        SetInputs(inputs);
        Calculate();
        EXPECT_EQ(DateTimeToDate(Window->Data().DateTime), day);
    }
}

// A refused input shows its message and leaves the record and every field as
// they were; refused coordinates do not reach the history lists.
TEST_F(LvWindowTest, BadInputChangesNothing) {
    struct Case {
        const char* Control;
        const char* Text;
        const char* Message;
    };
    const Case cases[] = {
        {"edHeight", "abc", "Ellipsoidische Höhe: 'abc' ist kein gültiger Gleitkommawert"},
        {"edDeltaT", "1x", "Delta T: '1x' ist kein gültiger Gleitkommawert"},
        {"dcbLat", "525", "Die geografische Breite muss zwischen -90° und 90° liegen."},
        {"dcbLon", "-180.5", "Die geografische Länge muss zwischen -180° und 180° liegen."},
        {"dcbLat", "12:75",
         "Geografische Breite: '12:75' ist kein gültiger Winkel (Minuten 0…59)."},
        {"dcbLon", "", "Geografische Länge: '' ist kein gültiger Winkel (keine Eingabe)."},
        // Beyond these the model gives nonsense («NAN» in six fields for 1E300 m).
        {"edHeight", "1E300",
         "Die ellipsoidische Höhe muss zwischen -12 000 m und 1 000 000 m liegen."},
        {"edHeight", "-12000.1",
         "Die ellipsoidische Höhe muss zwischen -12 000 m und 1 000 000 m liegen."},
        {"edDeltaT", "1E20", "Delta T muss zwischen -100 000 s und 1 000 000 s liegen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Control) + " " + c.Text);
        // Each row starts from a good calculation, so a leftover from the previous row cannot pass
        // for an unchanged result. It also puts Berlin into the history before the entries are
        // counted.
        SetInputs(kBerlin);
        Calculate();
        const TLumivoData before = Window->Data();
        const QStringList texts = ResultTexts();
        const int latItems = Child<QComboBox>("dcbLat")->count();
        const int lonItems = Child<QComboBox>("dcbLon")->count();

        // Controls whose name starts with dcb are combo boxes, where setEditText changes the typed
        // text without adding a list entry. The others are plain line edits.
        const bool coordinate = QByteArray(c.Control).startsWith("dcb");
        if (coordinate)
            Child<QComboBox>(c.Control)->setEditText(c.Text);
        else
            Child<QLineEdit>(c.Control)->setText(c.Text);
        ResetModals();
        // The answer is arranged before the click, since a modal message box keeps the click from
        // returning until it is closed.
        AnswerNext(QMessageBox::Ok);
        Calculate();
        // Comparing with a list of one text also demands that exactly one message appeared.
        EXPECT_EQ(ModalTexts(), QStringList{QString::fromUtf8(c.Message)});
        ExpectSameRecord(Window->Data(), before);
        EXPECT_EQ(ResultTexts(), texts);
        if (coordinate) {
            EXPECT_EQ(Child<QComboBox>("dcbLat")->count(), latItems);
            EXPECT_EQ(Child<QComboBox>("dcbLon")->count(), lonItems);
            // The box is back at the calculated place, so nothing can store the refused one.
            EXPECT_EQ(Child<TDegreeComboBox>("dcbLat")->Value(), kBerlin.Lat);
            EXPECT_EQ(Child<TDegreeComboBox>("dcbLon")->Value(), kBerlin.Lon);
        }
    }
}

TEST_F(LvWindowTest, TypedCoordinatesAreCalculatedWithoutLeavingTheField) {
    SetInputs(kBerlin);
    // The text is set without any change of focus, so the calculation has to read what is typed
    // and cannot wait for the field to be left. 48:30 means 48 + 30/60 = 48.5 degrees.
    Child<QComboBox>("dcbLat")->setEditText("48:30");
    Calculate();
    EXPECT_DOUBLE_EQ(Window->Data().Lat, 48.5);
}

TEST_F(LvWindowTest, CalculationPutsCoordinatesIntoTheHistoryOnce) {
    SetInputs(kBerlin);
    Calculate();
    Calculate();
    auto* lat = Child<TDegreeComboBox>("dcbLat");
    // Two calculations with the same latitude must leave one entry, stored in the same form in
    // which the box writes its value.
    EXPECT_EQ(lat->count(), 1);
    EXPECT_EQ(lat->itemText(0), lat->ValToStr(52.52));
}

TEST_F(LvWindowTest, PicturesShowTheCalculatedSignsAndPhase) {
    // One northern and one southern place, so the flag for the mirrored Moon below takes both
    // values.
    for (const TLvInputs& place : {kPlaces[0], kPlaces[2]}) {
        SCOPED_TRACE(place.Name);
        SetInputs(place);
        Calculate();
        const TLumivoData& data = Window->Data();
        // The images are compared pixel by pixel, so the expected pictures must be drawn for the
        // window's own pixel ratio or even their sizes would differ.
        const qreal dpr = Window->devicePixelRatioF();
        const auto shown = [&](const char* AName) {
            return Child<QLabel>(AName)->pixmap().toImage();
        };
        EXPECT_EQ(shown("imgSunSign"), StarSignPicture(data.SunSign, dpr).toImage());
        EXPECT_EQ(shown("imgMoonSign"), StarSignPicture(data.MoonSign, dpr).toImage());
        EXPECT_EQ(shown("imgMoonPhase"),
                  MoonPhasePicture(data.MoonPhase, data.Lat < 0, dpr).toImage());
    }
}

TEST_F(LvWindowTest, TodayButtonSetsTheClockAndCalculates) {
    // Berlin's date equals that of the fixed clock, but its time is 12:00. The 10:15 expected
    // below can therefore only come from the clock, whose 59 seconds are dropped.
    SetInputs(kBerlin);
    Child<QPushButton>("btToday")->click();
    EXPECT_EQ(Child<QDateEdit>("dtDate")->date(), QDate(2024, 6, 21));
    const TLumivoData& data = Window->Data();
    EXPECT_EQ(DateTimeToDate(data.DateTime), QDate(2024, 6, 21));
    EXPECT_EQ(DateTimeToTime(data.DateTime), QTime(10, 15));
}

// The estimate belongs to the date in the date box, whatever the clock says,
// and the results follow it.
TEST_F(LvWindowTest, DeltaTButtonEstimatesForTheDateBoxAndRecalculates) {
    // The clock is moved far from the date used below, so an estimate made for today would give
    // another value. TearDown takes this clock away again.
    SetLvClock([] { return QDateTime(QDate(2030, 6, 15), QTime(12, 0)); });
    // The first showing calculates by itself, so it comes before the test's own inputs.
    Window->show();
    ASSERT_TRUE(WaitFor([&] { return Window->isVisible(); }));
    TLvInputs inputs = kBerlin;
    inputs.Date = QDate(1500, 1, 1);
    SetInputs(inputs);
    Calculate();

    Child<QPushButton>("btDeltaT")->click();
    const double expected = EstimateDeltaT(DateToDateTime(QDate(1500, 1, 1)));
    EXPECT_EQ(static_cast<double>(Child<TFloatEdit>("edDeltaT")->StoredValue()), expected);
    // Guards the test itself: if both dates had the same estimate, the check above could not tell
    // which one the button used.
    EXPECT_NE(expected, EstimateDeltaT(DateToDateTime(QDate(2030, 6, 15))));
    inputs.DeltaT = expected;
    // There is no Calculate() after the click, so a record with the new Delta T shows that the
    // button recalculated.
    ExpectSameRecord(Window->Data(), EngineRecord(inputs));
}

TEST_F(LvWindowTest, TwilightChoiceSwitchesOnlyThePage) {
    SetInputs(kBerlin);
    Calculate();
    const QStringList texts = ResultTexts();
    auto* choice = Child<QComboBox>("cbTwilight");
    auto* pages = Child<QStackedWidget>("pcTwilight");
    // The order goes forwards, back to 0 and ends at 2, the page whose name is checked afterwards.
    for (const int item : {1, 2, 0, 2}) {
        SCOPED_TRACE(item);
        choice->setCurrentIndex(item);
        EXPECT_EQ(pages->currentIndex(), item);
    }
    EXPECT_EQ(pages->currentWidget()->objectName(), "tsAstro");
    EXPECT_EQ(ResultTexts(), texts);
}

TEST_F(LvWindowTest, HistoryEntryBecomesTheFieldsValue) {
    auto* lat = Child<TDegreeComboBox>("dcbLat");
    lat->addItem("48:30:00.0");
    lat->SetValue(10);
    // Qt emits activated when the user picks an entry; here the signal is sent by hand.
    // processEvents then lets any queued handling finish before the value is read.
    emit lat->activated(0);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(static_cast<double>(lat->Value()), 48.5);
    EXPECT_EQ(lat->currentText(), lat->ValToStr(48.5));
}

TEST_F(LvWindowTest, HistoryListClosedWithoutChoiceKeepsTypedText) {
    auto* lat = Child<TDegreeComboBox>("dcbLat");
    lat->addItem("48:30:00.0");
    lat->SetValue(10);
    lat->setEditText("12:30");
    // Qt's list marks an entry current before it closes; that is no choice.
    lat->setCurrentIndex(0);
    lat->setEditText("12:30");
    emit lat->closeUp();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(static_cast<double>(lat->Value()), 10);
    EXPECT_EQ(lat->currentText(), "12:30");
}

} // namespace
