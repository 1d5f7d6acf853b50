#pragma once

// Several Qt Test classes in one test program. Each test file ends with
// ZORVEL_QTEST_MAIN(ItsClass) where a single-class program would say QTEST_MAIN(ItsClass);
// the program's main (qt_test_main.cpp) makes the application, as QTEST_MAIN does, and runs
// the class that its first argument names, or its only class. CTest runs every class as a test
// of its own, in a process of its own, so the classes stay as independent as separate programs.

#include <QtTest>

#include <map>
#include <string>

namespace zorvel::test {

// Runs one test class with the command line's remaining arguments; returns qExec's status.
using QtTestRun = int (*)(int argc, char** argv);

// The classes of this program by name.
inline std::map<std::string, QtTestRun>& QtTestClasses() {
    static std::map<std::string, QtTestRun> classes;
    return classes;
}

inline bool RegisterQtTestClass(const char* name, QtTestRun run) {
    QtTestClasses().emplace(name, run);
    return true;
}

} // namespace zorvel::test

#define ZORVEL_QTEST_MAIN(TestClass)                                                               \
    static const bool TestClass##Registered =                                                      \
        ::zorvel::test::RegisterQtTestClass(#TestClass, [](int argc, char** argv) {                \
            TestClass test;                                                                        \
            return QTest::qExec(&test, argc, argv);                                                \
        });
