// The window's layout in the program's font, in a font a fifth wider and in a
// larger one, in German and in English: nothing clipped, nothing overlapping,
// captions over their fields, units after them, the designed rows in their
// order, and a larger window giving its room to the fields. CTest runs it at
// 100, 150 and 200 %.
#include "LvTestWindow.h"
#include "ModalHelper.h"
#include "app/LvFieldWidths.h"
#include "platform/Language.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTranslator>

namespace {

struct TFontCase {
    const char* Name;
    int Stretch;    // percent of the normal width
    int PointDelta; // points more than the window's own font
};
constexpr TFontCase kFonts[] = {
    {"own", 100, 0},
    {"wide", 120, 0},
    {"large", 100, 3},
};

// Controls that stand in one line, left to right, as designed.
const std::vector<std::vector<const char*>> kRows = {
    {"dcbLat", "dcbLon", "edHeight", "btSavePos", "cbPosList", "btRemPos", "edDeltaT", "btDeltaT"},
    {"dtDate", "dtTime", "btToday", "cxTimeZone", "cbDaylightSaving"},
    {"edJD", "edGMST", "edLMST", "edEquOfTm", "btnCalc", "btnChart", "BitBtn1"},
    {"edSunrise", "edSunTransit", "edSunset", "cbTwilight", "edCivilTwilightMorning",
     "edCivilTwilightEvening"},
    {"edSunAzimut", "edSunDekl", "edSunElev", "edSunDiameter", "edSunDist"},
    {"edSunEklLon", "edSunRekt", "edSunSign", "edSunObsDist"},
    {"edMoonrise", "edMoonTransit", "edMoonset", "edMoonDist", "edMoonObsDist"},
    {"edMoonAzimut", "edMoonDekl", "edMoonElev", "edMoonDiameter", "edMoonPhase", "imgMoonPhase"},
    {"edMoonEklLat", "edMoonEklLon", "edMoonRekt", "edMoonSign", "imgMoonSign"},
};

// The width a line edit has for its text.
int TextRoom(const QLineEdit* AEdit) {
    QStyleOptionFrame option;
    option.initFrom(AEdit);
    option.lineWidth = AEdit->hasFrame() ? AEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, AEdit)
                                         : 0;
    const QRect contents =
        AEdit->style()->subElementRect(QStyle::SE_LineEditContents, &option, AEdit);
    const QMargins margins = AEdit->textMargins();
    return contents.width() - margins.left() - margins.right() - 4; // Qt's own 2 px each side
}

// The width a box with a list has for the chosen item's text.
int ListBoxRoom(const QComboBox* ABox) {
    QStyleOptionComboBox option;
    option.initFrom(ABox);
    return ABox->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, ABox)
        .width();
}

// The window's own widgets, not the parts Qt builds inside its controls.
bool IsOwnWidget(const QWidget* AWidget) {
    return !AWidget->objectName().isEmpty() &&
           !AWidget->objectName().startsWith(QLatin1String("qt_"));
}

QRect InWindow(const QWidget* AWidget) {
    return QRect(AWidget->mapTo(AWidget->window(), QPoint(0, 0)), AWidget->size());
}

