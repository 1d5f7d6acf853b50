#include "design/arrangement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace zorvel::design {
namespace {

struct ArrangementCase {
    std::string name;
    double length;
    double width;
    int count;
    Arrangement expected; // worked out by hand from the proportion rule
};

void PrintTo(const ArrangementCase& c, std::ostream* os) {
    *os << c.name;
}

class ArrangementChoice : public ::testing::TestWithParam<ArrangementCase> {};

TEST_P(ArrangementChoice, TakesThePairClosestToTheRoomsProportion) {
    const ArrangementCase& c = GetParam();
    const std::optional<Arrangement> chosen = ChooseArrangement(c.length, c.width, c.count);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->rows, c.expected.rows);
    EXPECT_EQ(chosen->perRow, c.expected.perRow);
}

INSTANTIATE_TEST_SUITE_P(
    HandChecked, ArrangementChoice,
    ::testing::Values(
        // 6 : 4 = 1.5; 2 rows of 3 fit exactly.
        ArrangementCase{"exactFitOfTheCount", 6, 4, 6, {2, 3}},
        // 4 in a 12 x 3 strip: one row of 4 fits exactly.
        ArrangementCase{"singleRow", 12, 3, 4, {1, 4}},
        // 7 is prime (1 x 7 is 7 times too long); 8 gives 2 x 4 (twice); 9 gives 3 x 3 exactly.
        ArrangementCase{"primeCountGrowsByTwo", 10, 10, 7, {3, 3}},
        // Length 20 : 5 = 4. 8: 1 x 8 and 2 x 4 are both off by ln 2; 9: 1 x 9 off by ln 2.25;
        // 10: 2 x 5, 5 / 2 = 2.5, off by ln 1.6 = 0.47, the closest.
        ArrangementCase{"countPlusTwoBeatsATie", 20, 5, 8, {2, 5}},
        // Length below width (6.5 : 9.5 = 0.684): 35 as 7 rows of 5 (0.714, off by 0.043);
        // 36 as 6 x 6 is off by 0.38, 37 is prime.
        ArrangementCase{"lengthBelowWidth", 6.5, 9.5, 35, {7, 5}},
        // 5 : 3 = 1.667: 1 x 1 is off by 0.51, one row of 2 (2 : 1) by only 0.18.
        ArrangementCase{"oneLuminaireBecomesTwo", 5, 3, 1, {1, 2}},
        // Length = sqrt(2) x width: 1 x 1 and 1 x 2 are off by ln sqrt(2) each; fewer wins.
        ArrangementCase{"tieGoesToFewerLuminaires", std::sqrt(2.0), 1, 1, {1, 1}},
        // Square room, 5: 6 as 2 x 3 or 3 x 2 (both off by ln 1.5); fewer rows wins.
        ArrangementCase{"tieGoesToFewerRows", 8, 8, 5, {2, 3}}),
    [](const ::testing::TestParamInfo<ArrangementCase>& info) { return info.param.name; });

TEST(ArrangementChoice, NoPlanForACountOrRoomOutOfRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(ChooseArrangement(0, 5, 4));
    EXPECT_FALSE(ChooseArrangement(5, -2, 4));
    EXPECT_FALSE(ChooseArrangement(nan, 5, 4));
    EXPECT_FALSE(ChooseArrangement(1e300, 1e-300, 4));
    EXPECT_FALSE(ChooseArrangement(5, 5, 0));
    EXPECT_FALSE(ChooseArrangement(5, 5, MaxDesignLuminaires + 1));
    EXPECT_TRUE(ChooseArrangement(5, 5, MaxDesignLuminaires));
}

TEST(Spacings, LuminairesStandAtCellCentres) {
    const Spacings s = SpacingsOf({2, 4}, 12, 6);
    EXPECT_DOUBLE_EQ(s.alongRows, 3);
    EXPECT_DOUBLE_EQ(s.acrossRows, 3);
}

