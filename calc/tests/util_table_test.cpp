/*
 * Tests of the utilization-factor lookup. ReflectanceColumns maps a ceiling/wall/floor reflectance
 * triple to two factor columns, and RoomIndexBands maps a room index to a lower and an upper row.
 * LookupUtilization combines them: it averages the two columns in each of the two rows, then
 * interpolates between the rows by room index, taking the row limits from column 7 of the
 * UtilTable. Other tests check that a UtilTable addresses cells as (column, row), that
 * FillRoomIndexColumn writes only column 7, and that FromFactors and Factors keep each factor in
 * place.
 */
#include "calc/lighting_design.h"
#include "calc/util_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zorvel {
namespace {

// One reflectance triple and the column pair it must name; first is never greater than second.
struct ColumnsCase {
    double ceiling, wall, floor;
    int first, second;
};

void PrintTo(const ColumnsCase& c, std::ostream* out) {
    *out << c.ceiling << '/' << c.wall << '/' << c.floor;
}

class ReflectanceColumnsTest : public ::testing::TestWithParam<ColumnsCase> {};

TEST_P(ReflectanceColumnsTest, NamesTheTwoColumns) {
    const ColumnsCase& c = GetParam();
    const ColumnPair pair = ReflectanceColumns({c.ceiling, c.wall, c.floor});
    EXPECT_EQ(pair.first, c.first);
    EXPECT_EQ(pair.second, c.second);
}

// The eighteen combinations of the offered steps: ceiling 0.7/0.5/0.3, walls 0.5/0.3/0.1, floor
// 0.3/0.1. Equal numbers mean one column is read alone; different numbers mean the two are
// averaged.
INSTANTIATE_TEST_SUITE_P(
    AllOfferedSteps, ReflectanceColumnsTest,
    ::testing::Values(ColumnsCase{0.7, 0.5, 0.3, 0, 0}, ColumnsCase{0.7, 0.3, 0.3, 0, 2},
                      ColumnsCase{0.7, 0.1, 0.3, 2, 3}, ColumnsCase{0.5, 0.5, 0.3, 2, 3},
                      ColumnsCase{0.5, 0.3, 0.3, 3, 4}, ColumnsCase{0.5, 0.1, 0.3, 4, 5},
                      ColumnsCase{0.3, 0.5, 0.3, 4, 5}, ColumnsCase{0.3, 0.3, 0.3, 4, 5},
                      ColumnsCase{0.3, 0.1, 0.3, 5, 6}, ColumnsCase{0.7, 0.5, 0.1, 1, 1},
                      ColumnsCase{0.7, 0.3, 0.1, 2, 2}, ColumnsCase{0.7, 0.1, 0.1, 2, 4},
                      ColumnsCase{0.5, 0.5, 0.1, 3, 3}, ColumnsCase{0.5, 0.3, 0.1, 4, 4},
                      ColumnsCase{0.5, 0.1, 0.1, 4, 6}, ColumnsCase{0.3, 0.5, 0.1, 4, 5},
                      ColumnsCase{0.3, 0.3, 0.1, 5, 5}, ColumnsCase{0.3, 0.1, 0.1, 6, 6}));

// A triple that is not listed falls back to column 0 alone, the same pair as the reference
// combination 0.7/0.5/0.3.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheSteps, ReflectanceColumnsTest,
    ::testing::Values(ColumnsCase{0.6, 0.5, 0.3, 0, 0}, ColumnsCase{0.3, 0.1, 0.2, 0, 0},
                      ColumnsCase{0.1, 0.1, 0.1, 0, 0}, ColumnsCase{0.7, 0.7, 0.7, 0, 0},
                      ColumnsCase{0.3, 0.3, 0.5, 0, 0}, ColumnsCase{0, 0, 0, 0, 0},
                      // the comparison is exact: 0.1 + 0.2 is not the step 0.3
                      ColumnsCase{0.3, 0.1, 0.1 + 0.2, 0, 0}));

