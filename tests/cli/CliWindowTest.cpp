// lumivo-cli against the engine and the window: the JSON record equals the
// engine's record field by field, and every display text equals what the
// window's field shows for the same inputs, under a "," and a "." locale.
#include "CliRun.h"
#include "app/LvMain.h"
#include "controls/NumberEd.h"
#include "format/DisplayTable.h"
#include "format/NumberUtils.h"
#include "format/RecordFields.h"
#include "platform/DateTimeUtils.h"
#include "platform/FormatSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct TInputs {
    const char* Name;
    const char* Lat; // as the window's degree box writes it, so both read the same value
    const char* Lon;
    double Height;
    QDate Date;
    QTime Time;
    int Zone; // list zone; daylight saving adds one
    bool DaylightSaving;
    double DeltaT;
};

const TInputs Inputs[] = {
    {"Berlin midsummer", "52:31:12.0", "13:24:18.0", 34, QDate(2024, 6, 21), QTime(12, 0), 1, true,
     69},
    {"Berlin 1800", "52:31:12.0", "13:24:18.0", 34, QDate(1800, 6, 1), QTime(6, 0), 1, false, 14},
    {"Sydney winter", "-33:52:04.0", "151:12:36.0", 58, QDate(2024, 6, 21), QTime(0, 30), 10, false,
     69},
};

struct TLocale {
    const char* LcAll;
    const char* QtName;
    const char* JulianDate; // the Berlin midsummer JD text, proof the locale reached the child
};

const TLocale Locales[] = {{"de_DE.UTF-8", "de_DE", "2 460 482,916 7"},
                           {"C", "C", "2 460 482.916 7"}};

double Degrees(const char* AText) {
    double value = 0;
    EXPECT_TRUE(TryStrToDeg(QString::fromLatin1(AText), value, QChar(u'.')));
    return value;
}

QStringList CliArguments(const TInputs& AIn) {
    QStringList arguments{"--lat",    AIn.Lat,
                          "--lon",    AIn.Lon,
                          "--height", QString::number(AIn.Height),
                          "--deltat", QString::number(AIn.DeltaT),
                          "--date",   AIn.Date.toString("yyyy-MM-dd"),
                          "--time",   AIn.Time.toString("HH:mm"),
                          "--zone",   QString::number(AIn.Zone),
                          "--format", "json"};
    if (AIn.DaylightSaving)
        arguments << "--dst";
    return arguments;
}

TLumivoData EngineRecord(const TInputs& AIn) {
    TLumivoData data{};
    CalcLumivoData(Degrees(AIn.Lat), Degrees(AIn.Lon), AIn.Height,
                   ComposeDateTime(AIn.Date, AIn.Time), AIn.Zone + (AIn.DaylightSaving ? 1 : 0),
                   AIn.DeltaT, data);
    return data;
}

// The window calculates the same inputs; its result fields are compared by name.
void CalculateInWindow(TfrmLvMain& AWindow, const TInputs& AIn) {
    AWindow.findChild<TDegreeComboBox*>("dcbLat")->SetValue(Degrees(AIn.Lat));
    AWindow.findChild<TDegreeComboBox*>("dcbLon")->SetValue(Degrees(AIn.Lon));
    AWindow.findChild<TFloatEdit*>("edHeight")->SetValue(AIn.Height);
    AWindow.findChild<TFloatEdit*>("edDeltaT")->SetValue(AIn.DeltaT);
    AWindow.findChild<QDateEdit*>("dtDate")->setDate(AIn.Date);
    AWindow.findChild<QTimeEdit*>("dtTime")->setTime(AIn.Time);
    AWindow.findChild<QComboBox*>("cxTimeZone")->setCurrentIndex(AIn.Zone + 11);
    AWindow.findChild<QCheckBox*>("cbDaylightSaving")->setChecked(AIn.DaylightSaving);
    AWindow.findChild<QPushButton*>("btnCalc")->click();
}

void ExpectRecordEqual(const TLumivoData& AEngine, const QJsonObject& ARecord) {
    ASSERT_EQ(static_cast<qsizetype>(RecordFields().size()), ARecord.size());
    for (const TRecordField& field : RecordFields()) {
        SCOPED_TRACE(field.Name);
        const QJsonValue value = ARecord.value(QLatin1String(field.Name));
        const double expected = field.Get(AEngine);
        if (std::isnan(expected)) {
            EXPECT_TRUE(value.isNull());
            continue;
        }
        ASSERT_TRUE(value.isDouble());
        EXPECT_EQ(expected, value.toDouble()); // the shortest digits read back exactly
    }
}

TEST(CliWindow, JsonRecordIsTheEngineAndDisplayIsTheWindow) {
    for (const TLocale& locale : Locales) {
        const TFormatSettingsScope scope(
            LocaleFormatSettings(QLocale(QString::fromLatin1(locale.QtName))));
        TfrmLvMain window;
        for (const TInputs& in : Inputs) {
            SCOPED_TRACE(testing::Message() << in.Name << " under " << locale.LcAll);
            const TCliRun run = RunCliProcess(CliArguments(in), QString::fromLatin1(locale.LcAll));
            ASSERT_EQ(0, run.ExitCode) << run.Err.toStdString();
            const QStringList lines = OutputLines(run.Out);
            ASSERT_EQ(1, lines.size());
            QJsonParseError error{};
            const QJsonObject line = QJsonDocument::fromJson(lines[0].toUtf8(), &error).object();
            ASSERT_EQ(QJsonParseError::NoError, error.error) << lines[0].toStdString();
            EXPECT_EQ(in.Date.toString("yyyy-MM-dd"), line.value("Date").toString());
            EXPECT_EQ(in.Time.toString("HH:mm"), line.value("Time").toString());

            const TLumivoData engine = EngineRecord(in);
            ExpectRecordEqual(engine, line.value("record").toObject());

            CalculateInWindow(window, in);
            const QJsonObject display = line.value("display").toObject();
            ASSERT_EQ(static_cast<qsizetype>(DisplayFields().size()), display.size());
            for (const TDisplayField& field : DisplayFields()) {
                SCOPED_TRACE(field.ControlName);
                const auto* edit = window.findChild<QLineEdit*>(field.ControlName);
                ASSERT_NE(nullptr, edit);
                EXPECT_EQ(edit->text(), display.value(field.FieldName).toString());
            }
            if (in.Date == QDate(2024, 6, 21) && in.Zone == 1) {
                EXPECT_EQ(QString::fromUtf8(locale.JulianDate), display.value("JD").toString());
            }
        }
    }
}

} // namespace
