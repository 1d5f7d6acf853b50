#include "ranking/ranking_order.h"
#include "ranking/ranking_run.h"

#include "calc/luminaire_count.h"
#include "calc/number_text.h"
#include "db/files/luminaire_files.h"
#include "design/design_view.h"
#include "design/photometry_cache.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace zorvel::ranking {
namespace {

// 70 stored factors `value`: (value - 250) / 1000 everywhere.
std::string Table(const char* value) {
    std::string text;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 7; ++column) {
            text += value;
            text += column < 6 ? "," : "\n";
        }
    }
    return text;
}

// Row 1 "Светлый": table 0.5, one lamp of 3000 lm, z 1.1; no photometric file.
// Row 2 "Без таблицы": its table file is missing.
// Row 3 "Темный": table 0.5, lamps of 0 lm (no count) and 1500 lm, z 1.1; no photometric file.
class FixtureDatabase {
public:
    FixtureDatabase() {
        folder_.write("zorvel.ini", "\xEF\xBB\xBF"
                                    "3\n"
                                    "\"Светлый\",\"A.TBL\",\"A.LMP\",\"A.JPG\",1.1\n"
                                    "\"Без таблицы\",\"MISSING.TBL\",\"A.LMP\",\"A.JPG\",1.1\n"
                                    "\"Темный\",\"A.TBL\",\"B.LMP\",\"B.JPG\",1.1\n");
        folder_.write("Dbase/A.LMP", "\xEF\xBB\xBF"
                                     "1\n\"Лампа 3000\",3000\n");
        folder_.write("Dbase/B.LMP", "\xEF\xBB\xBF"
                                     "2\n\"Пустая\",0\n\"Лампа 1500\",1500\n");
        folder_.write("Dbase/A.TBL", Table("750"));
    }
    const std::filesystem::path& path() const { return folder_.path(); }

private:
    test::TempFolder folder_;
};

// 12 x 8 m, 3.2 m high, working plane 0.8 m: room index 96 / (2.4 x 20) = 2. Russian norms,
// 300 lx, Kz 1.4, no room type.
RankingRoom TwelveByEight() {
    RankingRoom room;
    room.design.ChooseNormSystem(RussianNorms);
    room.design.SetIlluminance(300);
    room.design.SetSafetyFactor(1.4);
    room.design.ComputeRoomIndex(12, 8, 3.2, 0.8, nullptr);
    return room;
}

std::vector<RankingRow> Rank(const std::filesystem::path& folder, const RankingRoom& room) {
    RankingRequest request{folder, LoadCatalogue(folder), room};
    return RankCatalogue(std::move(request), std::make_shared<PhotometryStore>());
}

TEST(Ranking, CountsMarksAndOrdersTheFixtureCatalogue) {
    FixtureDatabase database;
    const RankingRoom room = TwelveByEight();
    // 2 cut to two decimals; the uniform table gives 0.5 at any index.
    EXPECT_NEAR(*room.design.RoomIndex, 2, 0.011);
    const std::vector<RankingRow> rows = Rank(database.path(), room);
    // Type 1: 3 rows; type 2: one broken row; type 3: 2 lamps x 3.
    ASSERT_EQ(rows.size(), 10u);

    // N = E S Kz z / (U n F) = 300 x 96 x 1.4 x 1.1 / (0.5 x n x F), the fraction above one
    // half rounded up.
    struct Expected {
        int type;
        int lamp;
        int lamps;
        double count;
    };
    const Expected designed[] = {
        {0, 0, 1, 30}, // 29.568
        {0, 0, 2, 15}, // 14.784
        {0, 0, 4, 7},  // 7.392
        {2, 1, 1, 59}, // 59.136
        {2, 1, 2, 30}, // 29.568
        {2, 1, 4, 15}, // 14.784
    };
    // No photometry: nothing fails, but the point check's figures and UGR cannot be checked; power
    // unknown, so catalogue order, lamp by lamp, by lamps per luminaire. Each row's placed
    // illuminance is the lumen method's for the luminaires placed.
    for (std::size_t k = 0; k < std::size(designed); ++k) {
        SCOPED_TRACE(k);
        const RankingRow& row = rows[k];
        EXPECT_EQ(row.typePosition, designed[k].type);
        EXPECT_EQ(row.lampPosition, designed[k].lamp);
        EXPECT_EQ(row.lampsPerLuminaire, designed[k].lamps);
        EXPECT_EQ(row.count, designed[k].count);
        ASSERT_TRUE(row.design.has_value());
        const int placed = row.design->arrangement.Count();
        EXPECT_GE(placed, row.count);
        const double lux = 0.5 * row.lampFlux * designed[k].lamps * placed / (96 * 1.4 * 1.1);
        EXPECT_NEAR(row.design->placedIlluminance, lux, 1e-9);
        EXPECT_EQ(row.mark, std::round(lux) >= 300 ? Mark::Unchecked : Mark::Fails);
        EXPECT_FALSE(row.hasPhotometry);
        // U0, UGR, the walls (both figures), the ceiling and the cylinders: z and the
        // modelling ratio are no limits.
        EXPECT_EQ(row.unchecked.size(), 6u);
        EXPECT_FALSE(WattsOf(row).has_value());
    }
    // The lamp of 0 lm gives no count: three failing rows, after every designed one.
    for (std::size_t k = 6; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(rows[k].typePosition, 2);
        EXPECT_EQ(rows[k].lampPosition, 0);
        EXPECT_EQ(rows[k].mark, Mark::Fails);
        EXPECT_FALSE(rows[k].design.has_value());
        EXPECT_FALSE(rows[k].problem.russian.empty());
    }
    // The type whose table is missing is one row that says so, last.
    EXPECT_EQ(rows[9].typePosition, 1);
    EXPECT_EQ(rows[9].typeName, "Без таблицы");
    EXPECT_EQ(rows[9].mark, Mark::Broken);
    EXPECT_NE(rows[9].problem.english.find("MISSING.TBL"), std::string::npos);
}

