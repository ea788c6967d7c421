// Qt's own texts speak German like the rest of the program.
#include "app/LvApplication.h"

#include <QApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(LvApplication, QtTextsAreGerman) {
    ASSERT_TRUE(InstallGermanTranslation(*qApp));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), "&Kopieren");
    // Leave the other tests the untranslated texts they started with.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace
