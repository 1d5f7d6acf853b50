#include "dbtool/commands.h"
#include "dbtool/message_text.h"
#include "dbtool/ugr_text.h"
#include "photometry/formats/photometric_file.h"
#include "photometry/ugr_table.h"
#include "text/path_text.h"

#include <stdexcept>

namespace zorvel::dbtool {

namespace {

// The UGR table's luminaire spacing over H: catalogues' 0.25 or CIE 190's 1.
double SpacingFrom(std::string_view text) {
    if (text == "0.25") {
        return 0.25;
    }
    if (text == "1") {
        return 1.0;
    }
    throw UsageError(Fill(Tr("--spacing: %1 is neither 0.25 nor 1"), {Quoted(text)}));
}

const Option UgrOptions[] = {
    {"--spacing", "0.25|1", Marked("luminaire spacing over H (default 0.25; CIE 190 uses 1)"),
     [](Arguments& arguments, std::string_view value) {
         arguments.ugrSpacing = SpacingFrom(value);
     }},
    {"--csv", "", Marked("comma-separated: a header line, then one line per room"),
     [](Arguments& arguments, std::string_view) { arguments.csv = true; }},
};

// The UGR table of a photometric file, as text or as comma-separated values.
int RunUgr(const CommandContext& context) {
    const std::filesystem::path& file = context.arguments.photometricFile;
    const auto data = photometry::ReadPhotometricFile(file);
    photometry::UgrTable table;
    try {
        table = photometry::ComputeUgrTable(data, photometry::SummariseDistribution(data),
                                            context.arguments.ugrSpacing);
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(text::PathText(file) + ": " + error.what());
    }
    context.out << (context.arguments.csv ? UgrTableCsv(table) : UgrTableText(table));
    return 0;
}

} // namespace

const Command UgrCommand{
    .name = "ugr",
    .operand = Operand::PhotometricFile,
    .takesFolder = false,
    .help = Marked("the UGR table of FILE as catalogues print it: 19 rooms\n"
                   "(X across, Y along the line of sight, in multiples of the\n"
                   "height H above the eye) by ceiling/walls/floor reflectances,\n"
                   "crosswise and endwise, for the luminaire's flux"),
    .options = UgrOptions,
    .run = RunUgr,
};

} // namespace zorvel::dbtool
