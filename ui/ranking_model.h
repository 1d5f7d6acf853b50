#pragma once

// The rows of the window "Подбор светильника" as a table model, and the sort and filter over
// it: by any column, ties in the ranking's own order; by a part of the type's or the lamp's
// name; and, when asked, only the rows that meet every limit.

#include "ranking/ranking_row.h"
#include "ui/ranking_texts.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <string>
#include <vector>

namespace zorvel {

class RankingTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The role that gives a cell's value to sort by: a number, or the text's own for names.
    static constexpr int SortRole = Qt::UserRole + 1;

    RankingTableModel(NormSystemKind norms, std::string decimalSeparator,
                      QObject* parent = nullptr);

    void Append(std::vector<ranking::RankingRow> rows);
    void Clear();
    const ranking::RankingRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    const std::vector<ranking::RankingRow>& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    NormSystemKind norms_;
    std::string decimalSeparator_;
    std::vector<ranking::RankingRow> rows_;
};

class RankingFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit RankingFilterModel(QObject* parent = nullptr);

    // Rows whose type or lamp name holds `text` (any letter case); all when empty.
    void SetNameFilter(const QString& text);
    void SetCompliantOnly(bool only);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString name_;
    bool compliantOnly_ = false;
};

} // namespace zorvel
