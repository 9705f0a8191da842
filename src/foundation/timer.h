// timer.h — the Timer stopwatch on the steady clock, the duration formatter and the parsers of
// time texts typed by the user (dates, clock times, delays).
#pragma once

#include <chrono>
#include <cstdint>

// a stopwatch on the steady clock
class Timer {
public:
    using clock = std::chrono::steady_clock;

    // left to the owner: the Timer itself neither sets nor reads it
    unsigned char flag = 0;
    // when the Timer was started or last restarted
    clock::time_point start;
    // the span measured by the last T or Tms, in nanoseconds
    int64_t span = 0;

    // starts now
    Timer() : start(clock::now()) {}
    // starts again now
    void restart() { start = clock::now(); }
    // seconds since the start
    double T() {
        span = std::chrono::duration_cast<std::chrono::nanoseconds>(clock::now() - start).count();
        return span * 1e-9;
    }
    // milliseconds since the start
    double Tms() {
        span = std::chrono::duration_cast<std::chrono::nanoseconds>(clock::now() - start).count();
        return span * 1e-6;
    }
    // seconds since the steady clock's own epoch
    static double now() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(clock::now().time_since_epoch()).count() / 1e9;
    }
};
