#include "ranking/ranking_row.h"

#include "calc/luminaire_count.h"
#include "calc/number_text.h"
#include "db/files/database_error.h"
#include "db/files/luminaire_files.h"
#include "design/design_view.h"
#include "ranking/photometry_store.h"

#include <array>
#include <exception>
#include <utility>

namespace zorvel::ranking {

namespace {

text::Bilingual NameOf(design::LimitedFigure figure) {
    switch (figure) {
    case design::LimitedFigure::Illuminance:
        return {"illuminance", "освещенность"};
    case design::LimitedFigure::Uniformity:
        return {"uniformity U0", "равномерность U₀"};
    case design::LimitedFigure::Glare:
        return {"UGR", "UGR"};
    case design::LimitedFigure::Walls:
        return {"walls", "стены"};
    case design::LimitedFigure::WorstWall:
        return {"worst wall", "худшая стена"};
    case design::LimitedFigure::Ceiling:
        return {"ceiling", "потолок"};
    case design::LimitedFigure::Cylindrical:
        return {"cylindrical illuminance", "цилиндрическая освещенность"};
    }
    return {"another limit", "другая норма"};
}

// The mark of a laid-out design: every limit the design judges, and the spacings, which the
// luminaire's spacing criterion limits. The modelling ratio and z are indications, not limits.
void JudgeRow(RankingRow& row) {
    for (const design::LimitVerdict& limit : design::LimitVerdicts(row.design->verdicts)) {
        if (limit.verdict == design::NormVerdict::NotMet) {
            row.failing.push_back(NameOf(limit.figure));
        } else if (limit.verdict == design::NormVerdict::NotRated) {
            row.unchecked.push_back(NameOf(limit.figure));
        }
    }
    if (row.design->spacingVerdict != design::SpacingVerdict::NoCriterion &&
        row.design->spacingVerdict != design::SpacingVerdict::WithinLimits) {
        row.failing.push_back({"spacing", "расстояние между светильниками"});
    }
    row.mark = !row.failing.empty()     ? Mark::Fails
               : !row.unchecked.empty() ? Mark::Unchecked
                                        : Mark::Meets;
}

text::Bilingual WhyNoPlan(design::LayoutStatus status) {
    if (status == design::LayoutStatus::UnusableRoom) {
        return {"the room cannot be laid out", "помещение не размещается"};
    }
    return {"no plan for " + std::string("this count (1 to ") +
                std::to_string(design::MaxDesignLuminaires) + ")",
            "нет расстановки для такого количества (от 1 до " +
                std::to_string(design::MaxDesignLuminaires) + ")"};
}

// The row of one lamp and number of lamps per luminaire: the count as the main window's
// Calculate gives it, then the design window's design of that count.
RankingRow DesignRow(const PreparedRoom& room, const CatalogueRow& type, const UtilTable& table,
                     const LampList& lamps, std::size_t lamp, double lampsPerLuminaire,
                     const std::shared_ptr<const design::TypePhotometry>& photometry) {
    RankingRow row;
    row.lampPosition = static_cast<int>(lamp);
    row.lampName = lamps[lamp].LampName;
    row.lampFlux = lamps[lamp].LampFlux;
    row.lampsPerLuminaire = static_cast<int>(lampsPerLuminaire);
    row.hasPhotometry = photometry->prepared.has_value();
    if (!photometry->problem.empty()) {
        row.problem = {"the photometric file " + photometry->fileName + " is not used",
                       photometry->problem};
    }

    LightingDesign design = room.room.design;
    design.InverseMode = false;
    design.SetLampsPerLuminaire(lampsPerLuminaire);
    text::Bilingual refused;
    const ErrorReporter report = [&](const std::string&, const std::string& message) {
        refused = {"the lumen method gives no count", message};
    };
    const std::optional<LuminaireCountResult> count =
        CalcLuminaireCount(design, table, type.AvgToMinRatio, lamps[lamp].LampFlux, report);
    if (!count) {
        row.mark = Mark::Fails;
        row.problem = refused;
        return row;
    }
    row.count = count->LuminaireCount;

    const design::LastCalculation calculation{
        design, table, type, row.lampPosition, lamps[lamp], room.room.roomTypePosition, row.count};
    // The table shows no proposal: the design window searches for one when the row is chosen.
    design::DesignView view = design::ComputeDesignView(
        calculation, photometry, room.model ? &*room.model : nullptr, /*propose=*/false);
    row.design = std::move(view.room);
    // The point illuminances and the plan are the design window's to show; the row keeps the
    // figures only.
    if (row.design->pointCheck) {
        row.design->pointCheck->illuminance = {};
    }
    row.design->luminairePositions = {};
    if (row.design->layoutStatus != design::LayoutStatus::LaidOut) {
        row.mark = Mark::Fails;
        row.problem = WhyNoPlan(row.design->layoutStatus);
        return row;
    }
    JudgeRow(row);
    return row;
}

} // namespace

PreparedRoom PrepareRoom(const RankingRoom& room) {
    PreparedRoom prepared;
    prepared.room = room;
    prepared.room.design.InverseMode = false;
    // Every row is a layout in the same room: the room's response is solved once for all.
    prepared.model = design::RoomModelFor(prepared.room.design, roomlight::Solution::Precomputed);
    return prepared;
}

double LampsPerLuminaireOffered(std::size_t k) {
    return ParseNumber(LampsPerLuminaireChoices.at(k));
}

std::vector<RankingRow> RankType(const PreparedRoom& room,
                                 const std::filesystem::path& databaseFolder, int typePosition,
                                 const CatalogueRow& type, PhotometryStore& store,
                                 const std::atomic<bool>& stop) {
    std::vector<RankingRow> rows;
    const auto broken = [&](text::Bilingual why) {
        RankingRow row;
        row.mark = Mark::Broken;
        row.problem = std::move(why);
        rows.assign(1, std::move(row));
    };
    LampList lamps;
    UtilTable table;
    std::shared_ptr<const design::TypePhotometry> photometry;
    try {
        lamps = ReadLampList(LuminaireFilePath(type.LampFile, databaseFolder));
        table = ReadUtilTable(LuminaireFilePath(type.TableFile, databaseFolder));
        photometry = store.For(databaseFolder, type);
    } catch (const DatabaseError& error) {
        broken({error.what(), error.russianMessage()});
    } catch (const std::exception& error) {
        broken(text::UnexpectedFailure(error.what()));
    }
    if (photometry != nullptr) {
        for (std::size_t lamp = 0; lamp < lamps.size() && !stop; ++lamp) {
            for (std::size_t k = 0; k < LampsPerLuminaireChoices.size(); ++k) {
                rows.push_back(DesignRow(room, type, table, lamps, lamp,
                                         LampsPerLuminaireOffered(k), photometry));
            }
        }
    }
    for (RankingRow& row : rows) {
        row.typePosition = typePosition;
        row.typeName = type.DisplayName;
    }
    return rows;
}

} // namespace zorvel::ranking
