// Zorvel: interior lighting design by the utilization-factor (lumen) method.

#include "ui/main_window.h"
#include "ui/start_up.h"
#include "ui/toolkit.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setWindowIcon(zorvel::ProgramIcon());

    zorvel::Zorvel window; // created hidden; start-up shows it
    if (!zorvel::StartUp(window)) {
        return 1; // the database is broken; the user has been told
    }
    return app.exec();
}
