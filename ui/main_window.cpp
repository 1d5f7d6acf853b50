#include "ui/main_window.h"

#include "calc/count_explanation.h"
#include "calc/illuminance.h"
#include "calc/luminaire_count.h"
#include "calc/number_text.h"
#include "ui/main_window_accessibility.h"
#include "ui/photometric_import.h"
#include "ui/regional_separator.h"
#include "ui/window_error_reporter.h"
#include "widgets/control_colours.h"
#include "widgets/control_events.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace zorvel {

namespace {

double ParseBox(const QLineEdit* box) {
    return ParseNumber(box->text().toStdString());
}

// The step of the selected button of a reflectance group.
template <std::size_t N>
double SelectedStep(const MainWindowControls& c, const std::array<int, N>& buttons,
                    const std::array<double, N>& steps) {
    for (std::size_t k = 0; k < N; ++k) {
        if (c.Ceilref[buttons[k]]->isChecked()) {
            return steps[k];
        }
    }
    return steps[N - 1];
}

} // namespace

Zorvel::Zorvel(QWidget* parent)
    : QWidget(parent), c_(BuildMainWindowLayout(this)), reporter_(WindowErrorReporter(this)) {
    NameMainWindowControls(c_);
    BindEvents();
    BindDesignWindow();
    SetUpImport();
    SetUpCatalogueWatch();
}

Zorvel::~Zorvel() = default;

void Zorvel::BindEvents() {
    for (QLineEdit* box : c_.dimens) {
        OnLostFocus(box, [this] { OnDimensLostFocus(); });
    }
    for (QRadioButton* option : c_.Ceilref) {
        if (option != nullptr) {
            OnOptionClick(option, [this] { OnCeilrefClick(); });
        }
    }
    for (QRadioButton* option : c_.Normselect) {
        OnOptionClick(option, [this] { OnNormselectClick(); });
    }
    OnListClick(c_.Appname, [this] { OnAppnameClick(); });
    OnLostFocus(c_.EN, [this] { OnENLostFocus(); });
    OnListClick(c_.KZ, [this] { OnKZClick(); });
    OnLostFocus(c_.Nlamps, [this] { OnNlampsLostFocus(); });
    OnListClick(c_.Luminame, [this] { OnLuminameClick(); });
    OnTextBoxClick(c_.Nolums, [this] { OnNolumsClick(); });
    OnButtonClick(c_.Calcbutt, [this] { Calculate(); });
    OnButtonClick(c_.Aboutbutt, [this] { OnAboutbuttClick(); });
    OnButtonClick(c_.PrintIt, [this] { PrintReport(); });
}

void Zorvel::SetCatalogue(LuminaireCatalogue catalogue) {
    catalogue_ = std::move(catalogue);
    photometryCache_.Clear();
    WatchWorkingCatalogue(); // the catalogue listed is the database's
    const QSignalBlocker blocker(c_.Luminame);
    c_.Luminame->clear();
    for (const CatalogueRow& row : catalogue_) {
        c_.Luminame->addItem(Text(row.DisplayName));
    }
    c_.Luminame->setCurrentIndex(-1);
}

void Zorvel::OnDimensLostFocus() {
    const RoomGeometry stored =
        design_.ComputeRoomIndex(ParseBox(c_.dimens[0]), ParseBox(c_.dimens[1]),
                                 ParseBox(c_.dimens[2]), ParseBox(c_.dimens[4]), reporter_);
    c_.dimens[0]->setText(Text(FormatNumber(stored.length)));
    c_.dimens[1]->setText(Text(FormatNumber(stored.width)));
    c_.dimens[2]->setText(Text(FormatNumber(stored.height)));
    c_.dimens[4]->setText(Text(FormatNumber(stored.planeHeight)));
    if (stored.roomIndex) {
        c_.dimens[3]->setText(Text(FormatNumber(*stored.roomIndex)));
    }
}

void Zorvel::OnCeilrefClick() {
    design_.SetReflectances({SelectedStep(c_, CeilingButtons, CeilingSteps),
                             SelectedStep(c_, WallButtons, WallSteps),
                             SelectedStep(c_, FloorButtons, FloorSteps)});
}

void Zorvel::OnNormselectClick() {
    const NormChoice choice =
        design_.ChooseNormSystem(c_.Normselect[0]->isChecked() ? RussianNorms : EuropeanNorms);
    c_.KZ->setCurrentIndex(choice.safetyFactorPosition); // raises KZ's click
    ShowEN();
}

void Zorvel::OnAppnameClick() {
    design_.ChooseRoomType(c_.Appname->currentIndex());
    ShowEN();
}

void Zorvel::OnENLostFocus() {
    design_.SetIlluminance(ParseBox(c_.EN));
    ShowEN();
}

void Zorvel::ShowEN() {
    c_.EN->setText(Text(FormatNumber(design_.RequiredIlluminance())));
}

