#include "ui/about_box.h"

#include "ui/main_window_layout.h"
#include "widgets/control_events.h"
#include "widgets/fixed_window.h"
#include "widgets/message_box.h"
#include "widgets/program_icon.h"
#include "widgets/qt_text.h"
#include "widgets/twips.h"
#include "widgets/window_placement.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace zorvel {

namespace {

QLabel* Label(QWidget* box, const QString& name, const QString& text, int x, int y, int width,
              int height) {
    auto* label = new QLabel(text, box);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(label, x, y, width, height);
    return label;
}

// A line of an etched separator: `thickness` pixels of `colour` from (x1, y) to x2, in twips.
QWidget* Line(QWidget* box, const char* name, const QColor& colour, int x1, int y, int x2,
              int thickness) {
    auto* line = new QWidget(box);
    line->setObjectName(QLatin1String(name));
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setGeometry(Twips(x1), Twips(y), Twips(x2) - Twips(x1), thickness);
    return line;
}

} // namespace

frmAbout::frmAbout(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    SetupFixedWindow(this, U("О программе Zorvel"), 6672, 4296);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(ProgramIconPixmap());
    picIcon->setGeometry(Twips(240), Twips(240), 32, 32); // sized to its picture

    QLabel* title = Label(this, QStringLiteral("lblTitle"), U(ProgramTitle), 1056, 240, 2676, 348);
    QFont titleFont = font();
    titleFont.setFamilies({QStringLiteral("MS Sans Serif"), font().family()});
    titleFont.setPointSizeF(9.6);
    title->setFont(titleFont);

    Label(this, QStringLiteral("lblVersion(0)"), U("Версия 2.92c сборка 0237  21.01.2004"), 1080,
          600, 5052, 228);
    Label(this, QStringLiteral("lblVersion(2)"), U(AuthorLine), 1080, 840, 5052, 228);
    QLabel* support = Label(this, QStringLiteral("lblVersion(1)"),
                            U("Поддержка: support@zorvel.example"), 1080, 1080, 5052, 228);
    QPalette highlight = support->palette();
    highlight.setColor(QPalette::WindowText, highlight.color(QPalette::Highlight));
    support->setPalette(highlight);

    Line(this, "Line1(1)", QColor(0x80, 0x80, 0x80), 96, 3048, 6600, 1);
    Line(this, "Line1(0)", QColor(0xFF, 0xFF, 0xFF), 108, 3072, 6600, 2);

    QLabel* disclaimer =
        Label(this, QStringLiteral("lblDisclaimer"),
              U("Внимание: данная программа защищена законами об авторском праве. Незаконное "
                "воспроизведение или распространение программы или любой ее части влечет "
                "гражданскую и уголовную ответственность."),
              252, 3228, 4800, 948);
    disclaimer->setWordWrap(true);

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    PlaceTwips(cmdOK_, 5160, 3228, 1260, 345);
    cmdOK_->setDefault(true); // Enter; Escape closes the box as well
    cmdSysInfo_ = new QPushButton(U("&О системе..."), this);
    cmdSysInfo_->setObjectName(QStringLiteral("cmdSysInfo"));
    PlaceTwips(cmdSysInfo_, 5160, 3672, 1245, 345);
    setTabOrder(cmdOK_, cmdSysInfo_);

    OnButtonClick(cmdOK_, [this] { accept(); });
    OnButtonClick(cmdSysInfo_, [this] { StartSysInfo(); });
}

void frmAbout::Open() {
    CentreOnOwner(this, parentWidget());
    cmdOK_->setFocus();
    exec();
}

void frmAbout::StartSysInfo() {
    ShowMessage(this, U(ProgramTitle), U("System Information Is Unavailable At This Time"),
                MessageIcon::None);
}

} // namespace zorvel
