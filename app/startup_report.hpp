// The start-up report shared by the program and the bare floor window, so that
// both are measured the same way: one line on standard output when a window
// has first been painted. bench/startup.sh reads it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace corecalc {

// Nanoseconds on CLOCK_MONOTONIC.
inline long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Milliseconds since the kernel started this process (before the dynamic
// loader ran), from the start time in /proc/self/stat. The kernel counts it in
// clock ticks, so this is good to about 10 ms; -1 when it cannot be read.
inline double MillisecondsSinceProcessStart() {
    std::FILE* stat = std::fopen("/proc/self/stat", "r");
    if (stat == nullptr) return -1;
    char line[1024] = {};
    const size_t length = std::fread(line, 1, sizeof line - 1, stat);
    std::fclose(stat);
    line[length] = '\0';
    // Field 22, counted from the end of the command name, which may hold spaces.
    const char* p = nullptr;
    for (const char* c = line; *c != '\0'; ++c) {
        if (*c == ')') p = c;
    }
    if (p == nullptr) return -1;
    unsigned long long start_ticks = 0;
    // After ")": state (field 3) and 18 more fields up to the start time.
    if (std::sscanf(p + 1, " %*c %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %llu",
                    &start_ticks) != 1) {
        return -1;
    }
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double now_ms = static_cast<double>(boot.tv_sec) * 1e3 + static_cast<double>(boot.tv_nsec) / 1e6;
    return now_ms - static_cast<double>(start_ticks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// "first-paint monotonic_ns=N since_start_ms=M": the driver subtracts its own
// clock reading taken just before it started the process; M is for a person
// running the program by hand. With CORECALC_REPORT_STARTUP=quit the process
// ends right after the line, so that a profiler run (bench/startup_instructions.sh)
// counts the start and nothing after it.
inline void ReportFirstPaint() {
    std::printf("first-paint monotonic_ns=%lld since_start_ms=%.0f\n", MonotonicNs(), MillisecondsSinceProcessStart());
    std::fflush(stdout);
    const char* mode = std::getenv("CORECALC_REPORT_STARTUP");
    if (mode != nullptr && std::strcmp(mode, "quit") == 0) std::_Exit(0);
}

}  // namespace corecalc
