#include "widgets/message_box.h"

#include "widgets/program_icon.h"
#include "widgets/window_font.h"

#include <QMessageBox>
#include <QPushButton>

namespace zorvel {

namespace {

void SetUpBox(QMessageBox& box) {
    box.setWindowIcon(ProgramIcon());
    box.setFont(WindowFont()); // a window of its own: it does not take its owner's font
    box.setWindowModality(Qt::ApplicationModal);
}

} // namespace

void ShowMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, title,
                    text, QMessageBox::Ok, parent);
    SetUpBox(box);
    box.exec();
}

bool AskWithStop(QWidget* parent, const QString& title, const QString& text, const QString& accept,
                 const QString& reject) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::NoButton, parent);
    SetUpBox(box);
    QPushButton* yes = box.addButton(accept, QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(reject, QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace zorvel