TEST(Spacings, EachCriterionLimitsTheDirectionItsPlaneLiesIn) {
    const photometry::SpacingCriteria criterion{1.0, 1.5}; // C0, C90
    // Lengthwise in the rows: C0 across them.
    const Spacings lengthwise =
        SpacingLimits(criterion, photometry::LuminaireAxis::AlongRoomLength, 2);
    EXPECT_DOUBLE_EQ(lengthwise.acrossRows, 2);
    EXPECT_DOUBLE_EQ(lengthwise.alongRows, 3);
    // Crosswise in the rows: C0 along them.
    const Spacings crosswise =
        SpacingLimits(criterion, photometry::LuminaireAxis::AcrossRoomLength, 2);
    EXPECT_DOUBLE_EQ(crosswise.alongRows, 2);
    EXPECT_DOUBLE_EQ(crosswise.acrossRows, 3);
}

TEST(Spacings, VerdictNamesTheSpacingThatIsTooWide) {
    const Spacings limits{2, 3};
    EXPECT_EQ(CheckSpacings({2, 3}, limits), SpacingVerdict::WithinLimits);
    EXPECT_EQ(CheckSpacings({2.1, 3}, limits), SpacingVerdict::AlongRowsTooWide);
    EXPECT_EQ(CheckSpacings({2, 3.1}, limits), SpacingVerdict::AcrossRowsTooWide);
    EXPECT_EQ(CheckSpacings({2.1, 3.1}, limits), SpacingVerdict::BothTooWide);
    EXPECT_EQ(CheckSpacings({9, 9}, std::nullopt), SpacingVerdict::NoCriterion);
}

struct ProposalCase {
    std::string name;
    Arrangement current;
    double length;
    double width;
    Spacings limits;
    Arrangement expected;
};

void PrintTo(const ProposalCase& c, std::ostream* os) {
    *os << c.name;
}

class SmallestProposal : public ::testing::TestWithParam<ProposalCase> {};

TEST_P(SmallestProposal, IsTheSmallestLargerArrangementWithinTheLimits) {
    const ProposalCase& c = GetParam();
    const std::optional<Arrangement> proposed =
        ProposeArrangement(c.current, c.length, c.width, c.limits);
    ASSERT_TRUE(proposed.has_value());
    EXPECT_EQ(proposed->rows, c.expected.rows);
    EXPECT_EQ(proposed->perRow, c.expected.perRow);
    const Spacings s = SpacingsOf(*proposed, c.length, c.width);
    EXPECT_EQ(CheckSpacings(s, c.limits), SpacingVerdict::WithinLimits);
}

INSTANTIATE_TEST_SUITE_P(HandChecked, SmallestProposal,
                         ::testing::Values(
                             // 12 x 6 with 2 m limits needs 6 per row and 3 rows.
                             ProposalCase{"bothDirections", {1, 2}, 12, 6, {2, 2}, {3, 6}},
                             // One row of 4 in a 12 x 2 strip, 3 m apart against 2 m: one row of 6.
                             ProposalCase{"alongTheRow", {1, 4}, 12, 2, {2, 2}, {1, 6}},
                             // 4 rows of 1 in 4 x 4 against 3 m: 2 x 2 would do but is not more; of
                             // the 6s, 2 x 3 and 3 x 2 fit the square equally, and fewer rows win.
                             ProposalCase{"moreThanTheCurrentCount", {4, 1}, 4, 4, {3, 3}, {2, 3}}),
                         [](const ::testing::TestParamInfo<ProposalCase>& info) {
                             return info.param.name;
                         });

TEST(Proposal, NoneBeyondTheLargestPlan) {
    EXPECT_FALSE(ProposeArrangement({1, 1}, 1000, 1000, {1, 1}));
    EXPECT_FALSE(ProposeArrangement({1, 1}, 10, 10, {0, 1}));
}

} // namespace
} // namespace zorvel::design
