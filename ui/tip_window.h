#pragma once

#include <QDialog>
#include <QStringList>

#include <random>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace zorvel {

// The tip of the day window "Zorvel 2.92c: Совет дня": one of the program's 15 tips, chosen at
// random, a button for another one and the show-tips check box. Create it, connect
// showTipsChanged, then Open(); it is meant to live for one opening.
class zorvelTip : public QDialog {
    Q_OBJECT

public:
    explicit zorvelTip(QWidget* owner);

    // The opening steps (tick the box when the setting is on, seed the generator, LoadTips),
    // then shown modal and centred on the owner; returns when the window is closed.
    void Open();

    // The tips in TipList order.
    static const QStringList& Tips();

    void LoadTips();
    void PickRandomTip();
    void DisplayCurrentTip();
    int TipIndex() const { return tipIndex_; } // position in TipList, from 1; 0 before the first

    // The tip position (1..n) for a random number r, 0 <= r < 1: the whole part of r * n + 1.
    static int TipIndexFor(float r, int n);

signals:
    // Each change of chkLoadTipsAtStartup, after it has been written to the settings store.
    void showTipsChanged(int state);

private:
    void OnShowTipsChanged(int state);

    QFrame* Picture1_ = nullptr;
    QLabel* SovetLbl_ = nullptr;
    QLabel* lblTipText_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdNextTip_ = nullptr;
    QCheckBox* chkLoadTipsAtStartup_ = nullptr;

    QStringList TipList_;
    int tipIndex_ = 0;
    std::mt19937 generator_;
};

} // namespace zorvel
