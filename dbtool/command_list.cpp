#include "calc/number_text.h"
#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "db/files/luminaire_files.h"
#include "dbtool/commands.h"
#include "dbtool/error_text.h"
#include "dbtool/message_text.h"
#include "dbtool/terminal_text.h"

namespace zorvel::dbtool {

namespace {

// One line per type: "3. name | TABLE LAMPS PICTURE | avg/min 1.1 | lamps: A 1350 lm; B 1050 lm".
// A type whose lamp list cannot be read is listed with the reason, and the status is then 1.
int RunList(const CommandContext& context) {
    const auto folder = DatabaseFolder(context);
    const LuminaireCatalogue catalogue = LoadCatalogue(folder);
    int status = 0;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const CatalogueRow& row = catalogue[i];
        std::string line = std::to_string(i + 1) + ". " + TerminalText(row.DisplayName) + " | " +
                           TerminalText(row.TableFile) + " " + TerminalText(row.LampFile) + " " +
                           TerminalText(row.PictureFile) + " | avg/min " +
                           FormatNumberExact(row.AvgToMinRatio) + " | " + Tr("lamps:") + " ";
        try {
            line += LampsText(ReadLampList(LuminaireFilePath(row.LampFile, folder)));
        } catch (const DatabaseError& error) {
            line += Fill(Tr("unreadable (%1)"), {TerminalText(ErrorText(error))});
            status = 1;
        }
        context.out << line << '\n';
    }
    return status;
}

} // namespace

const Command ListCommand{
    .name = "list",
    .operand = Operand::None,
    .takesFolder = true,
    .help = Marked("one line per luminaire type: position, name, files,\n"
                   "average to minimum ratio, lamps with their flux"),
    .options = {},
    .run = RunList,
};

} // namespace zorvel::dbtool
