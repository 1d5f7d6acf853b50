#include "ui/window_error_reporter.h"

#include "widgets/message_box.h"

#include <QString>

namespace zorvel {

ErrorReporter WindowErrorReporter(QWidget* parent) {
    return [parent](const std::string& title, const std::string& text) {
        ShowMessage(parent, QString::fromStdString(title), QString::fromStdString(text),
                    MessageIcon::Stop);
    };
}

} // namespace zorvel
