#include "ui/toolkit.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setWindowIcon(zorvel::ProgramIcon());
    return 0;
}
