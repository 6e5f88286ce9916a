// The main function of the window tests: Qt Test's, with an end that is the
// same every time. After the last test function and the application object
// are gone, the process waits until it is down to its one thread, and only
// then goes on to exit.
//
// Qt's worker threads (the global thread pool that the raster engine fills
// and converts images with, the D-Bus connection's thread on xcb) are told
// to stop and waited for before the process exits, but Qt's wait ends when a
// thread has finished its work, not when the thread is gone: it still runs
// its thread-local destructors and the C library's clean-up for a moment.
// Without the wait, whatever runs last at exit (a sanitizer's leak check,
// which stops and reads every thread) meets some of them half torn down on
// one run and none on the next.
#pragma once

#include <QApplication>
#include <QtTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#if defined(__linux__)
#include <dirent.h>
#include <fstream>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace corecalc::testing {

// The names of the process's threads other than the calling one; empty
// where the system does not list them.
inline std::string OtherThreads() {
    std::string names;
#if defined(__linux__)
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) return names;
    const std::string self = std::to_string(syscall(SYS_gettid));
    while (const dirent* entry = readdir(tasks)) {
        const std::string id = entry->d_name;
        if (id == "." || id == ".." || id == self) continue;
        std::string name;
        std::getline(std::ifstream("/proc/self/task/" + id + "/comm"), name);
        names += (names.empty() ? "" : ", ") + id + " \"" + name + "\"";
    }
    closedir(tasks);
#endif
    return names;
}

// Waits, for a few seconds at most, until no other thread is left; says
// which ones are when they outlast that.
inline void AwaitOtherThreads() {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(5);
    std::string left = OtherThreads();
    while (!left.empty() && steady_clock::now() < deadline) {
        std::this_thread::sleep_for(milliseconds(1));
        left = OtherThreads();
    }
    if (!left.empty()) std::fprintf(stderr, "threads still running at exit: %s\n", left.c_str());
}

// The number of test functions of a test object: its slots but Qt Test's
// set-up and clean-up ones and the _data tables. A test object with none
// runs nothing and would pass; its main fails instead.
inline int TestFunctionCount(const QObject& test) {
    const QMetaObject* meta = test.metaObject();
    int count = 0;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private) continue;
        const QByteArray name = method.name();
        if (name == "initTestCase" || name == "cleanupTestCase" || name == "init" || name == "cleanup" ||
            name.endsWith("_data")) {
            continue;
        }
        ++count;
    }
    return count;
}

// Runs the wait at exit after the handlers of everything made later than
// this call (the objects Qt makes on first use, such as the D-Bus
// connection's thread, are destroyed by such handlers) and before those
// installed earlier, among them a sanitizer's leak check.
inline void AwaitOtherThreadsAtExit() { std::atexit(AwaitOtherThreads); }

}  // namespace corecalc::testing

// QTEST_MAIN with the quiet end above, failing a test object without test
// functions.
#define CORECALC_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char* argv[]) {                                                        \
        corecalc::testing::AwaitOtherThreadsAtExit();                                         \
        QApplication app(argc, argv);                                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                              \
        TestObject tc;                                                                        \
        if (corecalc::testing::TestFunctionCount(tc) == 0) {                                  \
            std::fprintf(stderr, "%s has no test functions\n", tc.metaObject()->className()); \
            return 1;                                                                         \
        }                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                            \
        return QTest::qExec(&tc, argc, argv);                                                 \
    }