TEST(ReflectanceColumns, EachColumnServesItsOwnReferenceRoom) {
    // The room for which a column's factors hold reads that column alone: the lookup and the
    // tables computed for ColumnReflectances describe the same columns.
    for (int column = 0; column < UtilFactorColumns; ++column) {
        // The triple listed for this column must map back to this column alone, in both halves of
        // the pair.
        const Reflectances& room = ColumnReflectances[static_cast<std::size_t>(column)];
        const ColumnPair pair = ReflectanceColumns(room);
        EXPECT_EQ(pair.first, column) << "column " << column;
        EXPECT_EQ(pair.second, column) << "column " << column;
    }
}

TEST(ReflectanceColumns, EachOfferedStepFindsItsColumns) {
    // A step that the lookup does not know falls back to column 0 alone; every offered step
    // of every surface reads some other column in at least one room.
    const auto readsAnotherColumn = [](double ceiling, double wall, double floor) {
        const ColumnPair pair = ReflectanceColumns({ceiling, wall, floor});
        return pair.first != 0 || pair.second != 0;
    };
    // Each loop also meets the triple made of all the first steps, so that triple itself must name
    // a column other than 0.
    for (const double c : CeilingSteps) {
        EXPECT_TRUE(readsAnotherColumn(c, WallSteps[0], FloorSteps[0])) << "ceiling " << c;
    }
    for (const double w : WallSteps) {
        EXPECT_TRUE(readsAnotherColumn(CeilingSteps[0], w, FloorSteps[0])) << "walls " << w;
    }
    for (const double f : FloorSteps) {
        EXPECT_TRUE(readsAnotherColumn(CeilingSteps[0], WallSteps[0], f)) << "floor " << f;
    }
}

TEST(ReflectanceColumns, EveryOfferedCombinationIsListed) {
    // Each combination of the offered steps names at least one column other than the
    // outside-the-table answer, except the one reference combination of column 0.
    int referenceOfColumn0 = 0;
    for (const double c : CeilingSteps) {
        for (const double w : WallSteps) {
            for (const double f : FloorSteps) {
                const ColumnPair pair = ReflectanceColumns({c, w, f});
                EXPECT_GE(pair.first, 0);
                EXPECT_LE(pair.first, pair.second);
                EXPECT_LT(pair.second, UtilFactorColumns);
                // Among offered combinations only 0.7/0.5/0.3 may give (0, 0), and the count below
                // demands it happens once.
                if (pair.first == 0 && pair.second == 0) {
                    ++referenceOfColumn0;
                    EXPECT_EQ(c, 0.7);
                    EXPECT_EQ(w, 0.5);
                    EXPECT_EQ(f, 0.3);
                }
            }
        }
    }
    EXPECT_EQ(referenceOfColumn0, 1);
}

struct BandCase {
    double roomIndex;
    int lower, upper;
};

void PrintTo(const BandCase& c, std::ostream* out) {
    *out << c.roomIndex;
}

class RoomIndexBandsTest : public ::testing::TestWithParam<BandCase> {};

// Each band is open below and closed above: an index equal to a limit belongs to the band ending
// there, and the next double up starts the following band.
TEST_P(RoomIndexBandsTest, ExcludesTheLowerLimitIncludesTheUpper) {
    const BandCase& c = GetParam();
    const RowPair rows = RoomIndexBands(c.roomIndex);
    EXPECT_EQ(rows.lower, c.lower);
    EXPECT_EQ(rows.upper, c.upper);
}

// The next double above x, used to step just past a band limit.
double Above(double x) {
    return std::nextafter(x, std::numeric_limits<double>::infinity());
}

