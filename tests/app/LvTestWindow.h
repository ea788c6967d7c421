#pragma once
// A main window under test: built with the test's own number settings and a
// fixed clock, with its inputs set by their object names.
#include "NamedChild.h"
#include "TzScope.h"
#include "app/LvClock.h"
#include "app/LvMain.h"
#include "controls/NumberEd.h"
#include "engine/Lumivo.h"
#include "format/DisplayTable.h"
#include "platform/DateTimeUtils.h"
#include "platform/FormatSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

// One set of inputs of the band "Ort und Zeit".
struct TLvInputs {
    const char* Name;
    double Lat;
    double Lon;
    double Height;
    QDate Date;
    QTime Time;
    int ZoneIndex; // position in the zone list, offset = index - 11
    bool DaylightSaving;
    double DeltaT;
};

inline bool SameValue(double A, double B) {
    return (std::isnan(A) && std::isnan(B)) || A == B;
}

// Every field the engine fills, compared with NaN equal to NaN.
inline void ExpectSameRecord(const TLumivoData& AActual, const TLumivoData& AExpected) {
    EXPECT_EQ(AActual.Lat, AExpected.Lat);
    EXPECT_EQ(AActual.Lon, AExpected.Lon);
    EXPECT_EQ(AActual.DateTime, AExpected.DateTime);
    EXPECT_EQ(AActual.Zone, AExpected.Zone);
    EXPECT_EQ(AActual.DeltaT, AExpected.DeltaT);
    EXPECT_EQ(AActual.MoonAge, AExpected.MoonAge);
    EXPECT_EQ(AActual.MoonPhaseNumber, AExpected.MoonPhaseNumber);
    for (const TDisplayField& field : DisplayFields()) {
        EXPECT_TRUE(SameValue(field.Get(AActual), field.Get(AExpected)))
            << field.FieldName << ": " << field.Get(AActual) << " vs " << field.Get(AExpected);
    }
}

class LvWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every window starts without a settings file and writes its own.
        ASSERT_TRUE(SettingsDir.isValid());
        FSavedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", SettingsDir.path().toLocal8Bit());
        qputenv("APPDATA", SettingsDir.path().toLocal8Bit());
        SetLvClock([] { return QDateTime(QDate(2024, 6, 21), QTime(10, 15, 59)); });
        Window = std::make_unique<TfrmLvMain>();
    }
    void TearDown() override {
        Window.reset();
        SetLvClock({});
        qputenv("XDG_CONFIG_HOME", FSavedConfigHome);
        qputenv("APPDATA", FSavedConfigHome);
    }

    template <class W> W* Child(const char* AName) const {
        return FindNamed<W>(Window.get(), AName);
    }
    QString Text(const char* AName) const { return Child<QLineEdit>(AName)->text(); }

    void SetInputs(const TLvInputs& AInputs) const {
        Child<TDegreeComboBox>("dcbLat")->SetValue(AInputs.Lat);
        Child<TDegreeComboBox>("dcbLon")->SetValue(AInputs.Lon);
        Child<TFloatEdit>("edHeight")->SetValue(AInputs.Height);
        Child<TFloatEdit>("edDeltaT")->SetValue(AInputs.DeltaT);
        Child<QDateEdit>("dtDate")->setDate(AInputs.Date);
        Child<QTimeEdit>("dtTime")->setTime(AInputs.Time);
        Child<QComboBox>("cxTimeZone")->setCurrentIndex(AInputs.ZoneIndex);
        Child<QCheckBox>("cbDaylightSaving")->setChecked(AInputs.DaylightSaving);
    }
    void Calculate() const { Child<QPushButton>("btnCalc")->click(); }

    // Every result field's text, in the order of the display table.
    QStringList ResultTexts() const {
        QStringList texts;
        for (const TDisplayField& field : DisplayFields())
            texts << Text(field.ControlName);
        return texts;
    }

    // The engine's own record for AInputs.
    static TLumivoData EngineRecord(const TLvInputs& AInputs) {
        const int zone = AInputs.ZoneIndex - 11 + (AInputs.DaylightSaving ? 1 : 0);
        TLumivoData data{};
        CalcLumivoData(AInputs.Lat, AInputs.Lon, AInputs.Height,
                       ComposeDateTime(AInputs.Date, AInputs.Time), zone, AInputs.DeltaT, data);
        return data;
    }

    QTemporaryDir SettingsDir;
    QByteArray FSavedConfigHome;
    // The computer's zone every window under test starts in.
    TTzScope Tz{"Europe/Berlin"};
    TFormatSettingsScope Settings{u'.', u','};
    std::unique_ptr<TfrmLvMain> Window;
};
