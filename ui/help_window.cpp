#include "ui/help_window.h"

#include "rtf/rtf_reader.h"
#include "ui/about_box.h"
#include "ui/rtf_to_text_document.h"
#include "ui/settings_store.h"
#include "ui/tip_window.h"
#include "widgets/control_events.h"
#include "widgets/fixed_window.h"
#include "widgets/qt_text.h"
#include "widgets/twips.h"
#include "widgets/window_placement.h"
#include "widgets/wrapping_check_box.h"

#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <string_view>

#include <utility>

namespace zorvel {

namespace {

QPushButton* HelpButton(QWidget* window, const char* name, const char* caption, int x, int y) {
    auto* button = new QPushButton(U(caption), window);
    button->setObjectName(QLatin1String(name));
    // No default button, not even the focused one standing in for it (see keyPressEvent).
    button->setAutoDefault(false);
    PlaceTwips(button, x, y, 1572, 372);
    return button;
}

void ShowViewerMessage(QTextBrowser* viewer, const QString& text) {
    viewer->document()->clear();
    viewer->setPlainText(text);
}

} // namespace

void LoadHelpDocument(QTextBrowser* viewer, const QString& path, const QString& shownName) {
    const QString& fileName = shownName;
    QFile file(path);
    if (!file.exists()) {
        ShowViewerMessage(viewer, U("Файл справки «%1» не найден.").arg(fileName));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ShowViewerMessage(viewer, U("Файл справки «%1» не удается прочитать.").arg(fileName));
        return;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ShowViewerMessage(viewer, U("Файл справки «%1» не удается прочитать.").arg(fileName));
        return;
    }
    const rtf::Document document = rtf::ReadRtf(
        std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
    BuildTextDocument(document, *viewer->document());
    viewer->moveCursor(QTextCursor::Start); // the text opens at its beginning
}

HelpScreen::HelpScreen(QWidget* owner, std::filesystem::path folder)
    : QDialog(owner), folder_(std::move(folder)) {
    setObjectName(QStringLiteral("HelpScreen"));
    SetupFixedWindow(this, U("Помощь по работе с программой"), 6432, 5160);

    HelpInfo_ = new QTextBrowser(this);
    HelpInfo_->setObjectName(QStringLiteral("HelpInfo"));
    HelpInfo_->setReadOnly(true);
    HelpInfo_->setOpenLinks(false);
    HelpInfo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HelpInfo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PlaceTwips(HelpInfo_, 240, 240, 4212, 4812);

    Helpok_ = HelpButton(this, "Helpok", "OK", 4680, 240);
    HelpButt_ = HelpButton(this, "HelpButt", "О программе...", 4680, 840);
    Tipofday_ = HelpButton(this, "Tipofday", "Совет дня...", 4680, 3840);

    // The caption takes two lines in the box's width.
    chkLoadTipsAtStartup_ = new WrappingCheckBox(U("&Показывать советы при запуске"), this);
    chkLoadTipsAtStartup_->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    PlaceTwips(chkLoadTipsAtStartup_, 4800, 4440, 1452, 672);

    setTabOrder(HelpInfo_, Helpok_);
    setTabOrder(Helpok_, HelpButt_);
    setTabOrder(HelpButt_, Tipofday_);
    setTabOrder(Tipofday_, chkLoadTipsAtStartup_);

    OnButtonClick(Helpok_, [this] { accept(); });
    OnButtonClick(HelpButt_, [this] { OpenAboutBox(); });
    OnButtonClick(Tipofday_, [this] { OpenTipWindow(); });
    OnCheckClick(chkLoadTipsAtStartup_, [](int state) { WriteShowTips(state); });
}

void HelpScreen::RunCreationSteps() {
    LoadHelpDocument(HelpInfo_, QFile::decodeName((folder_ / HelpDocumentName).c_str()),
                     QString::fromLatin1(HelpDocumentName));
    if (IsShowTipsOnWhole(ReadShowTips())) {
        chkLoadTipsAtStartup_->setChecked(true);
    }
}

void HelpScreen::ShowModal() {
    CentreOnOwner(this, parentWidget());
    Helpok_->setFocus();
    exec();
}

void HelpScreen::SetShowTips(int state) {
    chkLoadTipsAtStartup_->setChecked(state != 0);
}

void HelpScreen::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept(); // no cancel button
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // Enter presses the button that has the focus, and nothing elsewhere.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void HelpScreen::OpenAboutBox() {
    frmAbout about(this);
    about.Open();
}

void HelpScreen::OpenTipWindow() {
    zorvelTip tip(this);
    connect(&tip, &zorvelTip::showTipsChanged, this, &HelpScreen::SetShowTips);
    tip.Open();
}

} // namespace zorvel
