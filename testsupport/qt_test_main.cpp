// The main of every Qt Test program: see qt_test_main.h.

#include "testsupport/qt_test_main.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);

    const auto& classes = zorvel::test::QtTestClasses();
    auto chosen = classes.end();
    if (argc > 1) {
        chosen = classes.find(argv[1]);
    }
    if (chosen != classes.end()) {
        // The class's name is not an argument of Qt Test's: the program's name takes its place.
        argv[1] = argv[0];
        return chosen->second(argc - 1, argv + 1);
    }
    if (classes.size() == 1) {
        return classes.begin()->second(argc, argv);
    }
    std::fprintf(stderr, "Name one test class:");
    for (const auto& [name, run] : classes) {
        std::fprintf(stderr, " %s", name.c_str());
    }
    std::fprintf(stderr, "\n");
    return 2;
}
