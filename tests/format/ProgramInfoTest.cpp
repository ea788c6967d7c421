// The version line: the build date in ISO form (not a locale's date), and the
// --version text in the GNU form help2man reads.
#include "format/ProgramInfo.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

TEST(ProgramInfo, VersionLineCarriesTheIsoBuildDate) {
    const QString date = ProgramBuildDate();
    EXPECT_EQ(date.size(), 10);
    EXPECT_TRUE(QDate::fromString(date, Qt::ISODate).isValid()) << date.toStdString();
    EXPECT_EQ(ProgramVersionDate(),
              QStringLiteral("Version %1 v. %2").arg(ProgramVersion(), ProgramBuildDate()));
}

TEST(ProgramInfo, VersionTextStartsInTheGnuForm) {
    const QStringList lines = ProgramVersionText(QStringLiteral("lumivo")).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("lumivo (Lumivo) ") + ProgramVersion());
    EXPECT_EQ(lines[1], ProgramTitle() + QStringLiteral(" - ") + ProgramVersionDate());
    EXPECT_TRUE(lines.contains(ProgramLicenceLine()));
}

} // namespace
