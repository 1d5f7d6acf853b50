#pragma once

#include <QPointer>

#include <filesystem>
#include <functional>

class QWidget;

namespace zorvel {

class HelpScreen;

// The program's one help window, owned by the main window. It exists from its creation (by
// "Помощь", or hidden by a tip window's change of its box) until the user closes it; a hidden
// one lives on until then or until the owner goes.
class HelpWindowHolder {
public:
    // `folder` tells, when the window is created, the folder that holds the help document
    // (the database's); none or empty: the working directory.
    explicit HelpWindowHolder(QWidget* owner,
                              std::function<std::filesystem::path()> folder = nullptr);
    ~HelpWindowHolder();
    HelpWindowHolder(const HelpWindowHolder&) = delete;
    HelpWindowHolder& operator=(const HelpWindowHolder&) = delete;

    // The help window, created hidden with its creation steps run when none exists.
    HelpScreen* Ensure();

    // "Помощь": shows the help window modal, as it stands when it exists already; it is
    // destroyed when it closes.
    void OpenModal();

    // A change of a tip window's box, copied into the help window's box.
    void CopyShowTips(int state);

    // The help window, or null when none exists.
    HelpScreen* Window() const;

private:
    QWidget* owner_;
    std::function<std::filesystem::path()> folder_;
    QPointer<HelpScreen> window_;
};

} // namespace zorvel