// The window is built in the language of the test's parameter, as the program
// builds it after choosing its language at the start.
class LayoutTest : public LvWindowTest, public ::testing::WithParamInterface<TLvLanguage> {
protected:
    void SetUp() override {
        if (GetParam() == TLvLanguage::llEnglish)
            InstallLanguage(TLvLanguage::llEnglish);
        LvWindowTest::SetUp();
    }
    // Leaves the other tests the untranslated texts they started with.
    void TearDown() override {
        LvWindowTest::TearDown();
        if (GetParam() != TLvLanguage::llEnglish)
            return;
        InstallLanguage(TLvLanguage::llGerman);
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    void ShowIn(const TFontCase& AFont) {
        QFont font = Window->font();
        font.setStretch(AFont.Stretch);
        font.setPointSize(font.pointSize() + AFont.PointDelta);
        Window->setFont(font);
        Window->show();
        ASSERT_TRUE(WaitFor([&] { return Window->isVisible(); }));
        // The southern summer at Sydney's longitude taken west: negative angles
        // of three digits and the widest times.
        SetInputs(
            {"wide", -33.8688, -151.2093, 8848, QDate(2024, 12, 21), QTime(18, 30), 0, false, 69});
        Calculate();
        QApplication::processEvents();
        SaveShot(AFont.Name);
    }

    // LUMIVO_LAYOUT_SHOTS=<folder> keeps a picture of every font case and
    // language to look at.
    void SaveShot(const char* AFontName) const {
        const QString folder = qEnvironmentVariable("LUMIVO_LAYOUT_SHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        const int percent = qRound(Window->devicePixelRatioF() * 100);
        Window->grab().save(QStringLiteral("%1/%2-%3-%4.png")
                                .arg(folder, QLatin1String(AFontName), LanguageCode(GetParam()))
                                .arg(percent));
    }

    QList<QWidget*> VisibleOwnWidgets() const {
        QList<QWidget*> widgets;
        for (QWidget* widget : Window->findChildren<QWidget*>()) {
            if (IsOwnWidget(widget) && widget->isVisible())
                widgets << widget;
        }
        return widgets;
    }
};

TEST_P(LayoutTest, NoTextIsClippedOrTouchesItsNeighbour) {
    for (const TFontCase& font : kFonts) {
        SCOPED_TRACE(font.Name);
        ShowIn(font);
        const QList<QWidget*> widgets = VisibleOwnWidgets();
        for (const QWidget* widget : widgets) {
            SCOPED_TRACE(widget->objectName().toStdString());
            const QRect inParent = QRect(QPoint(0, 0), widget->parentWidget()->size());
            EXPECT_TRUE(inParent.contains(widget->geometry()));
            for (const QWidget* other : widgets) {
                if (other != widget && other->parentWidget() == widget->parentWidget()) {
                    EXPECT_FALSE(widget->geometry().intersects(other->geometry()))
                        << other->objectName().toStdString();
                }
            }
            if (const auto* label = qobject_cast<const QLabel*>(widget);
                label && !label->text().isEmpty()) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                          label->contentsRect().width());
                EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height());
            }
            if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
                // A bold title is wider than the font's normal weight.
                QFont bold = box->font();
                bold.setBold(true);
                EXPECT_LT(QFontMetrics(bold).horizontalAdvance(box->title()), box->width() - 10);
            }
        }
        for (const QLineEdit* edit : Window->findChildren<QLineEdit*>()) {
            if (!IsOwnWidget(edit))
                continue;
            SCOPED_TRACE(edit->objectName().toStdString());
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), TextRoom(edit));
            for (const QString& text : WidestTexts(edit->objectName()))
                EXPECT_LE(edit->fontMetrics().horizontalAdvance(text), TextRoom(edit))
                    << text.toStdString();
        }
        for (const char* name : {"dcbLat", "dcbLon"}) {
            auto* box = Child<QComboBox>(name);
            for (const QString& text : WidestTexts(QLatin1String(name)))
                EXPECT_LE(box->fontMetrics().horizontalAdvance(text), TextRoom(box->lineEdit()))
                    << name << " " << text.toStdString();
        }
        // Every entry fits the closed box whole, the named zones' longest ids
        // (America/North_Dakota/New_Salem) too, also at the least width the
        // layout may give the box when the other rows need less room.
        for (const char* name : {"cxTimeZone", "cbTwilight"}) {
            auto* box = Child<QComboBox>(name);
            ASSERT_GT(box->count(), 0) << name;
            const QSize laidOut = box->size();
            box->resize(box->minimumWidth() > 0 ? box->minimumWidth()
                                                : box->minimumSizeHint().width(),
                        laidOut.height());
            // The zone box takes typing: its line edit holds the text.
            const int room = box->isEditable() ? TextRoom(box->lineEdit()) : ListBoxRoom(box);
            for (int i = 0; i < box->count(); ++i)
                EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(i)), room)
                    << name << " " << box->itemText(i).toStdString();
            box->resize(laidOut);
        }
        for (const char* name : {"dtDate", "dtTime"}) {
            auto* box = Child<QDateTimeEdit>(name);
            auto* edit = box->findChild<QLineEdit*>();
            for (int month = 1; month <= 12; ++month) {
                const QString text = box->locale().toString(
                    QDateTime(QDate(2999, month, 30 - month % 2), QTime(23, 59)),
                    box->displayFormat());
                EXPECT_LE(edit->fontMetrics().horizontalAdvance(text), TextRoom(edit))
                    << name << " " << text.toStdString();
            }
        }
        auto* daylight = Child<QCheckBox>("cbDaylightSaving");
        QStyleOptionButton option;
        option.initFrom(daylight);
        EXPECT_LE(daylight->fontMetrics().horizontalAdvance(daylight->text()),
                  daylight->style()
                      ->subElementRect(QStyle::SE_CheckBoxContents, &option, daylight)
                      .width());
        Window->hide();
    }
}

