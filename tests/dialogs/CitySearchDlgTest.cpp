// The city search dialog over a fixed list of cities: matches as the user
// types, best first; Return or a double click takes one; a lookup overtaken
// by newer typing never shows.
#include "dialogs/CitySearchDlg.h"
#include "ModalHelper.h"
#include "places/FixedGazetteer.h"
#include "platform/FormatSettings.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QTreeWidget>

namespace {

QList<TCity> Cities() {
    return {
        {"Bernau", "Brandenburg", "Deutschland", 52.68, 13.59, "Europe/Berlin", 36000},
        {"Berlin", "Berlin", "Deutschland", 52.52, 13.41, "Europe/Berlin", 3600000},
        {"New Berlin", "Wisconsin", "Vereinigte Staaten", 42.98, -88.11, "America/Chicago", 40000},
        {"Adelaide", "South Australia", "Australien", -34.93, 138.6, "Australia/Adelaide", 1100000},
    };
}

// Blocks its lookup of "langsam" until the test lets it go.
class TGatedGazetteer : public TGazetteer {
public:
    QList<TCity> Search(const QString& AText) const override {
        if (AText != QLatin1String("langsam"))
            return FCities.Search(AText);
        Started.release();
        Gate.acquire();
        return {{"Langsamhausen", "", "Nirgendwo", 1, 2, "Europe/Berlin", 1}};
    }
    mutable QSemaphore Started;
    mutable QSemaphore Gate;

private:
    TFixedGazetteer FCities{Cities()};
};

class CitySearchDlgTest : public ::testing::Test {
protected:
    void Open(std::shared_ptr<const TGazetteer> AGazetteer) {
        Dialog = std::make_unique<TCitySearchDialog>(std::move(AGazetteer));
        Dialog->show();
        ASSERT_TRUE(WaitFor([&] { return Dialog->isVisible(); }));
    }
    QLineEdit* Edit() const { return Dialog->findChild<QLineEdit*>("edCitySearch"); }
    QTreeWidget* List() const { return Dialog->findChild<QTreeWidget*>("lvCities"); }
    QString Status() const { return Dialog->findChild<QLabel*>("lbCityStatus")->text(); }
    void Type(const QString& AText) const {
        Edit()->selectAll();
        QTest::keyClicks(Edit(), AText);
    }
    QStringList Names() const {
        QStringList names;
        for (int i = 0; i < List()->topLevelItemCount(); ++i)
            names << List()->topLevelItem(i)->text(0);
        return names;
    }
    bool WaitForNames(const QStringList& ANames) const {
        return WaitFor([&] { return Names() == ANames; });
    }

    TFormatSettingsScope Point{u'.', u','};
    std::unique_ptr<TCitySearchDialog> Dialog;
};

TEST_F(CitySearchDlgTest, MatchesBestFirstAndReturnTakesTheBest) {
    Open(std::make_shared<TFixedGazetteer>(Cities()));
    EXPECT_EQ(Dialog->windowTitle(), "Ort suchen");
    Type("Ber");
    ASSERT_TRUE(WaitForNames({"Berlin", "Bernau", "New Berlin"}));
    const QTreeWidgetItem* best = List()->topLevelItem(0);
    const QStringList columns{best->text(0), best->text(1), best->text(2),
                              best->text(3), best->text(4), best->text(5)};
    EXPECT_EQ(columns, (QStringList{"Berlin", "Berlin", "Deutschland", "52.52°", "13.41°",
                                    "Europe/Berlin"}));
    EXPECT_EQ(List()->currentItem(), best);
    EXPECT_TRUE(Status().isEmpty());

    QTest::keyClick(Edit(), Qt::Key_Return);
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    ASSERT_TRUE(Dialog->Chosen());
    EXPECT_EQ(Dialog->Chosen()->Name, "Berlin");
    EXPECT_EQ(Dialog->Chosen()->ZoneId, "Europe/Berlin");
}

TEST_F(CitySearchDlgTest, ArrowKeysOrADoubleClickChooseAnother) {
    Open(std::make_shared<TFixedGazetteer>(Cities()));
    Type("Ber");
    ASSERT_TRUE(WaitForNames({"Berlin", "Bernau", "New Berlin"}));
    QTest::keyClick(Edit(), Qt::Key_Down);
    QTest::keyClick(Edit(), Qt::Key_Down);
    QTest::keyClick(Edit(), Qt::Key_Return);
    ASSERT_TRUE(Dialog->Chosen());
    EXPECT_EQ(Dialog->Chosen()->Name, "New Berlin");

    Open(std::make_shared<TFixedGazetteer>(Cities()));
    Type("Ber");
    ASSERT_TRUE(WaitForNames({"Berlin", "Bernau", "New Berlin"}));
    QTreeWidgetItem* second = List()->topLevelItem(1);
    const QPoint centre = List()->visualItemRect(second).center();
    // A double click is a click and a second press, as a mouse sends it.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, centre);
    ASSERT_TRUE(Dialog->Chosen());
    EXPECT_EQ(Dialog->Chosen()->Name, "Bernau");
}

TEST_F(CitySearchDlgTest, AnUnknownNameSaysSoInTheDialog) {
    Open(std::make_shared<TFixedGazetteer>(Cities()));
    ResetModals();
    Type("Atlantis");
    ASSERT_TRUE(WaitFor([&] { return Status() == "Kein Ort gefunden."; }));
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    // Return has nothing to take: the dialog stays, no message box opens.
    QTest::keyClick(Edit(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(Dialog->isVisible());
    EXPECT_FALSE(Dialog->Chosen());
    EXPECT_EQ(ModalsAnswered(), 0);
    // Emptied, the field shows neither cities nor the message.
    Type("Ber");
    ASSERT_TRUE(WaitForNames({"Berlin", "Bernau", "New Berlin"}));
    EXPECT_TRUE(Status().isEmpty());
    Edit()->clear();
    QTest::keyClicks(Edit(), " ");
    ASSERT_TRUE(WaitForNames({}));
    EXPECT_TRUE(Status().isEmpty());
}

// The lookup of an older text comes back after the newer one: its cities are
// dropped. Return typed before the newest lookup is back takes its best city.
TEST_F(CitySearchDlgTest, OnlyTheNewestLookupCounts) {
    auto gazetteer = std::make_shared<TGatedGazetteer>();
    Open(gazetteer);
    Type("langsam");
    ASSERT_TRUE(WaitFor([&] { return gazetteer->Started.tryAcquire(); }));
    Type("Adel");
    ASSERT_TRUE(WaitForNames({"Adelaide"}));
    gazetteer->Gate.release();
    QTest::qWait(3 * TCitySearchDialog::TypingPause);
    EXPECT_EQ(Names(), QStringList{"Adelaide"});

    Type("Bernau");
    QTest::keyClick(Edit(), Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return Dialog->Chosen().has_value(); }));
    EXPECT_EQ(Dialog->Chosen()->Name, "Bernau");
}

} // namespace
