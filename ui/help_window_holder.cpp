#include "ui/help_window_holder.h"

#include "ui/help_window.h"

#include <utility>

namespace zorvel {

HelpWindowHolder::HelpWindowHolder(QWidget* owner, std::function<std::filesystem::path()> folder)
    : owner_(owner), folder_(std::move(folder)) {}

HelpWindowHolder::~HelpWindowHolder() {
    delete window_.data();
}

HelpScreen* HelpWindowHolder::Window() const {
    return window_;
}

HelpScreen* HelpWindowHolder::Ensure() {
    if (window_ == nullptr) {
        window_ = new HelpScreen(owner_, folder_ ? folder_() : std::filesystem::path());
        window_->RunCreationSteps();
    }
    return window_;
}

void HelpWindowHolder::OpenModal() {
    HelpScreen* window = Ensure();
    window->ShowModal();
    // Closed by "OK" or by its close box: the next opening creates it afresh.
    if (window_ == window) {
        window_ = nullptr;
        delete window;
    }
}

void HelpWindowHolder::CopyShowTips(int state) {
    Ensure()->SetShowTips(state);
}

} // namespace zorvel