TEST_P(LayoutTest, CaptionsStandOverTheirFieldsAndUnitsFollowThem) {
    for (const TFontCase& font : kFonts) {
        SCOPED_TRACE(font.Name);
        ShowIn(font);
        const QList<QWidget*> widgets = VisibleOwnWidgets();
        for (const QWidget* widget : widgets) {
            const auto* label = qobject_cast<const QLabel*>(widget);
            if (!label || label->text().isEmpty())
                continue;
            SCOPED_TRACE(label->objectName().toStdString());
            if (label->objectName().startsWith(QLatin1String("lbUnit"))) {
                // The field that ends nearest before the unit, on the unit's line.
                const QRect unit = label->geometry();
                int gap = INT_MAX;
                for (const QWidget* other : widgets) {
                    const QRect field = other->geometry();
                    if (other->parentWidget() == label->parentWidget() && other != label &&
                        field.top() <= unit.center().y() && unit.center().y() <= field.bottom() &&
                        field.right() < unit.left())
                        gap = std::min(gap, unit.left() - field.right());
                }
                EXPECT_LE(gap, 8);
                continue;
            }
            if (label->objectName() == QLatin1String("lbZoneOffset")) {
                // The offset used ends with the zone box, on its caption's line.
                const QWidget* zones = Child<QWidget>("cxTimeZone");
                EXPECT_EQ(label->geometry().right(), zones->geometry().right());
                EXPECT_EQ(label->y(), Child<QWidget>("lbTimeZone")->y());
                continue;
            }
            const QWidget* field = label->buddy();
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(label->x(), field->x());
            EXPECT_LE(label->geometry().bottom(), field->y());
            EXPECT_LE(field->y() - label->geometry().bottom(), 6);
        }
        Window->hide();
    }
}

TEST_P(LayoutTest, RowsKeepTheirDesignedOrder) {
    for (const TFontCase& font : kFonts) {
        SCOPED_TRACE(font.Name);
        ShowIn(font);
        for (const auto& row : kRows) {
            SCOPED_TRACE(row.front());
            for (std::size_t i = 1; i < row.size(); ++i) {
                const QRect left = InWindow(Child<QWidget>(row[i - 1]));
                const QRect right = InWindow(Child<QWidget>(row[i]));
                EXPECT_LT(left.right(), right.left()) << row[i];
                // On one line: each reaches into the other's height.
                EXPECT_TRUE(left.top() <= right.bottom() && right.top() <= left.bottom()) << row[i];
            }
        }
        Window->hide();
    }
}

TEST_P(LayoutTest, ALargerWindowGivesTheRoomToTheFields) {
    ShowIn(kFonts[0]);
    const QSize least = Window->size();
    const int distance = Child<QWidget>("edSunDist")->width();
    const int phase = Child<QWidget>("edMoonPhase")->width();
    Window->resize(least.width() + 300, least.height() + 200);
    QApplication::processEvents();
    EXPECT_GT(Child<QWidget>("edSunDist")->width(), distance);
    EXPECT_GT(Child<QWidget>("edMoonPhase")->width(), phase);
    // No band keeps an empty margin at its right or the window at its bottom.
    for (const char* name : {"gbInput", "gbCommon", "gbTimes", "gbTwilight", "gbSunPos",
                             "gbSunDist", "GroupBox3", "GroupBox1", "gbMoonPos"}) {
        SCOPED_TRACE(name);
        auto* band = Child<QWidget>(name);
        int right = 0;
        for (const QWidget* widget : band->findChildren<QWidget*>()) {
            if (IsOwnWidget(widget) && widget->isVisible())
                right = std::max(right, widget->mapTo(band, QPoint(widget->width(), 0)).x());
        }
        EXPECT_GT(right, band->width() - 40);
    }
    EXPECT_EQ(InWindow(Child<QWidget>("gbMoon")).bottom(), Window->height() - 1);
    EXPECT_GT(Child<QWidget>("gbMoon")->height(), 150);
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutTest,
                         ::testing::Values(TLvLanguage::llGerman, TLvLanguage::llEnglish),
                         [](const ::testing::TestParamInfo<TLvLanguage>& AInfo) {
                             return LanguageCode(AInfo.param).toStdString();
                         });

} // namespace
