// lumivo-cli: the results of Lumivo's calculation on the command line, for one
// moment or as a table of many days. No window, no display needed.
#include "cli/CliApp.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunLumivoCli(QCoreApplication::arguments(), CurrentCliDefaults(), out, err);
}
