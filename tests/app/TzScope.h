#pragma once
// Sets the TZ variable (the computer's zone as Qt and the C library see it)
// for its lifetime; the machine's own zone is never what a test sees.
#include <QByteArray>
#include <QtGlobal>
#include <ctime>

class TTzScope {
public:
    explicit TTzScope(const char* AZone)
        : FSaved(qgetenv("TZ")), FWasSet(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", AZone);
        tzset();
    }
    ~TTzScope() {
        if (FWasSet)
            qputenv("TZ", FSaved);
        else
            qunsetenv("TZ");
        tzset();
    }
    TTzScope(const TTzScope&) = delete;
    TTzScope& operator=(const TTzScope&) = delete;

private:
    QByteArray FSaved;
    bool FWasSet;
};