// Read from these expectations, the row limits are 0.6, 0.8, 1, 1.25, 1.5, 2, 2.5, 3, 4 and 5. At
// or below 0.6 row 0 serves alone and above 5 row 9 alone, so -3 gives (0, 0) and 7.3 gives (9,
// 9).
INSTANTIATE_TEST_SUITE_P(
    Limits, RoomIndexBandsTest,
    ::testing::Values(BandCase{-3, 0, 0}, BandCase{0, 0, 0}, BandCase{0.45, 0, 0},
                      BandCase{0.6, 0, 0}, BandCase{Above(0.6), 0, 1}, BandCase{0.8, 0, 1},
                      BandCase{Above(0.8), 1, 2}, BandCase{0.81, 1, 2}, BandCase{1, 1, 2},
                      BandCase{Above(1), 2, 3}, BandCase{1.25, 2, 3}, BandCase{Above(1.25), 3, 4},
                      BandCase{1.5, 3, 4}, BandCase{Above(1.5), 4, 5}, BandCase{1.75, 4, 5},
                      BandCase{2, 4, 5}, BandCase{Above(2), 5, 6}, BandCase{2.5, 5, 6},
                      BandCase{Above(2.5), 6, 7}, BandCase{3, 6, 7}, BandCase{Above(3), 7, 8},
                      BandCase{4, 7, 8}, BandCase{Above(4), 8, 9}, BandCase{5, 8, 9},
                      BandCase{Above(5), 9, 9}, BandCase{7.3, 9, 9}, BandCase{1e300, 9, 9}));

// Values no dimension should give, but the bands still answer for them: a value that is no
// number is above no row limit, so the last row serves it alone.
INSTANTIATE_TEST_SUITE_P(NonFinite, RoomIndexBandsTest,
                         ::testing::Values(BandCase{std::numeric_limits<double>::quiet_NaN(), 9, 9},
                                           BandCase{std::numeric_limits<double>::infinity(), 9, 9},
                                           BandCase{-std::numeric_limits<double>::infinity(), 0,
                                                    0}));

TEST(UtilTable, FillRoomIndexColumnWritesColumn7Only) {
    UtilTable t;
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilTableColumns; ++column) {
            // Every cell starts at -1, so a stray write into any factor column would show.
            t.at(column, row) = -1;
        }
    }
    t.FillRoomIndexColumn();
    for (int row = 0; row < UtilTableRows; ++row) {
        // Column 7 of each row receives that row's limit from RowRoomIndex.
        EXPECT_EQ(t.at(7, row), RowRoomIndex[static_cast<std::size_t>(row)]);
        for (int column = 0; column < UtilFactorColumns; ++column) {
            EXPECT_EQ(t.at(column, row), -1);
        }
    }
}

TEST(UtilTable, FactorsKeepTheirRowAndColumn) {
    // Rows and columns are addressed the other way round in a UtilTable, (column, row), than
    // in FactorRows, [row][column]; every cell differs, so a swap shows.
    FactorRows factors{};
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            // Row 3, column 4 gets 3.4: the whole part names the row and the tenths the column.
            factors[row][column] = row + column / 10.0;
        }
    }
    const UtilTable t = UtilTable::FromFactors(factors);
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            EXPECT_EQ(t.at(column, row), row + column / 10.0);
        }
        EXPECT_EQ(t.at(7, row), RowRoomIndex[static_cast<std::size_t>(row)]);
    }
    // Factors must give back exactly the rows passed to FromFactors.
    EXPECT_EQ(t.Factors(), factors);
}

// A table whose every cell differs; the values are binary fractions, so that sums, halves
// and the weight 0.5 are exact.
UtilTable DistinctTable() {
    UtilTable t;
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            // Column 2, row 5 is 0.25 + 0.0625 + 0.0048828125 = 0.3173828125.
            t.at(column, row) = 0.25 + column / 32.0 + row / 1024.0;
        }
    }
    t.FillRoomIndexColumn();
    return t;
}

LightingDesign DesignWith(double ceiling, double wall, double floor,
                          std::optional<double> roomIndex) {
    LightingDesign d;
    d.SetReflectances({ceiling, wall, floor});
    // An unset RoomIndex is read as 0 by the lookup, as the "unset" case shows, so it selects row
    // 0 alone.
    d.RoomIndex = roomIndex;
    return d;
}