TEST(Ranking, FailsTheIlluminanceWhenFewerLuminairesArePlacedThanTheCount) {
    // Directly through the rows, with the illuminance required above what the placed count
    // gives: every designed row has the verdict of the lumen method's illuminance.
    FixtureDatabase database;
    for (const double lux : {150.0, 300.0, 500.0, 750.0}) {
        RankingRoom room = TwelveByEight();
        room.design.SetIlluminance(lux);
        for (const RankingRow& row : Rank(database.path(), room)) {
            if (!row.design) {
                continue;
            }
            const bool met = std::round(row.design->placedIlluminance) >= lux;
            EXPECT_EQ(row.mark == Mark::Fails, !met) << row.typeName << " " << lux;
            EXPECT_EQ(row.design->verdicts.illuminance,
                      met ? design::NormVerdict::Met : design::NormVerdict::NotMet);
        }
    }
}

// The bundled database: every type has a photometric file with its lamp wattages.
std::filesystem::path Bundled() {
    return std::filesystem::path(ZORVEL_SOURCE_DIR) / "data";
}

TEST(Ranking, EachRowIsTheDesignWindowsDesignOfTheMainWindowsCount) {
    RankingRoom room = TwelveByEight();
    room.roomTypePosition = 6;
    room.design.ChooseRoomType(6);
    const LuminaireCatalogue catalogue = LoadCatalogue(Bundled());
    const std::vector<RankingRow> rows = Rank(Bundled(), room);
    ASSERT_FALSE(rows.empty());
    design::TypePhotometryCache cache;
    for (const RankingRow& row : rows) {
        SCOPED_TRACE(row.typeName + " / " + row.lampName);
        ASSERT_NE(row.mark, Mark::Broken);
        ASSERT_TRUE(row.design.has_value());
        const CatalogueRow& type = catalogue[static_cast<std::size_t>(row.typePosition)];
        const LampList lamps = ReadLampList(LuminaireFilePath(type.LampFile, Bundled()));
        const UtilTable table = ReadUtilTable(LuminaireFilePath(type.TableFile, Bundled()));
        LightingDesign design = room.design;
        design.SetLampsPerLuminaire(row.lampsPerLuminaire);
        const Lamp& lamp = lamps[static_cast<std::size_t>(row.lampPosition)];
        const auto count =
            CalcLuminaireCount(design, table, type.AvgToMinRatio, lamp.LampFlux, nullptr);
        ASSERT_TRUE(count.has_value());
        EXPECT_EQ(row.count, count->LuminaireCount);
        const design::DesignView view = design::ComputeDesignView(
            {design, table, type, row.lampPosition, lamp, room.roomTypePosition, row.count},
            cache.For(Bundled(), type));
        EXPECT_EQ(row.design->arrangement, view.room.arrangement);
        EXPECT_EQ(row.design->placedIlluminance, view.room.placedIlluminance);
        ASSERT_EQ(row.design->pointCheck.has_value(), view.room.pointCheck.has_value());
        if (view.room.pointCheck) {
            // The ranking solves the room's exchange once for all its rows, the window iterates
            // it to a millionth: the same to far below the digits shown.
            const design::PointCheck& ranked = *row.design->pointCheck;
            const design::PointCheck& shown = *view.room.pointCheck;
            EXPECT_NEAR(ranked.uniformity, shown.uniformity, 1e-6);
            EXPECT_EQ(FormatNumberFixed(ranked.uniformity, 2, ","),
                      FormatNumberFixed(shown.uniformity, 2, ","));
            EXPECT_EQ(std::lround(ranked.minimum), std::lround(shown.minimum));
            EXPECT_EQ(std::lround(ranked.average), std::lround(shown.average));
        }
        ASSERT_EQ(row.design->power.has_value(), view.room.power.has_value());
        if (view.room.power) {
            EXPECT_EQ(row.design->power->watts, view.room.power->watts);
        }
        ASSERT_EQ(row.design->glare.has_value(), view.room.glare.has_value());
        // The mark: Meets exactly when the spacings keep their limits and no limit's verdict is
        // NotMet or NotRated; z and the modelling ratio are no limits.
        const design::RoomVerdicts& v = view.room.verdicts;
        const auto is = [&](design::NormVerdict verdict) {
            return v.illuminance == verdict || v.uniformity == verdict || v.glare == verdict ||
                   v.walls == verdict || v.worstWall == verdict || v.ceiling == verdict ||
                   v.cylindrical == verdict;
        };
        const bool spacingsKept = view.room.spacingVerdict == design::SpacingVerdict::NoCriterion ||
                                  view.room.spacingVerdict == design::SpacingVerdict::WithinLimits;
        const Mark expected = is(design::NormVerdict::NotMet) || !spacingsKept ? Mark::Fails
                              : is(design::NormVerdict::NotRated)              ? Mark::Unchecked
                                                                               : Mark::Meets;
        EXPECT_EQ(row.mark, expected);
    }
    // Sorted: marks in order, and by power within a mark.
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), RanksBefore));
    for (std::size_t k = 1; k < rows.size(); ++k) {
        if (rows[k].mark == rows[k - 1].mark && WattsOf(rows[k]) && WattsOf(rows[k - 1])) {
            EXPECT_LE(*WattsOf(rows[k - 1]), *WattsOf(rows[k]));
        }
    }
    EXPECT_EQ(rows.front().mark, Mark::Meets);
}