void Zorvel::OnKZClick() {
    design_.SetSafetyFactor(ParseNumber(c_.KZ->currentText().toStdString()));
}

void Zorvel::OnNlampsLostFocus() {
    design_.SetLampsPerLuminaire(ParseNumber(c_.Nlamps->currentText().toStdString()));
}

void Zorvel::OnLuminameClick() {
    const int position = c_.Luminame->currentIndex();
    if (position >= 0) {
        LoadLuminaire(position + 1);
    }
}

void Zorvel::OnNolumsClick() {
    c_.Nolums->setText(Text(FormatNumberLocal(ParseBox(c_.Nolums), RegionalDecimalSeparator())));
    SetTextBoxBackground(c_.Nolums, QColor(255, 255, 0));
    design_.EnterInverseMode();
}

bool Zorvel::CheckLuminaireSelection() {
    if (c_.Luminame->currentIndex() >= 0 && c_.Lampname->currentIndex() >= 0 &&
        utilTable_.has_value()) {
        return true;
    }
    ShowMessage(this, QString::fromUtf8("Недостаточные исходные данные"),
                QString::fromUtf8("Пожалуйста, укажите тип светильника!"), MessageIcon::Stop);
    return false;
}

void Zorvel::Calculate() {
    if (!CheckLuminaireSelection()) {
        return;
    }
    const std::optional<double> count =
        design_.InverseMode ? CalcIlluminanceIntoBoxes() : CalcCountIntoNolums();
    if (count) {
        RememberCalculation(*count);
    }
}

void Zorvel::RememberCalculation(double count) {
    const auto lampPosition = std::size_t(c_.Lampname->currentIndex());
    lastCalculation_ = design::LastCalculation{design_,
                                               *utilTable_,
                                               catalogue_[std::size_t(c_.Luminame->currentIndex())],
                                               int(lampPosition),
                                               lampList_[lampPosition],
                                               c_.Appname->currentIndex(),
                                               count};
}

std::optional<double> Zorvel::CalcCountIntoNolums() {
    const CatalogueRow& type = catalogue_[std::size_t(c_.Luminame->currentIndex())];
    const Lamp& lamp = lampList_[std::size_t(c_.Lampname->currentIndex())];
    const auto result =
        CalcLuminaireCount(design_, *utilTable_, type.AvgToMinRatio, lamp.LampFlux, reporter_);
    if (!result) {
        return std::nullopt; // reported; the box keeps its text
    }
    c_.Nolums->setText(Text(FormatNumber(result->LuminaireCount)));
    ExplainCountInNolums(result->LuminaireCount);
    if (result->range == CountRange::Above999) {
        SetTextBoxColours(c_.Nolums, QColor(255, 0, 0), QColor(255, 255, 255));
    } else {
        SetTextBoxColours(c_.Nolums, QColor(128, 255, 128), QColor(0, 0, 0));
    }
    return result->LuminaireCount;
}

std::optional<double> Zorvel::CalcIlluminanceIntoBoxes() {
    const CatalogueRow& type = catalogue_[std::size_t(c_.Luminame->currentIndex())];
    const Lamp& lamp = lampList_[std::size_t(c_.Lampname->currentIndex())];
    const auto result =
        CalcIlluminance(design_, *utilTable_, type.AvgToMinRatio, lamp.LampFlux,
                        c_.Nolums->text().toStdString(), RegionalDecimalSeparator(), reporter_);
    if (!result) {
        return std::nullopt;
    }
    c_.Nolums->setText(Text(result->countText));
    c_.EN->setText(Text(FormatNumber(result->illuminance)));
    SetTextBoxColours(c_.Nolums, QColor(128, 255, 128), QColor(0, 0, 0));
    // The count as typed, with the illuminance before its rounding to 5 lx in EN.
    const double count = ParseNumber(result->countText);
    ExplainCountInNolums(count);
    return count;
}

void Zorvel::ExplainCountInNolums(double count) {
    const CatalogueRow& type = catalogue_[std::size_t(c_.Luminame->currentIndex())];
    const Lamp& lamp = lampList_[std::size_t(c_.Lampname->currentIndex())];
    CountFigures figures;
    figures.roomIndex = design_.RoomIndex;
    figures.utilization = LookupUtilization(*utilTable_, design_);
    figures.count = count;
    figures.lux =
        IlluminanceForCount(design_, figures.utilization, type.AvgToMinRatio, lamp.LampFlux, count);
    figures.normSystem = design_.NormSystem;
    const QString explanation = Text(ExplainCount(figures, RegionalDecimalSeparator()));
    c_.Nolums->setToolTip(WithDesignKeyHint(explanation));
    c_.Nolums->setAccessibleDescription(explanation + QLatin1Char(' ') + NolumsDescription());
}

} // namespace zorvel
