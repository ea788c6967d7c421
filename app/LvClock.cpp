/*
 * One function-local static holds the replaceable clock, which both public functions reach through
 * Clock().
 */
#include "app/LvClock.h"

namespace {

TLvClock& Clock() {
    static TLvClock clock;
    return clock;
}

} // namespace

QDateTime LvNow() {
    return Clock() ? Clock()() : QDateTime::currentDateTime();
}

void SetLvClock(TLvClock AClock) {
    Clock() = std::move(AClock);
}
