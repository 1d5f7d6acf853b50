#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "db/files/luminaire_files.h"
#include "dbtool/commands.h"
#include "dbtool/message_text.h"
#include "dbtool/table_text.h"
#include "dbtool/terminal_text.h"
#include "text/path_text.h"

#include <stdexcept>

namespace zorvel::dbtool {

namespace {

// The type's name and table file, then its factors as FactorTableText lays them out.
int RunShow(const CommandContext& context) {
    const auto folder = DatabaseFolder(context);
    const LuminaireCatalogue catalogue = LoadCatalogue(folder);
    const auto position = static_cast<std::size_t>(context.arguments.position);
    if (position < 1 || position > catalogue.size()) {
        throw std::runtime_error(Fill(
            catalogue.size() == 1 ? Tr("show: there is no type %1: the catalogue holds %2 type")
                                  : Tr("show: there is no type %1: the catalogue holds %2 types"),
            {std::to_string(position), std::to_string(catalogue.size())}));
    }
    const CatalogueRow& row = catalogue[position - 1];
    const auto tablePath = LuminaireFilePath(row.TableFile, folder);
    const UtilTable table = ReadUtilTable(tablePath);
    context.out << position << ". " << TerminalText(row.DisplayName) << '\n'
                << Fill(Tr("utilization factors from %1"),
                        {TerminalText(text::PathText(tablePath))})
                << '\n'
                << FactorTableText(table.Factors());
    return 0;
}

} // namespace

const Command ShowCommand{
    .name = "show",
    .operand = Operand::Position,
    .takesFolder = true,
    .help = Marked("the utilization factors of type N (from 1): room index\n"
                   "0.6 to 5 by the seven ceiling/walls/floor reflectances"),
    .options = {},
    .run = RunShow,
};

} // namespace zorvel::dbtool
