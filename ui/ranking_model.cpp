#include "ui/ranking_model.h"

#include "ranking/ranking_order.h"
#include "widgets/qt_text.h"

#include <QBrush>
#include <QColor>

#include <cmath>
#include <limits>
#include <optional>

namespace zorvel {

namespace {

// A figure to sort by; rows without it go after every row with it, whichever the direction
// of the sort, so unknowns sort as the largest.
QVariant Figure(const std::optional<double>& value) {
    return value ? *value : std::numeric_limits<double>::infinity();
}

QVariant SortValue(const ranking::RankingRow& row, RankingColumn column) {
    const design::RoomDesign* d = row.design ? &*row.design : nullptr;
    const bool laidOut = d != nullptr && d->layoutStatus == design::LayoutStatus::LaidOut;
    const auto power = [&]() -> const design::PowerFigures* {
        return d != nullptr && d->power ? &*d->power : nullptr;
    }();
    switch (column) {
    case RankingColumn::Type:
        return Text(row.typeName);
    case RankingColumn::Lamps:
        return Text(row.lampName);
    case RankingColumn::Count:
        return Figure(row.count > 0 ? std::optional<double>(row.count) : std::nullopt);
    case RankingColumn::Arrangement:
        return Figure(laidOut ? std::optional<double>(d->arrangement.rows) : std::nullopt);
    case RankingColumn::Illuminance:
        return Figure(laidOut ? std::optional<double>(d->placedIlluminance) : std::nullopt);
    case RankingColumn::Uniformity:
        return Figure(d != nullptr && d->pointCheck
                          ? std::optional<double>(d->pointCheck->uniformity)
                          : std::nullopt);
    case RankingColumn::Glare:
        return Figure(d != nullptr && d->glare ? std::optional<double>(std::max(
                                                     d->glare->alongLength, d->glare->acrossLength))
                                               : std::nullopt);
    case RankingColumn::Watts:
        return Figure(power != nullptr ? std::optional<double>(power->watts) : std::nullopt);
    case RankingColumn::WattsPerArea:
        return Figure(power != nullptr ? std::optional<double>(power->wattsPerSquareMetre)
                                       : std::nullopt);
    case RankingColumn::WattsPer100Lux:
        return Figure(power != nullptr ? power->wattsPerSquareMetrePer100Lux : std::nullopt);
    case RankingColumn::Mark:
        return static_cast<int>(row.mark);
    }
    return {};
}

} // namespace

RankingTableModel::RankingTableModel(NormSystemKind norms, std::string decimalSeparator,
                                     QObject* parent)
    : QAbstractTableModel(parent), norms_(norms), decimalSeparator_(std::move(decimalSeparator)) {}

void RankingTableModel::Append(std::vector<ranking::RankingRow> rows) {
    if (rows.empty()) {
        return;
    }
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    for (ranking::RankingRow& row : rows) {
        rows_.push_back(std::move(row));
    }
    endInsertRows();
}

void RankingTableModel::Clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int RankingTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RankingTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : RankingColumnCount;
}

QVariant RankingTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const ranking::RankingRow& row = Row(index.row());
    const auto column = static_cast<RankingColumn>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return Text(RankingCell(row, column, decimalSeparator_));
    case Qt::ToolTipRole:
        return Text(RankingDetail(row));
    case SortRole:
        return SortValue(row, column);
    case Qt::TextAlignmentRole:
        return column == RankingColumn::Type || column == RankingColumn::Lamps ||
                       column == RankingColumn::Mark
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (column == RankingColumn::Mark) {
            return QBrush(row.mark == ranking::Mark::Meets       ? QColor(0, 128, 0)
                          : row.mark == ranking::Mark::Unchecked ? QColor(128, 96, 0)
                                                                 : QColor(192, 0, 0));
        }
        return {};
    default:
        return {};
    }
}

QVariant RankingTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= RankingColumnCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return Text(RankingHeading(static_cast<RankingColumn>(section), norms_));
}

RankingFilterModel::RankingFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(RankingTableModel::SortRole);
    setDynamicSortFilter(true);
}

void RankingFilterModel::SetNameFilter(const QString& text) {
    name_ = text.trimmed();
    invalidateFilter();
}

void RankingFilterModel::SetCompliantOnly(bool only) {
    compliantOnly_ = only;
    invalidateFilter();
}

bool RankingFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const auto* model = static_cast<const RankingTableModel*>(sourceModel());
    const ranking::RankingRow& row = model->Row(sourceRow);
    if (compliantOnly_ && row.mark != ranking::Mark::Meets) {
        return false;
    }
    return name_.isEmpty() || Text(row.typeName).contains(name_, Qt::CaseInsensitive) ||
           Text(row.lampName).contains(name_, Qt::CaseInsensitive);
}

bool RankingFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(RankingTableModel::SortRole);
    const QVariant b = right.data(RankingTableModel::SortRole);
    const auto unknown = [](const QVariant& v) {
        return v.userType() == QMetaType::Double && std::isinf(v.toDouble());
    };
    if (unknown(a) != unknown(b)) {
        // Rows without the figure go last in either direction (the view reverses descending).
        return sortOrder() == Qt::AscendingOrder ? unknown(b) : unknown(a);
    }
    if (a.userType() == QMetaType::QString) {
        const int order = QString::localeAwareCompare(a.toString(), b.toString());
        if (order != 0) {
            return order < 0;
        }
    } else if (a != b) {
        return QVariant::compare(a, b) == QPartialOrdering::Less;
    }
    // Equal in the column: the ranking's own order, whichever the direction.
    const auto* model = static_cast<const RankingTableModel*>(sourceModel());
    const bool before = ranking::RanksBefore(model->Row(left.row()), model->Row(right.row()));
    return sortOrder() == Qt::AscendingOrder ? before : !before;
}

} // namespace zorvel
