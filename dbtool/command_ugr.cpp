#include "dbtool/commands.h"
#include "dbtool/ugr_text.h"
#include "photometry/photometric_file.h"
#include "photometry/ugr_table.h"
#include "text/path_text.h"

#include <stdexcept>

namespace zorvel::dbtool {

// The UGR table of a photometric file, as text or as comma-separated values.
int RunUgr(const CommandContext& context) {
    const std::filesystem::path& file = context.arguments.photometricFile;
    const auto data = photometry::ReadPhotometricFile(file);
    photometry::UgrTable table;
    try {
        table = photometry::ComputeUgrTable(data, context.arguments.ugrSpacing);
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(text::PathText(file) + ": " + error.what());
    }
    context.out << (context.arguments.csv ? UgrTableCsv(table) : UgrTableText(table));
    return 0;
}

} // namespace zorvel::dbtool
