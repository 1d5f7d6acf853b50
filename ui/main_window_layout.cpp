#include "ui/main_window_layout.h"

#include "calc/lighting_design.h"
#include "widgets/control_colours.h"
#include "widgets/control_events.h"
#include "widgets/drop_down_list.h"
#include "widgets/fixed_window.h"
#include "widgets/option_button.h"
#include "widgets/program_icon.h"
#include "widgets/qt_text.h"
#include "widgets/twips.h"
#include "widgets/typing_limit.h"
#include "widgets/window_font.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QWidget>

namespace zorvel {

// The holder and year that the package's copyright file names.
const char* const AuthorLine = "© Разработчики Zorvel, 2026";

namespace {

QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QGroupBox* Frame(QWidget* container, const char* name, const char* caption, int x, int y, int w,
                 int h) {
    auto* frame = new QGroupBox(U(caption), container);
    frame->setObjectName(QLatin1String(name));
    PlaceTwips(frame, x, y, w, h);
    return frame;
}

QFrame* BorderlessFrame(QWidget* container, const char* name, int x, int y, int w, int h) {
    auto* frame = new QFrame(container);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::NoFrame);
    PlaceTwips(frame, x, y, w, h);
    return frame;
}

QLabel* Label(QWidget* container, const QString& name, const char* caption, int x, int y, int w,
              int h, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(U(caption), container);
    label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignTop);
    PlaceTwips(label, x, y, w, h);
    return label;
}

QLineEdit* TextBox(QWidget* container, const QString& name, const char* text, int x, int y, int w,
                   int h, int typingLimit) {
    auto* box = new QLineEdit(U(text), container);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTypingLimit(box, typingLimit);
    PlaceTwips(box, x, y, w, h);
    return box;
}

DropDownList* List(QWidget* container, const char* name, int x, int y, int w, int h) {
    auto* list = new DropDownList(container);
    list->setObjectName(QLatin1String(name));
    PlaceTwips(list, x, y, w, h);
    return list;
}

// Appends entries without raising the list's click and leaves it without selection.
template <typename Texts> void FillList(QComboBox* list, const Texts& texts) {
    const QSignalBlocker blocker(list);
    for (const auto& text : texts) {
        list->addItem(U(text));
    }
    list->setCurrentIndex(-1);
}

QRadioButton* Option(QWidget* container, const QString& name, const char* caption, int x, int y,
                     int w, int h) {
    auto* option = new OptionButton(U(caption), container);
    option->setObjectName(name);
    PlaceTwips(option, x, y, w, h);
    return option;
}

QPushButton* Button(QWidget* container, const char* name, const char* caption, int x, int y, int w,
                    int h) {
    auto* button = new QPushButton(U(caption), container);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false); // no default button on this window
    EnterPressesButton(button);
    PlaceTwips(button, x, y, w, h);
    return button;
}

// The shade of a reflectance step, as the button's background.
void ShadeOption(QRadioButton* option, double step) {
    if (step == 0.1) {
        SetButtonColours(option, QColor(64, 64, 64), QColor(255, 255, 255));
    } else if (step == 0.3) {
        SetButtonColours(option, QColor(128, 128, 128), QColor(0, 0, 0));
    } else if (step == 0.5) {
        SetButtonColours(option, QColor(192, 192, 192), QColor(0, 0, 0));
    } else {
        SetButtonColours(option, QColor(224, 224, 224), QColor(0, 0, 0));
    }
}

template <std::size_t N>
void ReflectanceGroup(MainWindowControls& c, QFrame* group, const std::array<int, N>& buttons,
                      const std::array<double, N>& steps, const char* const (&captions)[N]) {
    const int x[] = {120, 960, 1800};
    for (std::size_t k = 0; k < N; ++k) {
        QRadioButton* option =
            Option(group, Indexed("Ceilref", buttons[k]), captions[k], x[k], 120, 612, 252);
        ShadeOption(option, steps[k]);
        c.Ceilref[buttons[k]] = option;
    }
    c.Ceilref[buttons[N - 1]]->setChecked(true);
}

