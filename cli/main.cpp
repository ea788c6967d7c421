// lumivo-cli: the results of Lumivo's calculation on the command line, for one
// moment or as a table of many days. No window, no display needed.
#include "cli/CliApp.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = RunLumivoCli(QCoreApplication::arguments(), CurrentCliDefaults(), out, err);
    out.flush();
    const bool writeFailed =
        out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    return CheckCliOutput(status, writeFailed, err);
}
