#include "ui/ranking_choice.h"

#include "ui/main_window.h"
#include "ui/ranking_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QShortcut>

#include <memory>

namespace zorvel {

namespace {

// The types' prepared photometry, kept between openings of the window while the program runs.
class StoreHolder : public QObject {
public:
    explicit StoreHolder(QObject* parent) : QObject(parent) { setObjectName(Name()); }
    static QString Name() { return QStringLiteral("RankingPhotometryStore"); }
    const std::shared_ptr<ranking::PhotometryStore> store =
        std::make_shared<ranking::PhotometryStore>();
};

std::shared_ptr<ranking::PhotometryStore> SharedStore(Zorvel& window) {
    auto* holder = dynamic_cast<StoreHolder*>(
        window.findChild<QObject*>(StoreHolder::Name(), Qt::FindDirectChildrenOnly));
    if (holder == nullptr) {
        holder = new StoreHolder(&window);
    }
    return holder->store;
}

// The focus leaves `control` as it does when the user moves on: its lost-focus event runs.
void LeaveControl(QWidget* control) {
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(control, &out);
}

} // namespace

void BindRankingWindow(Zorvel& window) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F3), &window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, &window, [&window] { OpenRankingWindow(window); });
}

void OpenRankingWindow(Zorvel& window, QWidget* owner) {
    // A box being typed into keeps its text until it loses the focus: store it first, as
    // leaving it would.
    if (QWidget* focused = window.focusWidget()) {
        LeaveControl(focused);
    }
    ranking::RankingRequest request{window.database().folder,
                                    window.catalogue(),
                                    {window.design(), window.controls().Appname->currentIndex()}};
    std::unique_ptr<ranking::RankingRow> chosen;
    RankingWindow ranking(owner != nullptr ? owner : &window, std::move(request),
                          SharedStore(window), [&](const ranking::RankingRow& row) {
                              chosen = std::make_unique<ranking::RankingRow>(row);
                          });
    ranking.exec();
    if (chosen) {
        ChooseRankedRow(window, *chosen);
    }
}

bool ChooseRankedRow(Zorvel& window, const ranking::RankingRow& row) {
    const MainWindowControls& c = window.controls();
    const auto position = static_cast<std::size_t>(row.typePosition);
    if (row.lampPosition < 0 || position >= window.catalogue().size() ||
        window.catalogue()[position].DisplayName != row.typeName) {
        return false; // the catalogue changed meanwhile
    }
    c.Luminame->setCurrentIndex(row.typePosition); // raises its click: the type loads
    if (c.Luminame->currentIndex() != row.typePosition ||
        static_cast<std::size_t>(row.lampPosition) >= window.lampList().size() ||
        window.lampList()[static_cast<std::size_t>(row.lampPosition)].LampName != row.lampName) {
        return false; // the type's files could not be loaded, or changed
    }
    c.Lampname->setCurrentIndex(row.lampPosition);
    const int lamps = c.Nlamps->findText(QString::number(row.lampsPerLuminaire));
    if (lamps < 0) {
        return false;
    }
    c.Nlamps->setCurrentIndex(lamps);
    LeaveControl(c.Nlamps);
    // The ranking counts luminaires; a count typed into the box is not what was chosen.
    window.design().InverseMode = false;
    window.Calculate();
    window.OpenDesignWindow();
    return true;
}

} // namespace zorvel