void RoomFrame(MainWindowControls& c, QWidget* window) {
    c.Frame5 = Frame(window, "Frame5", "Помещение:", 120, 120, 2892, 1932);
    const struct {
        int index;
        const char* caption;
        int y;
        const char* text;
        int limit;
    } rows[] = {{0, "Длина помещения:", 360, "6.5", 5},
                {1, "Ширина помещения:", 720, "9.5", 5},
                {2, "Высота помещения:", 1080, "3", 3},
                {4, "Рабочая плоскость:", 1440, "0.8", 3}};
    const int labelIndex[] = {0, 1, 2, 13};
    int row = 0;
    for (const auto& r : rows) {
        const int li = labelIndex[row++];
        c.Label1[li] = Label(c.Frame5, Indexed("Label1", li), r.caption, 120, r.y, 1692, 252);
        c.dimens[r.index] =
            TextBox(c.Frame5, Indexed("dimens", r.index), r.text, 1920, r.y, 492, 288, r.limit);
        c.Label2[r.index] = Label(c.Frame5, Indexed("Label2", r.index), "м", 2520, r.y, 252, 252);
    }
    // The room index: kept, never shown.
    QLineEdit* index = TextBox(c.Frame5, Indexed("dimens", 3), "1.2", 2400, 120, 492, 288, 32767);
    index->setReadOnly(true);
    index->setFocusPolicy(Qt::NoFocus);
    SetTextBoxBackground(index, QColor(254, 87, 86));
    index->hide();
    c.dimens[3] = index;
}

void LuminaireFrame(MainWindowControls& c, QWidget* window) {
    c.Frame6 = Frame(window, "Frame6", "Светильник:", 3120, 120, 3972, 1692);
    // The names of luminaires and lamps can be longer than their lists are wide.
    DropDownList* luminaires = List(c.Frame6, "Luminame", 120, 360, 2052, 288);
    luminaires->ShowSelectedEntryAsToolTip(true);
    c.Luminame = luminaires;
    c.Luminaire = new QLabel(c.Frame6);
    c.Luminaire->setObjectName(QStringLiteral("Luminaire"));
    c.Luminaire->setScaledContents(true);
    PlaceTwips(c.Luminaire, 2400, 360, 1308, 1068);
    c.Label1[4] = Label(c.Frame6, Indexed("Label1", 4), "Лампы:", 120, 720, 852, 252);
    c.Nlamps = List(c.Frame6, "Nlamps", 120, 1080, 492, 288);
    FillList(c.Nlamps, LampsPerLuminaireChoices);
    // The Cyrillic capital Kha serves as the times sign.
    c.Label1[5] = Label(c.Frame6, Indexed("Label1", 5), "Х", 600, 1116, 252, 252, Qt::AlignHCenter);
    DropDownList* lamps = List(c.Frame6, "Lampname", 840, 1080, 1332, 288);
    lamps->ShowSelectedEntryAsToolTip(true);
    c.Lampname = lamps;
}

void NormsFrame(MainWindowControls& c, QWidget* window) {
    c.Frame7 = Frame(window, "Frame7", "Нормы освещения:", 120, 2160, 3132, 1932);
    c.Normselect[0] = Option(c.Frame7, Indexed("Normselect", 0), "Российские", 120, 240, 1332, 252);
    c.Normselect[1] =
        Option(c.Frame7, Indexed("Normselect", 1), "Европейские", 1560, 240, 1332, 252);
    c.Normselect[0]->setChecked(true);
    c.Appname = List(c.Frame7, "Appname", 120, 600, 2892, 288);
    std::array<std::string_view, RoomTypeNorms.size()> names{};
    for (std::size_t k = 0; k < RoomTypeNorms.size(); ++k) {
        names[k] = RoomTypeNorms[k].name;
    }
    FillList(c.Appname, names);
    c.Label1[9] =
        Label(c.Frame7, Indexed("Label1", 9), "Расчетная освещенность:", 120, 1040, 2172, 252);
    c.EN = TextBox(c.Frame7, QStringLiteral("EN"), "500", 2280, 1040, 492, 288, 4);
    c.Label2[3] = Label(c.Frame7, Indexed("Label2", 3), "лк", 2760, 1040, 252, 252, Qt::AlignRight);
    c.Label1[10] =
        Label(c.Frame7, Indexed("Label1", 10), "Запас при расчете:", 360, 1476, 1692, 252);
    c.KZ = List(c.Frame7, "KZ", 2160, 1440, 852, 288);
    FillList(c.KZ, SafetyFactorChoices);
}

