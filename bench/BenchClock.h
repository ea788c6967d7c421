// The clock of the ratio benchmarks: the CPU time of the calling thread where
// the system has one, so that time the thread waits for the processor on a
// shared machine counts for neither side of a ratio; elsewhere the steady clock.
#pragma once

#include <chrono>
#if defined(__unix__) || defined(__APPLE__)
#include <time.h>
#endif

struct TThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<TThreadClock>;
    static constexpr bool is_steady = true;

    static time_point now() {
#if defined(CLOCK_THREAD_CPUTIME_ID)
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(static_cast<rep>(t.tv_sec) * 1000000000 + t.tv_nsec));
#else
        return time_point(std::chrono::duration_cast<duration>(
            std::chrono::steady_clock::now().time_since_epoch()));
#endif
    }
};
