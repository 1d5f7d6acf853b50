#include "dbtool/commands.h"
#include "dbtool/message_text.h"
#include "dbtool/table_text.h"
#include "photometry/cu_table.h"
#include "photometry/formats/photometric_file.h"

namespace zorvel::dbtool {

namespace {

CuTableView ViewOf(const photometry::CuTable& table, double floorReflectance) {
    CuTableView view;
    view.floorReflectance = floorReflectance;
    for (const auto& column : photometry::CuColumns) {
        view.columns.emplace_back(column.ceilingPercent, column.wallPercent);
    }
    for (const auto& row : table) {
        view.rows.emplace_back(row.begin(), row.end());
    }
    return view;
}

const Option CuOptions[] = {
    {"--floor", "R", Marked("effective floor cavity reflectance, 0 to 0.9 (default 0.2)"),
     [](Arguments& arguments, std::string_view value) {
         arguments.floorReflectance =
             NumberOption("--floor", value, MinFloorReflectance, MaxFloorReflectance);
     }},
    {"--csv", "", Marked("comma-separated: a header line, then one line per ratio"),
     [](Arguments& arguments, std::string_view) { arguments.csv = true; }},
};

// The zonal-cavity table of a photometric file, as text or as comma-separated values.
int RunCu(const CommandContext& context) {
    const double floor = context.arguments.floorReflectance;
    const auto data = photometry::ReadPhotometricFile(context.arguments.photometricFile);
    const CuTableView table =
        ViewOf(photometry::ComputeCuTable(photometry::SummariseDistribution(data), floor), floor);
    context.out << (context.arguments.csv ? CuTableCsv(table) : CuTableText(table));
    return 0;
}

} // namespace

const Command CuCommand{
    .name = "cu",
    .operand = Operand::PhotometricFile,
    .takesFolder = false,
    .help = Marked("coefficients of utilization of FILE in percent, room\n"
                   "cavity ratio 0 to 10 by 18 ceiling/wall reflectances"),
    .options = CuOptions,
    .run = RunCu,
};

} // namespace zorvel::dbtool
