#include "ui/design_figures.h"

#include "ui/design_source.h"
#include "ui/design_texts.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zorvel {

namespace {

QColor VerdictColour(VerdictKind kind) {
    switch (kind) {
    case VerdictKind::Met:
        return {0, 110, 40};
    case VerdictKind::NotMet:
        return {180, 0, 0};
    case VerdictKind::Info:
        break;
    }
    return {80, 80, 80};
}

QLabel* NewLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

DesignFiguresPanel::DesignFiguresPanel(const DesignView& view, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DesignFigures"));
    setAccessibleName(QStringLiteral("Показатели проекта"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(0, 150);
    column->addLayout(grid);

    int row = 0;
    int index = 0;
    for (const FigureLine& line : ComposeDesignFigures(view.room, view.facts)) {
        const QString caption = QString::fromStdString(line.caption);
        const QString value = QString::fromStdString(line.value);
        const QString verdict = QString::fromStdString(line.verdict.text);

        QLabel* captionLabel = NewLabel(caption + QLatin1Char(':'), this);
        QFont bold = captionLabel->font();
        bold.setBold(true);
        captionLabel->setFont(bold);
        QLabel* valueLabel = NewLabel(value, this);
        valueLabel->setObjectName(QStringLiteral("FigureValue%1").arg(index));
        valueLabel->setAccessibleName(caption);
        valueLabel->setAccessibleDescription(verdict);
        grid->addWidget(captionLabel, row, 0, Qt::AlignTop);
        grid->addWidget(valueLabel, row, 1, Qt::AlignTop);
        ++row;
        if (!verdict.isEmpty()) {
            QLabel* verdictLabel = NewLabel(verdict, this);
            verdictLabel->setObjectName(QStringLiteral("FigureVerdict%1").arg(index));
            verdictLabel->setAccessibleName(caption + QStringLiteral(": оценка"));
            QPalette palette = verdictLabel->palette();
            palette.setColor(QPalette::WindowText, VerdictColour(line.verdict.kind));
            verdictLabel->setPalette(palette);
            grid->addWidget(verdictLabel, row, 1, Qt::AlignTop);
            ++row;
        }
        grid->setRowMinimumHeight(row, 4);
        ++row;
        ++index;
    }

    int noteIndex = 0;
    for (const std::string& note : ComposeDesignNotes(view.room, view.facts)) {
        QLabel* label = NewLabel(QString::fromStdString(note), this);
        label->setObjectName(QStringLiteral("DesignNote%1").arg(noteIndex++));
        label->setAccessibleName(QStringLiteral("Примечание"));
        column->addWidget(label);
    }
    column->addStretch(1);
}

} // namespace zorvel
