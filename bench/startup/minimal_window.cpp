// The yardstick for the program's start-up: a plain Qt Widgets program that shows a window with
// the main window's widgets, built the same way: the same kinds (group boxes, borderless frames
// holding the option buttons of each reflectance, drop-down lists filled with the same entries,
// labels with the same captions, text boxes, the picture box, buttons and the check box), the
// same nesting, sizes and font; and nothing else: no database, no settings, no icon, no
// accessibility names, no handlers.

#include "calc/lighting_design.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace {

// Positions and sizes in twips, 15 to a pixel, as in the program's layouts.
void Place(QWidget* w, int x, int y, int width, int height) {
    const auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
    w->setGeometry(px(x), px(y), px(width), px(height));
}

QString U(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QGroupBox* Group(QWidget* parent, const char* caption, int x, int y, int w, int h) {
    auto* group = new QGroupBox(U(caption), parent);
    Place(group, x, y, w, h);
    return group;
}

QLabel* Label(QWidget* parent, const char* caption, int x, int y, int w, int h) {
    auto* label = new QLabel(U(caption), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(label, x, y, w, h);
    return label;
}

QLineEdit* TextBox(QWidget* parent, const char* text, int x, int y, int w, int h) {
    auto* box = new QLineEdit(U(text), parent);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(box, x, y, w, h);
    return box;
}

template <typename Texts>
QComboBox* List(QWidget* parent, const Texts& entries, int x, int y, int w, int h) {
    auto* list = new QComboBox(parent);
    for (const auto& entry : entries) {
        list->addItem(U(entry));
    }
    list->setCurrentIndex(-1);
    Place(list, x, y, w, h);
    return list;
}

QRadioButton* Option(QWidget* parent, const char* caption, int x, int y, int w, int h) {
    auto* option = new QRadioButton(U(caption), parent);
    Place(option, x, y, w, h);
    return option;
}

QPushButton* Button(QWidget* parent, const char* caption, int x, int y) {
    auto* button = new QPushButton(U(caption), parent);
    button->setAutoDefault(false);
    Place(button, x, y, 852, 372);
    return button;
}

// A borderless frame with the option buttons of one reflectance, the last one selected.
void Reflectances(QWidget* parent, int y, std::initializer_list<const char*> captions) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::NoFrame);
    Place(frame, 1080, y, 2532, 400);
    int x = 120;
    QRadioButton* last = nullptr;
    for (const char* caption : captions) {
        last = Option(frame, caption, x, 120, 612, 252);
        x += 840;
    }
    last->setChecked(true);
}

void Build(QWidget* window) {
    QGroupBox* room = Group(window, "Помещение:", 120, 120, 2892, 1932);
    const struct {
        const char* caption;
        int y;
        const char* text;
    } rows[] = {{"Длина помещения:", 360, "6.5"},
                {"Ширина помещения:", 720, "9.5"},
                {"Высота помещения:", 1080, "3"},
                {"Рабочая плоскость:", 1440, "0.8"}};
    for (const auto& r : rows) {
        Label(room, r.caption, 120, r.y, 1692, 252);
        TextBox(room, r.text, 1920, r.y, 492, 288);
        Label(room, "м", 2520, r.y, 252, 252);
    }
    TextBox(room, "1.2", 2400, 120, 492, 288)->hide();

    QGroupBox* luminaire = Group(window, "Светильник:", 3120, 120, 3972, 1692);
    List(luminaire, std::array<std::string_view, 0>{}, 120, 360, 2052, 288);
    auto* picture = new QLabel(luminaire);
    picture->setScaledContents(true);
    Place(picture, 2400, 360, 1308, 1068);
    Label(luminaire, "Лампы:", 120, 720, 852, 252);
    List(luminaire, zorvel::LampsPerLuminaireChoices, 120, 1080, 492, 288);
    Label(luminaire, "Х", 600, 1116, 252, 252);
    List(luminaire, std::array<std::string_view, 0>{}, 840, 1080, 1332, 288);

    QGroupBox* norms = Group(window, "Нормы освещения:", 120, 2160, 3132, 1932);
    Option(norms, "Российские", 120, 240, 1332, 252)->setChecked(true);
    Option(norms, "Европейские", 1560, 240, 1332, 252);
    std::array<std::string_view, zorvel::RoomTypeNorms.size()> roomTypes{};
    for (std::size_t k = 0; k < roomTypes.size(); ++k) {
        roomTypes[k] = zorvel::RoomTypeNorms[k].name;
    }
    List(norms, roomTypes, 120, 600, 2892, 288);
    Label(norms, "Расчетная освещенность:", 120, 1040, 2172, 252);
    TextBox(norms, "500", 2280, 1040, 492, 288);
    Label(norms, "лк", 2760, 1040, 252, 252);
    Label(norms, "Запас при расчете:", 360, 1476, 1692, 252);
    List(norms, zorvel::SafetyFactorChoices, 2160, 1440, 852, 288)->setCurrentIndex(3);

    QGroupBox* surfaces = Group(window, "Пол, стены и потолок:", 3360, 1920, 3732, 1812);
    Label(surfaces, "Потолок:", 240, 360, 852, 252);
    Label(surfaces, "Стены:", 240, 720, 852, 252);
    Label(surfaces, "Пол:", 240, 1080, 852, 252);
    Reflectances(surfaces, 240, {"0.3", "0.5", "0.7"});
    Reflectances(surfaces, 600, {"0.1", "0.3", "0.5"});
    Reflectances(surfaces, 960, {"0.1", "0.3"});
    Label(surfaces, "темные", 1200, 1440, 852, 252);
    Label(surfaces, "средние", 2040, 1440, 852, 252);
    Label(surfaces, "светлые", 2880, 1440, 852, 252);

    QGroupBox* count = Group(window, "Количество светильников:", 3360, 3840, 3732, 732);
    Label(count, "Необходимо установить", 120, 360, 2172, 252);
    TextBox(count, "0", 2400, 300, 492, 288);
    Label(count, "штук.", 3000, 360, 612, 252);

    Button(window, "Расчет", 240, 4200);
    Button(window, "Помощь", 1250, 4200);
    Button(window, "Печать", 2250, 4200);
    auto* preview = new QCheckBox(U("вывод распечатки на экран"), window);
    preview->setChecked(true);
    Place(preview, 480, 4660, 2652, 252);
    auto* logo = new QLabel(window);
    Place(logo, 3360, 1920, 432, 432);
    logo->hide();
    Label(window, "© Разработчики Zorvel, 2026", 3960, 4680, 3132, 252);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    window.setFont(font);
    window.setFixedSize(480, 330); // 7200 x 4944 twips
    Build(&window);
    window.show();
    return app.exec();
}
