#pragma once

#include <QDialog>
#include <QString>

#include <filesystem>

class QCheckBox;
class QKeyEvent;
class QPushButton;
class QTextBrowser;

namespace zorvel {

// The help document, in the database's folder; the user sees it by this bare name.
inline constexpr const char* HelpDocumentName = "zorvelhelp.rtf";

// Fills `viewer` with the rich-text document at `path`; a missing or unreadable file leaves a
// short message in the viewer that names the file as `shownName`.
void LoadHelpDocument(QTextBrowser* viewer, const QString& path, const QString& shownName);

// The help window "Помощь по работе с программой": the help text, the ways to the About box
// and the tip window, and the show-tips check box. The program has one at a time; it is held by
// HelpWindowHolder, which creates it and runs its creation steps.
class HelpScreen : public QDialog {
    Q_OBJECT

public:
    // `folder`: the database's folder, which holds the help document; empty: the working
    // directory.
    explicit HelpScreen(QWidget* owner, std::filesystem::path folder = {});

    // Run once, when the window has been created: the help document into HelpInfo, then the
    // box ticked when the setting is on (a change, so it is written).
    void RunCreationSteps();

    // Shown modal, centred on the owner; returns when the window is closed.
    void ShowModal();

    // The tip window's copy of its box: a change of this box is written like any other.
    void SetShowTips(int state);

protected:
    // No cancel button: Escape leaves the window open. No default button: Enter presses only
    // a button that has the focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OpenAboutBox();
    void OpenTipWindow();

    std::filesystem::path folder_;
    QTextBrowser* HelpInfo_ = nullptr;
    QPushButton* Helpok_ = nullptr;
    QPushButton* HelpButt_ = nullptr;
    QPushButton* Tipofday_ = nullptr;
    QCheckBox* chkLoadTipsAtStartup_ = nullptr;
};

} // namespace zorvel
