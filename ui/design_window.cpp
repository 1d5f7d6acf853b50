#include "ui/design_window.h"

#include "pictures/polar_diagram.h"
#include "report/calculation_report.h"
#include "ui/design_computation.h"
#include "ui/design_figures.h"
#include "ui/design_plan.h"
#include "ui/design_polar.h"
#include "ui/design_sheet.h"
#include "ui/design_texts.h"
#include "ui/regional_separator.h"

#include "widgets/control_events.h"
#include "widgets/program_icon.h"
#include "widgets/qt_text.h"
#include "widgets/twips.h"
#include "widgets/window_font.h"
#include "widgets/window_placement.h"
#include <algorithm>
#include <filesystem>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorvel {

namespace {

// The system's printer, and the save dialog proposing the design's own file name.
ReportEnvironment DesignEnvironment() {
    ReportEnvironment environment = ReportEnvironment::System();
    environment.choosePdfFile = [](QWidget* parent) {
        return ChoosePdfFileName(parent, QStringLiteral("Сохранить проект в PDF"),
                                 QStringLiteral("Проект освещения.pdf"));
    };
    return environment;
}

} // namespace

DesignWindow::DesignWindow(QWidget* owner,
                           const std::optional<design::LastCalculation>& calculation,
                           design::TypePhotometryCache& photometry,
                           const std::filesystem::path& databaseFolder)
    : QDialog(owner), environment_(DesignEnvironment), photometry_(photometry) {
    setObjectName(QStringLiteral("DesignWindow"));
    setWindowTitle(QStringLiteral("Проект освещения"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(ProgramIcon());
    setFont(WindowFont());

    column_ = new QVBoxLayout(this);
    buttons_ = new QHBoxLayout;
    if (calculation) {
        BuildHeading(*calculation);
        computing_ = new QLabel(Text(ComputingDesignText), this);
        computing_->setObjectName(QStringLiteral("DesignComputing"));
        computing_->setMinimumWidth(Twips(4800));
        column_->addWidget(computing_);
        // There from the start, in their places; nothing to print until the design is there.
        print_ = AddButton(QStringLiteral("&Печать"), QStringLiteral("DesignPrint"));
        connect(print_, &QPushButton::clicked, this, &DesignWindow::Print);
        savePdf_ =
            AddButton(QStringLiteral("Сохранить в &PDF..."), QStringLiteral("DesignSavePdf"));
        connect(savePdf_, &QPushButton::clicked, this, &DesignWindow::SavePdf);
        print_->setEnabled(false);
        savePdf_->setEnabled(false);
        // The cache is used only here, on the window's thread; a photometric file it does not
        // hold is read by the worker, and kept when the design arrives. Photometry is never
        // changed once prepared, so the worker may read what the cache hands out.
        photometryLookup_ = photometry.Look(databaseFolder, calculation->type);
        computation_ = std::make_unique<DesignComputation>(*calculation, photometryLookup_.kept,
                                                           databaseFolder);
        connect(computation_.get(), &DesignComputation::finished, this, &DesignWindow::ShowDesign);
    } else {
        BuildHint();
    }
    buttons_->addStretch(1);
    QPushButton* close = AddButton(QStringLiteral("&Закрыть"), QStringLiteral("DesignClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    column_->addLayout(buttons_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

DesignWindow::~DesignWindow() {
    computation_.reset(); // stops and joins its thread while the window is still whole
}

void DesignWindow::BuildHint() {
    auto* hint = new QLabel(Text(CalculateFirstText), this);
    hint->setObjectName(QStringLiteral("DesignHint"));
    hint->setWordWrap(true);
    hint->setMinimumWidth(Twips(4800));
    column_->addWidget(hint);
}

void DesignWindow::BuildHeading(const design::LastCalculation& c) {
    const LightingDesign& d = c.design;
    const std::string decimalSeparator = RegionalDecimalSeparator();
    auto* heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("DesignHeading"));
    heading->setWordWrap(true);
    heading->setText(
        QStringLiteral("<b>%1</b>, %2 × %3<br>Помещение %4 × %5 м, высота %6 м, рабочая "
                       "плоскость %7 м; h = %8 м")
            .arg(Text(c.type.DisplayName).toHtmlEscaped(),
                 Text(WholeNumberText(d.LampsPerLuminaire)), Text(c.lamp.LampName).toHtmlEscaped(),
                 Text(ShortDecimals(d.RoomLength, 2, decimalSeparator)),
                 Text(ShortDecimals(d.RoomWidth, 2, decimalSeparator)),
                 Text(ShortDecimals(d.RoomHeight, 2, decimalSeparator)),
                 Text(ShortDecimals(d.PlaneHeight, 2, decimalSeparator)),
                 Text(ShortDecimals(design::HeightAbovePlane(d), 2, decimalSeparator))));
    column_->addWidget(heading);
}

void DesignWindow::ShowDesign() {
    view_ = computation_->TakeView();
    if (view_ == nullptr) {
        computing_->setText(Text(DesignFailedText));
        return;
    }
    if (photometryLookup_.kept == nullptr) {
        photometry_.Keep(std::move(photometryLookup_), view_->photometry);
        photometryLookup_ = {};
    }
    delete computing_;
    computing_ = nullptr;
    QWidget* body = BuildDesign();
    column_->insertWidget(1, body); // under the heading, above the buttons
    body->show(); // a widget added to a window already on the screen is not shown by itself
    print_->setEnabled(true);
    savePdf_->setEnabled(true);
    // The window grows to take the plan and figures; still centred on its owner.
    layout()->activate();
    if (isVisible()) {
        CentreOnOwner(this, parentWidget());
    }
    emit designReady();
}

// The plan beside the figures and the polar diagram, in one widget that goes under the heading
// when they are ready.
QWidget* DesignWindow::BuildDesign() {
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("DesignBody"));
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0); // laid out as if straight in the window's column
    auto* plan = new RoomPlanWidget(*view_, body);
    plan->setFixedSize(plan->sizeHint());
    row->addWidget(plan, 0, Qt::AlignTop);
    auto* side = new QVBoxLayout;
    auto* figures = new DesignFiguresPanel(*view_, Twips(6600), body);
    side->addWidget(figures);
    if (view_->photometry->prepared) {
        AddPolarDiagram(side, body);
    }
    side->addStretch(1);
    row->addLayout(side);
    return body;
}

// The light distribution under the figures, captioned as they are.
void DesignWindow::AddPolarDiagram(QVBoxLayout* side, QWidget* body) {
    auto* caption = new QLabel(QStringLiteral("Кривые силы света:"), body);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    side->addSpacing(Twips(120));
    side->addWidget(caption);
    const photometry::PolarCurves& curves = view_->photometry->polarCurves;
    // The half diagram of a luminaire without upward light needs little more than half the height.
    const int height = Twips(pictures::DrawsAsHalfCircle(curves) ? 2800 : 3150);
    side->addWidget(new PolarDiagramWidget(curves, QSize(Twips(4500), height), body), 0,
                    Qt::AlignLeft);
}

QPushButton* DesignWindow::AddButton(const QString& caption, const QString& name) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setMinimumWidth(Twips(1200));
    EnterPressesButton(button);
    buttons_->addWidget(button);
    return button;
}

void DesignWindow::OfferChoiceOfLuminaire(std::function<void()> open) {
    auto* button = new QPushButton(QStringLiteral("Подбор &светильника..."), this);
    button->setObjectName(QStringLiteral("DesignRanking"));
    button->setAutoDefault(false);
    button->setMinimumWidth(Twips(1200));
    EnterPressesButton(button);
    buttons_->insertWidget(std::max(0, buttons_->count() - 2), button); // before the stretch
    connect(button, &QPushButton::clicked, this, [this, open = std::move(open)] {
        reject();
        open();
    });
}

void DesignWindow::SetReportEnvironment(std::function<ReportEnvironment()> environment) {
    environment_ = std::move(environment);
}

void DesignWindow::Print() {
    if (view_ == nullptr) {
        return;
    }
    PrintDesignSheet(this, *view_, environment_());
}

void DesignWindow::SavePdf() {
    if (view_ == nullptr) {
        return;
    }
    SaveDesignSheetAsPdf(this, *view_, environment_());
}

void DesignWindow::setVisible(bool visible) {
    if (visible && !isVisible()) {
        adjustSize();
        CentreOnOwner(this, parentWidget());
    }
    QDialog::setVisible(visible);
}

} // namespace zorvel
