/*
 * Saves a run of numbered places through the window when an environment variable asks for it, then
 * reports the count.
 */
#include "app/ScriptedSaves.h"

#include "app/LvMain.h"
#include "platform/widgets/ErrorReport.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

void RunScriptedSaves(TfrmLvMain& AWindow) {
    const QString script = qEnvironmentVariable("LUMIVO_TEST_SAVE_PLACES");
    // The last colon splits, so "a:b:3" gives the prefix "a:b" and the count 3.
    const qsizetype colon = script.lastIndexOf(u':');
    if (colon <= 0)
        return;
    bool ok = false;
    const int count = script.mid(colon + 1).toInt(&ok);
    if (!ok || count <= 0)
        return;
    const QString prefix = script.left(colon);
    for (int i = 1; i <= count; ++i)
        RunGuarded([&] { AWindow.SavePlace(prefix + QString::number(i), i * 0.5, i * 0.25, i); });
    std::printf("saved %d\n", count);
    std::fflush(stdout);
}
