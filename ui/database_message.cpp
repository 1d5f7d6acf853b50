#include "ui/database_message.h"

#include "db/files/database_error.h"
#include "widgets/message_box.h"

namespace zorvel {

bool ReadOrReportBrokenDatabase(QWidget* parent, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const DatabaseError&) {
        ShowMessage(parent, QString::fromUtf8("Ошибка"),
                    QString::fromUtf8("Пожалуйста, переустановите базу данных!"),
                    MessageIcon::Stop);
        return false;
    }
}

} // namespace zorvel
