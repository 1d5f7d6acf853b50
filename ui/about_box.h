#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zorvel {

// The program's title: the About box's title and the caption of its message.
inline constexpr const char* ProgramTitle = "Zorvel";

// The About box "О программе Zorvel": title, version and build, author's and support lines,
// legal warning, and a button for the System Information tool. Create it, then Open().
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* owner);

    // Shown modal, centred on the owner; returns when the box is closed.
    void Open();

    // cmdSysInfo: says that the System Information tool is unavailable. That tool is a Windows
    // program found through the Windows registry; this system has neither.
    void StartSysInfo();

private:
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdSysInfo_ = nullptr;
};

} // namespace zorvel
