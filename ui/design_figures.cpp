#include "ui/design_figures.h"

#include "design/design_view.h"
#include "ui/design_texts.h"
#include "ui/regional_separator.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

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

// Room between the caption and the value columns, pixels.
constexpr int ColumnSpacing = 10;
// The caption column is at least this wide, pixels, so that short captions still align.
constexpr int MinCaptionWidth = 150;

// Wraps the label's text only when it is wider than `width`, the room it surely has: a
// word-wrapped label works out its size by laying its text out several times over, and the
// panel's many short lines fit on one line anyway.
void WrapWhenWider(QLabel* label, int width) {
    label->setWordWrap(label->fontMetrics().horizontalAdvance(label->text()) > width);
}

QFont BoldFont(QFont font) {
    font.setBold(true);
    return font;
}

} // namespace

DesignFiguresPanel::DesignFiguresPanel(const design::DesignView& view, int width, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("DesignFigures"));
    setFixedWidth(width);
    setAccessibleName(QStringLiteral("Показатели проекта"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(ColumnSpacing);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(0, MinCaptionWidth);
    column->addLayout(grid);

    const std::vector<FigureLine> lines =
        ComposeDesignFigures(view.room, view.facts, RegionalDecimalSeparator());
    // The captions keep to at most half the panel; the values and verdicts have the rest.
    const QFont captionFont = BoldFont(font());
    const QFontMetrics captionMetrics(captionFont);
    const int captionLimit = width / 2;
    int captionWidth = MinCaptionWidth;
    for (const FigureLine& line : lines) {
        const int advance =
            captionMetrics.horizontalAdvance(QString::fromStdString(line.caption + ":"));
        captionWidth = std::max(captionWidth, std::min(advance, captionLimit));
    }
    const int valueWidth = width - captionWidth - ColumnSpacing;

    int row = 0;
    int index = 0;
    for (const FigureLine& line : lines) {
        const QString caption = QString::fromStdString(line.caption);
        const QString value = QString::fromStdString(line.value);
        const QString verdict = QString::fromStdString(line.verdict.text);

        auto* captionLabel = new QLabel(caption + QLatin1Char(':'), this);
        captionLabel->setFont(captionFont);
        WrapWhenWider(captionLabel, captionLimit);
        auto* valueLabel = new QLabel(value, this);
        WrapWhenWider(valueLabel, valueWidth);
        valueLabel->setObjectName(QStringLiteral("FigureValue%1").arg(index));
        valueLabel->setAccessibleName(caption);
        valueLabel->setAccessibleDescription(verdict);
        grid->addWidget(captionLabel, row, 0, Qt::AlignTop);
        grid->addWidget(valueLabel, row, 1, Qt::AlignTop);
        ++row;
        if (!verdict.isEmpty()) {
            auto* verdictLabel = new QLabel(verdict, this);
            verdictLabel->setObjectName(QStringLiteral("FigureVerdict%1").arg(index));
            verdictLabel->setAccessibleName(caption + QStringLiteral(": оценка"));
            QPalette palette = verdictLabel->palette();
            palette.setColor(QPalette::WindowText, VerdictColour(line.verdict.kind));
            verdictLabel->setPalette(palette);
            WrapWhenWider(verdictLabel, valueWidth);
            grid->addWidget(verdictLabel, row, 1, Qt::AlignTop);
            ++row;
        }
        grid->setRowMinimumHeight(row, 4);
        ++row;
        ++index;
    }

    int noteIndex = 0;
    for (const std::string& note : ComposeDesignNotes(view.room, view.facts)) {
        auto* label = new QLabel(QString::fromStdString(note), this);
        WrapWhenWider(label, width);
        label->setObjectName(QStringLiteral("DesignNote%1").arg(noteIndex++));
        label->setAccessibleName(QStringLiteral("Примечание"));
        column->addWidget(label);
    }
    column->addStretch(1);
}

} // namespace zorvel