struct LookupCase {
    const char* what;
    double ceiling, wall, floor;
    std::optional<double> roomIndex;
    int first, second; // the columns expected to be averaged
    int lower, upper;  // the rows expected to be interpolated
    double weight;     // of the upper row
};

void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << c.what;
}

class LookupUtilizationTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookupUtilizationTest, AveragesColumnsAndInterpolatesRows) {
    const LookupCase& c = GetParam();
    const UtilTable t = DistinctTable();
    // The expected value is built the way the lookup works: the mean of the two columns in each
    // row, then the upper mean weighted by the given share.
    const double lowerMean = (t.at(c.first, c.lower) + t.at(c.second, c.lower)) / 2;
    const double upperMean = (t.at(c.first, c.upper) + t.at(c.second, c.upper)) / 2;
    const double expected = lowerMean + (upperMean - lowerMean) * c.weight;
    const double u = LookupUtilization(t, DesignWith(c.ceiling, c.wall, c.floor, c.roomIndex));
    // Weights such as 0.05 may differ in the last bit from this reconstruction, hence the
    // tolerance.
    EXPECT_NEAR(u, expected, 1e-15);
    if (c.weight == 0 || c.weight == 1 || c.weight == 0.5) {
        EXPECT_EQ(u, expected); // exact with these table values
    }
}

// Weights follow from the row limits. 1.75 lies between 1.5 and 2, so (1.75 − 1.5) / (2 − 1.5) =
// 0.5; 0.81 gives (0.81 − 0.8) / (1 − 0.8) = 0.05.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookupUtilizationTest,
    ::testing::Values(
        LookupCase{"1.75 halfway between rows 4 and 5", 0.7, 0.5, 0.3, 1.75, 0, 0, 4, 5, 0.5},
        LookupCase{"0.8 is row 1 with weight 1", 0.7, 0.5, 0.3, 0.8, 0, 0, 0, 1, 1},
        LookupCase{"0.81 falls into the next band", 0.7, 0.5, 0.3, 0.81, 0, 0, 1, 2, 0.05},
        LookupCase{"0.45 is row 0 alone", 0.7, 0.5, 0.3, 0.45, 0, 0, 0, 0, 0},
        LookupCase{"0.6 is row 0 alone", 0.7, 0.5, 0.3, 0.6, 0, 0, 0, 0, 0},
        LookupCase{"unset counts as 0", 0.7, 0.5, 0.3, std::nullopt, 0, 0, 0, 0, 0},
        LookupCase{"5 is row 9 with weight 1", 0.7, 0.5, 0.3, 5, 0, 0, 8, 9, 1},
        LookupCase{"7.3 is row 9 alone", 0.7, 0.5, 0.3, 7.3, 0, 0, 9, 9, 0},
        LookupCase{"3.5 halfway between rows 7 and 8", 0.7, 0.5, 0.3, 3.5, 0, 0, 7, 8, 0.5},
        LookupCase{"darkest room reads column 6", 0.3, 0.1, 0.1, 1.75, 6, 6, 4, 5, 0.5},
        LookupCase{"0.3/0.5/0.3 mean of columns 4 and 5", 0.3, 0.5, 0.3, 1.75, 4, 5, 4, 5, 0.5},
        LookupCase{"0.5/0.1/0.3 mean of columns 4 and 5", 0.5, 0.1, 0.3, 1.75, 4, 5, 4, 5, 0.5},
        LookupCase{"0.3/0.3/0.3 mean of columns 4 and 5", 0.3, 0.3, 0.3, 1.75, 4, 5, 4, 5, 0.5},
        LookupCase{"0.7/0.3/0.3 mean of columns 0 and 2", 0.7, 0.3, 0.3, 0.45, 0, 2, 0, 0, 0},
        LookupCase{"0.5/0.1/0.1 mean of columns 4 and 6", 0.5, 0.1, 0.1, 2.25, 4, 6, 5, 6, 0.5},
        LookupCase{"outside the steps reads column 0", 0.6, 0.5, 0.3, 1.75, 0, 0, 4, 5, 0.5}));