TEST(Ranking, AStoppedRunEndsAtOnceAndHandsOverWholeTypesOnly) {
    RankingRequest request{Bundled(), LoadCatalogue(Bundled()), TwelveByEight()};
    const std::size_t types = request.catalogue.size();
    RankingRun run(std::move(request), std::make_shared<PhotometryStore>(), 2);
    run.Stop();
    run.Wait();
    EXPECT_TRUE(run.Finished());
    EXPECT_TRUE(run.Stopped());
    const std::vector<RankingRow> rows = run.TakeRows();
    EXPECT_LE(static_cast<std::size_t>(run.TypesDone()), types);
    // Whole types: each type handed over has a row for every lamp and lamps per luminaire.
    for (const RankingRow& row : rows) {
        const auto same = std::count_if(rows.begin(), rows.end(), [&](const RankingRow& other) {
            return other.typePosition == row.typePosition;
        });
        EXPECT_EQ(same % 3, 0);
    }
}

TEST(Ranking, ATypeRemovedOnDiskIsABrokenRowNeverAStaleOne) {
    FixtureDatabase database;
    const LuminaireCatalogue catalogue = LoadCatalogue(database.path());
    std::filesystem::remove(database.path() / "Dbase" / "B.LMP"); // after the catalogue was read
    const std::vector<RankingRow> rows = RankCatalogue(
        {database.path(), catalogue, TwelveByEight()}, std::make_shared<PhotometryStore>());
    const auto removed = std::find_if(rows.begin(), rows.end(),
                                      [](const RankingRow& row) { return row.typePosition == 2; });
    ASSERT_NE(removed, rows.end());
    EXPECT_EQ(removed->mark, Mark::Broken);
    EXPECT_FALSE(removed->design.has_value());
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const RankingRow& row) { return row.typePosition == 2; }),
              1);
}

} // namespace
} // namespace zorvel::ranking
