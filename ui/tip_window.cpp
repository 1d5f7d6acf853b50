#include "ui/tip_window.h"

#include "ui/settings_store.h"
#include "widgets/control_events.h"
#include "widgets/fixed_window.h"
#include "widgets/program_icon.h"
#include "widgets/qt_text.h"
#include "widgets/twips.h"
#include "widgets/window_placement.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <chrono>

namespace zorvel {

namespace {

QLabel* WhiteLabel(QWidget* container, const char* name, const QString& text) {
    auto* label = new QLabel(text, container);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* TipButton(QWidget* container, const char* name, const char* caption, int x, int y) {
    auto* button = new QPushButton(U(caption), container);
    button->setObjectName(QLatin1String(name));
    PlaceTwips(button, x, y, 1215, 375);
    return button;
}

} // namespace

const QStringList& zorvelTip::Tips() {
    static const QStringList tips = {
        U("Действующие нормы освещения рекомендуют использовать в общественных и промышленных "
          "зданиях только разрядные источники света."),
        U("Если при расчете Вы получили слишком большое количество светильников на квадратный "
          "метр, то вероятно, нужно несколько увеличить мощность каждого из них :)"),
        U("Российские нормы освещения предписывают минимальное значение освещенности в "
          "помещении, в то время как европейские - среднее. Благодаря этому даже при разных "
          "численных нормах количество светильников может получиться одинаковым в обоих "
          "случаях."),
        U("Даже очень похожие внешне светильники разных производителей, изготовленные по "
          "аналогичным технологиям, могут иметь совершенно разное светораспределение."),
        U("Автор будет признателен Вам за конструктивную критику и предложения по улучшению "
          "программы. Пишите по адресу support@zorvel.example."),
        U("Выбранная высота установки светильников заметно влияет на их необходимое "
          "количество."),
        U("Список помещений, предложенный в этой программе, содержит лишь наиболее часто "
          "встречающиеся их виды."),
        U("Готовится версия программы для карманного компьютера (КПК): Ваши светотехнические "
          "расчеты всегда будут у Вас под рукой."),
        U("Погрешность измерения, обеспечиваемая лучшими люксметрами, не опускается ниже "
          "отметки 10%. Следовательно, говорить о более точном расчете бессмысленно."),
        U("Используемая этой программой методика расчета неприменима для освещения "
          "вертикальных поверхностей в помещении."),
        U("Цветовая температура освещения заметно влияет на восприятие интерьера, однако "
          "практически не влияет на освещенность и количество светильников."),
        U("Светильники с открытыми люминесцентными лампами не рекомендуются для помещений с "
          "постоянным пребыванием людей."),
        U("При использовании традиционных (неэлектронных) балластов необходимо принимать "
          "особые меры по исключению пульсации света ламп, приводящей к утомлению зрения."),
        U("Чтобы отключить показы 'Совета дня', достаточно лишь сбросить галочку в нижней "
          "части этого окна."),
        U("Эту программу предоставляют Вам ее авторы, разработчики Zorvel, и "
          "профессиональный светотехнический журнал."),
    };
    return tips;
}

zorvelTip::zorvelTip(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("zorvelTip"));
    SetupFixedWindow(this, U("Zorvel 2.92c: Совет дня"), 5412, 3288);

    Picture1_ = new QFrame(this);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setFrameShape(QFrame::StyledPanel);
    Picture1_->setFrameShadow(QFrame::Sunken);
    Picture1_->setAutoFillBackground(true);
    QPalette white = Picture1_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Picture1_->setPalette(white);
    PlaceTwips(Picture1_, 120, 120, 3735, 2715);

    auto* icon = new QLabel(Picture1_);
    icon->setPixmap(ProgramIconPixmap());
    icon->setGeometry(2, 2, 32, 32);

    SovetLbl_ = WhiteLabel(Picture1_, "SovetLbl", U("Знаете ли Вы, что..."));
    QFont bold = SovetLbl_->font();
    bold.setBold(true);
    SovetLbl_->setFont(bold);
    PlaceTwips(SovetLbl_, 540, 180, 2652, 252);
    lblTipText_ = WhiteLabel(Picture1_, "lblTipText", QString());
    lblTipText_->setWordWrap(true);
    PlaceTwips(lblTipText_, 180, 840, 3255, 1635);

    cmdOK_ = TipButton(this, "cmdOK", "OK", 4080, 120);
    cmdOK_->setDefault(true); // Enter; Escape closes the dialog as well
    cmdNextTip_ = TipButton(this, "cmdNextTip", "&Еще совет...", 4080, 600);
    chkLoadTipsAtStartup_ = new QCheckBox(U("&Показывать советы при запуске"), this);
    chkLoadTipsAtStartup_->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    PlaceTwips(chkLoadTipsAtStartup_, 120, 2940, 3012, 315);

    setTabOrder(cmdOK_, cmdNextTip_);
    setTabOrder(cmdNextTip_, chkLoadTipsAtStartup_);

    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdNextTip_, &QPushButton::clicked, this, &zorvelTip::PickRandomTip);
    OnCheckClick(chkLoadTipsAtStartup_, [this](int state) { OnShowTipsChanged(state); });
}

void zorvelTip::OnShowTipsChanged(int state) {
    WriteShowTips(state);
    emit showTipsChanged(state);
}

void zorvelTip::Open() {
    if (IsShowTipsOnWhole(ReadShowTips())) {
        chkLoadTipsAtStartup_->setChecked(true); // a change: written and copied at once
    }
    generator_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    LoadTips();
    CentreOnOwner(this, parentWidget());
    cmdOK_->setFocus();
    exec();
}

void zorvelTip::LoadTips() {
    TipList_ = Tips();
    PickRandomTip();
}

int zorvelTip::TipIndexFor(float r, int n) {
    // In double precision the product of a float and a small whole number is exact, so the
    // fraction is dropped and never carried up to the next whole number by rounding.
    return std::clamp(static_cast<int>(static_cast<double>(r) * n + 1.0), 1, n);
}

void zorvelTip::PickRandomTip() {
    if (TipList_.isEmpty()) {
        return;
    }
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    float r = 0;
    do { // float rounding can make the distribution return its upper bound
        r = uniform(generator_);
    } while (r >= 1.0f);
    tipIndex_ = TipIndexFor(r, int(TipList_.size()));
    DisplayCurrentTip();
}

void zorvelTip::DisplayCurrentTip() {
    if (TipList_.isEmpty() || tipIndex_ < 1 || tipIndex_ > TipList_.size()) {
        return;
    }
    lblTipText_->setText(TipList_[tipIndex_ - 1]);
}

} // namespace zorvel
