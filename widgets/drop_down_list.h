#pragma once

#include <QComboBox>

namespace zorvel {

// A drop-down list without typing whose entries may be longer than the list is wide. The list
// keeps its size; its open popup is as wide as the longest entry (at most as wide as the
// screen). A list of long names can show its selected entry in full as its tooltip.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownList(QWidget* container);

    void showPopup() override;

    // On: the tooltip is the selected entry, or the list's own tooltip while nothing is
    // selected. Off (at first): always the list's own tooltip.
    void ShowSelectedEntryAsToolTip(bool on) { entryAsToolTip_ = on; }

    // The tooltip that the list shows now.
    QString CurrentToolTip() const;

protected:
    bool event(QEvent* event) override;

private:
    void FitPopupToEntries();

    bool entryAsToolTip_ = false;
};

} // namespace zorvel