// 0.3/0.5/0.3, 0.5/0.1/0.3 and 0.3/0.3/0.3 all name columns 4 and 5, so their factors match
// exactly; 0.3/0.1/0.3 names columns 5 and 6 and must differ.
TEST(LookupUtilization, EqualCombinationsGiveTheSameFactor) {
    const UtilTable t = DistinctTable();
    for (const double i : {0.45, 0.7, 1.1, 1.75, 2.9, 4.5, 6.0}) {
        const double a = LookupUtilization(t, DesignWith(0.3, 0.5, 0.3, i));
        EXPECT_EQ(a, LookupUtilization(t, DesignWith(0.5, 0.1, 0.3, i)));
        EXPECT_EQ(a, LookupUtilization(t, DesignWith(0.3, 0.3, 0.3, i)));
        EXPECT_NE(a, LookupUtilization(t, DesignWith(0.3, 0.1, 0.3, i)));
    }
}

TEST(LookupUtilization, RunsContinuouslyAcrossEveryBandLimit) {
    const UtilTable t = DistinctTable();
    for (int row = 1; row < UtilTableRows; ++row) {
        const double limit = RowRoomIndex[static_cast<std::size_t>(row)];
        // 0.7/0.3/0.3 reads columns 0 and 2. At a limit, the band ending there gives weight 1,
        // which is exactly that row's mean.
        const double atLimit = LookupUtilization(t, DesignWith(0.7, 0.3, 0.3, limit));
        const double rowValue = (t.at(2, row) + t.at(0, row)) / 2;
        EXPECT_EQ(atLimit, rowValue) << "room index " << limit;
        // One double above the limit the next band starts with a weight near 0, so the factor does
        // not jump.
        const double justAbove = LookupUtilization(t, DesignWith(0.7, 0.3, 0.3, Above(limit)));
        EXPECT_NEAR(justAbove, rowValue, 1e-12) << "room index " << limit;
    }
}

TEST(LookupUtilization, TakesTheWeightFromColumn7) {
    // Rows 4 and 5 claim room indices 1.5 and 2.5 in column 7: the band of 1.75 is still
    // rows 4 and 5, but its weight becomes (1.75 - 1.5) / (2.5 - 1.5) = 0.25.
    UtilTable t = DistinctTable();
    t.at(7, 5) = 2.5;
    const double u = LookupUtilization(t, DesignWith(0.7, 0.5, 0.3, 1.75));
    EXPECT_EQ(u, t.at(0, 4) + (t.at(0, 5) - t.at(0, 4)) * 0.25);
}

TEST(LookupUtilization, EvaluatesTheInterpolationInTheWrittenOrder) {
    // u1 + (u2 - u1) x (i - i1) / (i2 - i1), multiplied before dividing. At room index 0.65
    // between factors 0.3 and 0.57 the other usual forms give a different double.
    UtilTable t;
    for (int column = 0; column < UtilFactorColumns; ++column) {
        t.at(column, 0) = 0.3;
        t.at(column, 1) = 0.57;
    }
    t.FillRoomIndexColumn();
    const double u1 = 0.3;
    const double u2 = 0.57;
    const double i = 0.65;
    // 0.6 and 0.8 are the limits of rows 0 and 1, so 0.65 falls in band (0, 1) with a weight near
    // 0.25.
    const double written = u1 + (u2 - u1) * (i - 0.6) / (0.8 - 0.6);
    const double weightFirst = u1 + (u2 - u1) * ((i - 0.6) / (0.8 - 0.6));
    const double w = (i - 0.6) / (0.8 - 0.6);
    const double blended = u1 * (1 - w) + u2 * w;
    ASSERT_NE(written, weightFirst);
    ASSERT_NE(written, blended);
    // 0.7/0.5/0.3 reads column 0 alone, and every factor column holds the same two values, so the
    // result is this interpolation alone.
    EXPECT_EQ(LookupUtilization(t, DesignWith(0.7, 0.5, 0.3, i)), written);
}

} // namespace
} // namespace zorvel