void SurfacesFrame(MainWindowControls& c, QWidget* window) {
    c.Frame4 = Frame(window, "Frame4", "Пол, стены и потолок:", 3360, 1920, 3732, 1812);
    c.Label1[8] = Label(c.Frame4, Indexed("Label1", 8), "Потолок:", 240, 360, 852, 252);
    c.Label1[6] = Label(c.Frame4, Indexed("Label1", 6), "Стены:", 240, 720, 852, 252);
    c.Label1[7] = Label(c.Frame4, Indexed("Label1", 7), "Пол:", 240, 1080, 852, 252);
    c.Frame1 = BorderlessFrame(c.Frame4, "Frame1", 1080, 240, 2532, 400);
    c.Frame2 = BorderlessFrame(c.Frame4, "Frame2", 1080, 600, 2532, 400);
    c.Frame3 = BorderlessFrame(c.Frame4, "Frame3", 1080, 960, 2532, 400);
    ReflectanceGroup(c, c.Frame1, CeilingButtons, CeilingSteps, {"0.3", "0.5", "0.7"});
    ReflectanceGroup(c, c.Frame2, WallButtons, WallSteps, {"0.1", "0.3", "0.5"});
    ReflectanceGroup(c, c.Frame3, FloorButtons, FloorSteps, {"0.1", "0.3"});
    c.Label1[14] = Label(c.Frame4, Indexed("Label1", 14), "темные", 1200, 1440, 852, 252);
    c.Label1[15] = Label(c.Frame4, Indexed("Label1", 15), "средние", 2040, 1440, 852, 252);
    c.Label1[16] = Label(c.Frame4, Indexed("Label1", 16), "светлые", 2880, 1440, 852, 252);
}

void CountFrame(MainWindowControls& c, QWidget* window) {
    c.Frame8 = Frame(window, "Frame8", "Количество светильников:", 3360, 3840, 3732, 732);
    c.Label1[11] = Label(c.Frame8, Indexed("Label1", 11), "Необходимо установить", 120, 360, 2172,
                         252, Qt::AlignRight);
    c.Nolums = TextBox(c.Frame8, QStringLiteral("Nolums"), "0", 2400, 300, 492, 288, 4);
    QFont font = WindowFont();
    font.setPointSizeF(9.6);
    c.Nolums->setFont(font);
    SetTextBoxBackground(c.Nolums, QColor(255, 255, 0));
    c.Label1[12] = Label(c.Frame8, Indexed("Label1", 12), "штук.", 3000, 360, 612, 252);
}

void Commands(MainWindowControls& c, QWidget* window) {
    c.Calcbutt = Button(window, "Calcbutt", "Расчет", 240, 4200, 852, 372);
    c.Aboutbutt = Button(window, "Aboutbutt", "Помощь", 1250, 4200, 852, 372);
    c.PrintIt = Button(window, "PrintIt", "Печать", 2250, 4200, 852, 372);
    c.printprev = new QCheckBox(U("вывод распечатки на экран"), window);
    c.printprev->setObjectName(QStringLiteral("printprev"));
    c.printprev->setChecked(true);
    PlaceTwips(c.printprev, 480, 4660, 2652, 252);

    c.Logo = new QLabel(window);
    c.Logo->setObjectName(QStringLiteral("Logo"));
    PlaceTwips(c.Logo, 3360, 1920, 432, 432);
    c.Logo->setPixmap(ProgramIconPixmap());
    c.Logo->adjustSize(); // sized to its picture
    c.Logo->hide();

    c.Label1[3] =
        Label(window, Indexed("Label1", 3), AuthorLine, 3960, 4680, 3132, 252, Qt::AlignHCenter);
}

void TabOrder(const MainWindowControls& c) {
    QWidget* const order[] = {c.dimens[0],     c.dimens[1],     c.dimens[2],  c.Ceilref[1],
                              c.Ceilref[2],    c.Ceilref[3],    c.Ceilref[4], c.Ceilref[5],
                              c.Ceilref[6],    c.Ceilref[8],    c.Ceilref[9], c.Luminame,
                              c.Lampname,      c.Appname,       c.EN,         c.KZ,
                              c.Calcbutt,      c.Aboutbutt,     c.Nolums,     c.dimens[4],
                              c.Normselect[0], c.Normselect[1], c.Nlamps,     c.PrintIt,
                              c.printprev};
    for (std::size_t k = 1; k < std::size(order); ++k) {
        QWidget::setTabOrder(order[k - 1], order[k]);
    }
}

} // namespace

MainWindowControls BuildMainWindowLayout(QWidget* window) {
    window->setObjectName(QStringLiteral("Zorvel"));
    SetupFixedWindow(window, QStringLiteral("Zorvel v.2.92c"), MainClientWidth, MainClientHeight);
    MainWindowControls c;
    RoomFrame(c, window);
    LuminaireFrame(c, window);
    NormsFrame(c, window);
    SurfacesFrame(c, window);
    CountFrame(c, window);
    Commands(c, window);
    TabOrder(c);
    return c;
}

} // namespace zorvel
