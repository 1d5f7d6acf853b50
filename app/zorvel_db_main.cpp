// zorvel-db: the database companion of Zorvel. Checks a luminaire database, lists and shows its
// types, and adds types computed from manufacturers' photometric files.

#include "db/bundled/database_location.h"
#include "dbtool/message_text.h"
#include "dbtool/run.h"

#include <QGuiApplication>

#include <iostream>
#include <string>
#include <vector>

namespace {

// Qt's own notes (a missing runtime folder, font fallbacks) are not the user's business here:
// zorvel-db reports its errors itself. Only Qt's critical and fatal messages get through.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "zorvel-db: " << message.toStdString() << '\n';
    }
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(QuietQtMessages);
    // The pictures are drawn and decoded off screen: the program opens no window and runs
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The arguments are taken before Qt sees them, and Qt is shown only the program's name,
    // so that no argument (a file called "-reverse", say) is taken as one of Qt's options.
    const std::vector<std::string> args(argv + 1, argv + argc);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    // Messages in the user's language (Russian where the locale asks for it), from the
    // catalogues installed beside the program.
    zorvel::dbtool::UseMessageCatalogue(zorvel::dbtool::InstalledLocaleFolder());
    return zorvel::dbtool::RunZorvelDb(args, zorvel::ProcessEnvironment(), std::cout, std::cerr);
}
