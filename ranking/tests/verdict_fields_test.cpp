#include "ranking/verdict_fields.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvel::ranking {
namespace {

using design::NormVerdict;

TEST(VerdictFields, VisitsEveryVerdictOfTheRecordInFieldOrder) {
    design::RoomVerdicts verdicts;
    verdicts.illuminance = NormVerdict::Met;
    verdicts.uniformity = NormVerdict::NotMet;
    verdicts.avgToMin = NormVerdict::NoLimit;
    verdicts.glare = NormVerdict::NotRated;
    std::vector<const NormVerdict*> seen;
    ForEachVerdict(verdicts, [&](const NormVerdict& verdict) { seen.push_back(&verdict); });
    // Each field once, by its own address, so that new fields are seen too.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0], &verdicts.illuminance);
    EXPECT_EQ(seen[1], &verdicts.uniformity);
    EXPECT_EQ(seen[2], &verdicts.avgToMin);
    EXPECT_EQ(seen[3], &verdicts.glare);
}

} // namespace
} // namespace zorvel::ranking
