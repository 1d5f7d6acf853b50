// Zorvel: interior lighting design by the utilization-factor (lumen) method.

#include "app/command_line.h"
#include "app/program_start.h"
#include "app/qt_translations.h"
#include "app/window_hand_off.h"
#include "ui/main_window.h"
#include "widgets/program_icon.h"

#include <QApplication>

#include <cstdio>
#include <iostream>

int main(int argc, char* argv[]) {
    // Read before Qt starts, so that --help and --version need neither a display nor a database.
    const zorvel::CommandLine commandLine = zorvel::ParseCommandLine(argc, argv);
    switch (commandLine.action) {
    case zorvel::CommandLineAction::ShowHelp:
        std::fputs(zorvel::UsageText().c_str(), stdout);
        return 0;
    case zorvel::CommandLineAction::ShowVersion:
        std::fputs(zorvel::VersionText().c_str(), stdout);
        return 0;
    case zorvel::CommandLineAction::UsageError:
        std::fprintf(stderr, "zorvel: %s\n%s", commandLine.problem.c_str(),
                     zorvel::UsageText().c_str());
        return zorvel::UsageErrorStatus;
    case zorvel::CommandLineAction::Run:
        break;
    }

    // The window's class (WM_CLASS "zorvel") and its desktop file name tie the running window to
    // its menu entry, so that docks and task bars show its icon and group it.
    QCoreApplication::setApplicationName(QStringLiteral("zorvel"));
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorvel.Zorvel"));
    zorvel::InstallQtTranslations(app);
    app.setWindowIcon(zorvel::ProgramIcon());

    if (zorvel::HandedToRunningWindow(commandLine)) {
        return 0; // the window already open adds the files
    }
    zorvel::Zorvel window; // created hidden; start-up shows it
    if (!zorvel::StartProgram(window, commandLine, zorvel::ProcessEnvironment(), std::cerr)) {
        return 1; // the database is broken; the user has been told
    }
    const auto handOff = zorvel::TakeFilesOpenedLater(window);
    return app.exec();
}
