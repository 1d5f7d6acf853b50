// The yardstick for the program's start-up: a minimal Qt Widgets program that shows a fixed
// window of the main window's size with as many widgets of the same kinds (5 group boxes,
// 3 frames, 24 labels, 7 text boxes, 5 drop-down lists, 10 option buttons, 3 buttons and
// 1 check box), and nothing else: no database, no settings, no icon.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

int slot = 0;

// Places widgets in a plain grid of 6 columns.
template <typename W> void Add(QWidget* window, int count, const QString& text) {
    for (int k = 0; k < count; ++k, ++slot) {
        auto* w = new W(window);
        if constexpr (requires { w->setText(text); }) {
            w->setText(text);
        }
        w->setGeometry(4 + (slot % 6) * 78, 4 + (slot / 6) * 32, 74, 24);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(480, 330);
    Add<QGroupBox>(&window, 5, QStringLiteral("Frame"));
    Add<QFrame>(&window, 3, {});
    Add<QLabel>(&window, 24, QStringLiteral("Label"));
    Add<QLineEdit>(&window, 7, QStringLiteral("1"));
    for (int k = 0; k < 5; ++k, ++slot) {
        auto* list = new QComboBox(&window);
        list->addItems({QStringLiteral("1"), QStringLiteral("2")});
        list->setGeometry(4 + (slot % 6) * 78, 4 + (slot / 6) * 32, 74, 24);
    }
    Add<QRadioButton>(&window, 10, QStringLiteral("0.5"));
    Add<QPushButton>(&window, 3, QStringLiteral("OK"));
    Add<QCheckBox>(&window, 1, QStringLiteral("Box"));
    window.show();
    return app.exec();
}
