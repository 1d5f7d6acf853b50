#pragma once

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace zorvel {

// The controls of the main window. Arrays are indexed as the control arrays: Label1(13) is
// Label1[13]; unused indices stay null.
struct MainWindowControls {
    QGroupBox* Frame5 = nullptr; // room
    QGroupBox* Frame6 = nullptr; // luminaire
    QGroupBox* Frame7 = nullptr; // norms
    QGroupBox* Frame4 = nullptr; // surfaces
    QFrame* Frame1 = nullptr;    // ceiling group
    QFrame* Frame2 = nullptr;    // wall group
    QFrame* Frame3 = nullptr;    // floor group
    QGroupBox* Frame8 = nullptr; // count

    std::array<QLabel*, 17> Label1{};
    std::array<QLabel*, 5> Label2{};
    std::array<QLineEdit*, 5> dimens{};      // 0 length, 1 width, 2 height, 3 room index, 4 plane
    std::array<QRadioButton*, 10> Ceilref{}; // 1-3 ceiling, 4-6 walls, 8-9 floor
    std::array<QRadioButton*, 2> Normselect{};

    QComboBox* Luminame = nullptr;
    QLabel* Luminaire = nullptr; // the picture of the selected type, stretched
    QComboBox* Nlamps = nullptr;
    QComboBox* Lampname = nullptr;
    QComboBox* Appname = nullptr;
    QLineEdit* EN = nullptr;
    QComboBox* KZ = nullptr;
    QLineEdit* Nolums = nullptr;
    QPushButton* Calcbutt = nullptr;
    QPushButton* Aboutbutt = nullptr;
    QPushButton* PrintIt = nullptr;
    QCheckBox* printprev = nullptr;
    QLabel* Logo = nullptr; // hidden; the program's icon image
};

// Ceilref indices of each reflectance group, in the order of its steps.
inline constexpr std::array<int, 3> CeilingButtons{1, 2, 3};
inline constexpr std::array<int, 3> WallButtons{4, 5, 6};
inline constexpr std::array<int, 2> FloorButtons{8, 9};

inline constexpr int MainClientWidth = 7200; // twips
inline constexpr int MainClientHeight = 4944;

// The text of the author's line at the foot of the window.
extern const char* const AuthorLine;

// Creates the controls of the main window inside `window` with the contents, colours, limits
// and tab order that they have when the window is created; the window's caption and size too.
// Lists are filled with their signals blocked and left without selection. The names a screen
// reader speaks are given afterwards, by NameMainWindowControls.
MainWindowControls BuildMainWindowLayout(QWidget* window);

} // namespace zorvel
