// The design the window shows of the main window's last Calculate: a count of 0 still gets
// the plan of one luminaire, and the proposal of the fewest luminaires that meet every limit.

#include "design/design_view.h"

#include "calc/tests/calc_fixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <stop_token>

namespace zorvel::design {
namespace {

using zorvel::test::UniformTable;

// A room 12 x 6 m under European norms, 100 lx asked, Kz 1.25, lamps of 1000 lm, UF 0.5: each
// luminaire gives 0.5 x 1000 / 1.25 / 72 = 5.556 lx, so 18 meet the norm (3 rows of 6).
LastCalculation Calculation(double count) {
    LastCalculation c;
    c.design.ChooseNormSystem(EuropeanNorms);
    c.design.SetSafetyFactor(1.25);
    c.design.ComputeRoomIndex(12, 6, 3, 0.8, nullptr);
    c.design.NormLux = {100, 100};
    c.utilTable = UniformTable(0.5);
    c.type.AvgToMinRatio = 1.2;
    c.lamp.LampFlux = 1000;
    c.count = count;
    return c;
}

TEST(DesignView, ACountOfZeroShowsOneLuminaireWithItsVerdicts) {
    const DesignView view =
        ComputeDesignView(Calculation(0), std::make_shared<const TypePhotometry>());
    EXPECT_EQ(view.facts.calculatedCount, 0);
    ASSERT_EQ(view.room.layoutStatus, LayoutStatus::LaidOut);
    EXPECT_EQ(view.room.arrangement, (Arrangement{1, 1}));
    EXPECT_NEAR(view.room.placedIlluminance, 0.5 * 1000 / 1.25 / 72, 1e-9);
    EXPECT_EQ(view.room.verdicts.illuminanceJudge, IlluminanceJudge::LumenMethod);
    EXPECT_EQ(view.room.verdicts.illuminance, NormVerdict::NotMet);
    ASSERT_TRUE(view.room.proposal.has_value());
    EXPECT_EQ(*view.room.proposal, (Arrangement{3, 6}));
}

TEST(DesignView, CarriesTheProposalAndTheRoomsSides) {
    const DesignView short8 =
        ComputeDesignView(Calculation(8), std::make_shared<const TypePhotometry>());
    ASSERT_TRUE(short8.room.proposal.has_value());
    EXPECT_EQ(*short8.room.proposal, (Arrangement{3, 6}));
    ASSERT_TRUE(short8.room.proposalIlluminance.has_value());
    EXPECT_NEAR(*short8.room.proposalIlluminance, 0.5 * 1000 * 18 / 1.25 / 72, 1e-9);
    EXPECT_EQ(short8.facts.roomLength, 12);
    EXPECT_EQ(short8.facts.roomWidth, 6);

    const DesignView enough =
        ComputeDesignView(Calculation(18), std::make_shared<const TypePhotometry>());
    EXPECT_FALSE(enough.room.proposal.has_value());
    EXPECT_EQ(enough.room.verdicts.illuminance, NormVerdict::Met);

    // A count that is not whole gets no plan, and so no proposal.
    const DesignView fraction =
        ComputeDesignView(Calculation(2.5), std::make_shared<const TypePhotometry>());
    EXPECT_EQ(fraction.room.layoutStatus, LayoutStatus::NoCount);
    EXPECT_FALSE(fraction.room.proposal.has_value());
}

// A stop asked before the work starts (the window was closed at once) leaves the design
// undone: no plan and no proposal, where the same calculation otherwise proposes 3 x 6.
TEST(DesignView, AStopLeavesTheDesignUndone) {
    std::stop_source source;
    const auto photometry = std::make_shared<const TypePhotometry>();
    const DesignView going =
        ComputeDesignView(Calculation(8), photometry, nullptr, true, source.get_token());
    EXPECT_EQ(going.room.layoutStatus, LayoutStatus::LaidOut);
    EXPECT_TRUE(going.room.proposal.has_value());
    source.request_stop();
    const DesignView stopped =
        ComputeDesignView(Calculation(8), photometry, nullptr, true, source.get_token());
    EXPECT_NE(stopped.room.layoutStatus, LayoutStatus::LaidOut);
    EXPECT_FALSE(stopped.room.proposal.has_value());
}

} // namespace
} // namespace zorvel::design
