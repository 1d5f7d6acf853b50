// The proposal: the fewest luminaires whose design meets every limit, each count laid out as
// the window lays it out and judged by the same calculation as the placed design.

#include "design/proposal.h"

#include "calc/tests/calc_fixtures.h"
#include "design/room_judgement.h"
#include "roomlight/tests/cosine_luminaire.h"

#include <gtest/gtest.h>

#include <optional>
#include <stop_token>
#include <string>

namespace zorvel::design {
namespace {

using roomlight::testing::CosinePowerLuminaire;
using zorvel::test::UniformTable;

// A room 12 x 6 m, 3 m high, working plane 0.8 m, Kz 1.25: by the lumen method with UF 0.5 and
// 1000 lm each luminaire gives 0.5 x 1000 / 1.25 / 72 = 5.556 lx on average (4.630 lx minimum
// with z = 1.2).
LightingDesign Room(NormSystemKind norms, double requiredLux) {
    LightingDesign d;
    d.ChooseNormSystem(norms);
    d.SetSafetyFactor(1.25);
    d.ComputeRoomIndex(12, 6, 3, 0.8, nullptr);
    d.NormLux = {requiredLux, requiredLux};
    return d;
}

double LumenAverage(int count) {
    return 0.5 * 1000 * count / 1.25 / 72;
}

TEST(Proposal, FewestLuminairesByTheLumenMethodWithoutPhotometry) {
    const UtilTable table = UniformTable(0.5);
    const struct {
        std::string what;
        NormSystemKind norms;
        double required;
        double placed;
        std::optional<photometry::SpacingCriteria> criterion;
        std::optional<Arrangement> proposal;
        double judged; // lx of the proposal
    } cases[] = {
        // 100 lx / 5.556 lx = 18, laid out 3 x 6 as the room's 2 : 1.
        {"too few", EuropeanNorms, 100, 8, std::nullopt, Arrangement{3, 6}, LumenAverage(18)},
        {"too many", EuropeanNorms, 100, 30, std::nullopt, Arrangement{3, 6}, LumenAverage(18)},
        {"just enough", EuropeanNorms, 100, 18, std::nullopt, std::nullopt, 0},
        // 99.9 lx takes as many: one fewer would give 94.4 lx.
        {"below a whole count", EuropeanNorms, 99.9, 8, std::nullopt, Arrangement{3, 6},
         LumenAverage(18)},
        // The minimum 100 lx takes 21.6, so 22: laid out as 3 rows of 8 (2 x 11 and 1 x 22 are
        // far from the room's proportion; 3 x 8 and 4 x 6 are as close, the fewer rows win).
        {"Russian norms judge the minimum", RussianNorms, 100, 8, std::nullopt, Arrangement{3, 8},
         LumenAverage(24) / 1.2},
        // SC 0.5 x 2.2 m = 1.1 m: at least 11 per row (12 m) and 6 rows (6 m), whatever the
        // illuminance asks.
        {"the spacings ask more", EuropeanNorms, 100, 8, photometry::SpacingCriteria{0.5, 0.5},
         Arrangement{6, 11}, LumenAverage(66)},
        {"out of reach", EuropeanNorms, 1e9, 8, std::nullopt, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        const LightingDesign design = Room(c.norms, c.required);
        RoomDesignInput input{.design = design,
                              .count = c.placed,
                              .utilTable = table,
                              .avgToMinRatio = 1.2,
                              .lampFlux = 1000,
                              .spacingCriterion = c.criterion};
        const RoomDesign placed = ComputeRoomDesign(input);
        ASSERT_EQ(placed.layoutStatus, LayoutStatus::LaidOut) << c.what;
        const std::optional<Proposal> proposal = ProposeFewestLuminaires(input, placed);
        ASSERT_EQ(proposal.has_value(), c.proposal.has_value()) << c.what;
        if (proposal) {
            EXPECT_EQ(proposal->arrangement, *c.proposal) << c.what;
            EXPECT_NEAR(proposal->judgedIlluminance, c.judged, 1e-9) << c.what;
        }
    }
}

// The window that asked for the proposal was closed: the search ends before its next design.
// Without the stop the same search proposes 3 x 6.
TEST(Proposal, AStopEndsTheSearch) {
    const UtilTable table = UniformTable(0.5);
    const LightingDesign design = Room(EuropeanNorms, 100);
    const RoomDesignInput input{
        .design = design, .count = 8, .utilTable = table, .avgToMinRatio = 1.2, .lampFlux = 1000};
    const RoomDesign placed = ComputeRoomDesign(input);
    std::stop_source source;
    const std::optional<Proposal> running =
        ProposeFewestLuminaires(input, placed, source.get_token());
    ASSERT_TRUE(running.has_value());
    EXPECT_EQ(running->arrangement, (Arrangement{3, 6}));
    source.request_stop();
    EXPECT_FALSE(ProposeFewestLuminaires(input, placed, source.get_token()).has_value());
}

TEST(Proposal, NoneWithoutAPlan) {
    const UtilTable table = UniformTable(0.5);
    const LightingDesign design = Room(EuropeanNorms, 100);
    const RoomDesignInput input{
        .design = design, .count = 0.5, .utilTable = table, .avgToMinRatio = 1.2, .lampFlux = 1000};
    const RoomDesign placed = ComputeRoomDesign(input);
    ASSERT_NE(placed.layoutStatus, LayoutStatus::LaidOut);
    EXPECT_FALSE(ProposeFewestLuminaires(input, placed).has_value());
}

// With photometry the point calculation judges: the proposal's grid meets the norm and the
// room type's limits, and the layout of the next smaller count does not.
TEST(Proposal, WithPhotometryThePointCalculationJudges) {
    const UtilTable table = UniformTable(0.5);
    const LuminairePhotometry photometry = PrepareLuminairePhotometry(
        CosinePowerLuminaire(2, 400, 1000), photometry::DirectRatioMethod::FluxCode);
    for (const NormSystemKind norms : {RussianNorms, EuropeanNorms}) {
        const LightingDesign design = Room(norms, 150);
        RoomDesignInput input{.design = design,
                              .count = 4,
                              .utilTable = table,
                              .avgToMinRatio = 1.2,
                              .lampFlux = 1000,
                              .roomTypePosition = 9, // corridors: U0 at least 0.40 in Europe
                              .photometry = &photometry};
        const RoomDesign placed = ComputeRoomDesign(input);
        ASSERT_TRUE(placed.pointCheck.has_value());
        const std::optional<Proposal> proposal = ProposeFewestLuminaires(input, placed);
        ASSERT_TRUE(proposal.has_value()) << norms;

        input.arrangement = proposal->arrangement;
        input.count = proposal->arrangement.Count();
        const RoomDesign proposed = ComputeRoomDesign(input);
        ASSERT_TRUE(proposed.pointCheck.has_value());
        EXPECT_EQ(proposed.verdicts.illuminanceJudge, IlluminanceJudge::PointCalculation);
        EXPECT_TRUE(proposed.verdicts.EveryLimitMet()) << norms;
        EXPECT_GE(proposal->judgedIlluminance, 150) << norms;
        EXPECT_EQ(proposal->judgedIlluminance, JudgedIlluminance(proposed, norms));
        EXPECT_EQ(proposal->judgedIlluminance, norms == EuropeanNorms
                                                   ? proposed.pointCheck->average
                                                   : proposed.pointCheck->minimum);

        const std::optional<Arrangement> smaller =
            ChooseArrangement(12, 6, proposal->arrangement.Count() - 1);
        ASSERT_TRUE(smaller.has_value());
        if (smaller->Count() < proposal->arrangement.Count()) {
            input.arrangement = smaller;
            input.count = smaller->Count();
            EXPECT_FALSE(ComputeRoomDesign(input).verdicts.EveryLimitMet()) << norms;
        }
    }
}

} // namespace
} // namespace zorvel::design
