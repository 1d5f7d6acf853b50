#include "db/bundled_sync.h"
#include "db/catalogue.h"
#include "db/database_copy.h"
#include "db/database_import.h"
#include "dbtool/commands.h"
#include "dbtool/table_text.h"
#include "dbtool/terminal_text.h"
#include "importer/luminaire_import.h"
#include "importer/polar_picture.h"
#include "text/path_text.h"

#include <system_error>

namespace zorvel::dbtool {

namespace {

std::string LampsText(const LampList& lamps) {
    std::string text;
    for (const auto& lamp : lamps) {
        text += (text.empty() ? "" : "; ") + TerminalText(lamp.LampName) + " " +
                ShortNumber(lamp.LampFlux) + " lm";
    }
    return text;
}

photometry::DirectRatioMethod MethodFrom(std::string_view text) {
    if (text == "fluxcode") {
        return photometry::DirectRatioMethod::FluxCode;
    }
    if (text == "lm57") {
        return photometry::DirectRatioMethod::Lm57;
    }
    throw UsageError("--method: " + Quoted(text) + " is neither fluxcode nor lm57");
}

const Option ImportOptions[] = {
    {"--name", "TEXT",
     "the name shown in the program (default: the file's\nluminaire name and number)",
     [](Arguments& arguments, std::string_view value) {
         if (value.empty()) {
             throw UsageError("--name: the name is empty");
         }
         arguments.name = std::string(value);
     }},
    {"--ratio", "Z", "average to minimum illuminance, 1 to 10 (default 1.15)",
     [](Arguments& arguments, std::string_view value) {
         arguments.avgToMinRatio =
             NumberOption("--ratio", value, MinAvgToMinRatio, MaxAvgToMinRatio);
     }},
    {"--method", "fluxcode|lm57",
     "direct ratios by the flux code (default) or by the\nzonal-cavity method",
     [](Arguments& arguments, std::string_view value) { arguments.method = MethodFrom(value); }},
};

// The type is computed first, so that a bad file touches no folder; then the user's database
// is created from the bundled one when it is the default one and does not exist yet, and the
// type is added (all or nothing).
int RunImport(const CommandContext& context) {
    const Arguments& arguments = context.arguments;
    const importer::ImportRequest request{arguments.photometricFile, arguments.name,
                                          arguments.avgToMinRatio, arguments.method};
    const NewLuminaireType type =
        importer::PrepareLuminaireType(request, importer::PolarPictureJpeg);

    const auto folder = DatabaseFolder(context);
    std::error_code error;
    if (!arguments.folder && !std::filesystem::exists(folder, error)) {
        const auto bundled = BundledDatabaseFolder(context.environment);
        CopyBundledDatabase(bundled, folder);
        context.out << "created the database " << TerminalText(text::PathText(folder)) << " from "
                    << TerminalText(text::PathText(bundled)) << '\n';
    } else if (!arguments.folder || FollowsBundled(folder)) {
        // A package update since the last change reaches the user's database first.
        if (SyncWithBundled(folder, BundledDatabaseFolder(context.environment))) {
            context.out << "brought the bundled types of " << TerminalText(text::PathText(folder))
                        << " up to date\n";
        }
    }
    const importer::ImportedType added = importer::AddPreparedType(folder, type);

    const auto inDbase = [](const std::string& file) {
        return TerminalText(std::string(DatabaseFolderName) + "/" + file);
    };
    context.out << "added type " << added.number << ": " << TerminalText(added.displayName)
                << "\nfiles: " << inDbase(added.tableFile) << " " << inDbase(added.lampFile) << " "
                << inDbase(added.pictureFile) << " in " << TerminalText(text::PathText(folder))
                << "\navg/min " << ShortNumber(type.avgToMinRatio)
                << "; lamps: " << LampsText(added.lamps) << '\n'
                << FactorTableText(added.factors);
    return 0;
}

} // namespace

const Command ImportCommand{
    .name = "import",
    .operand = Operand::PhotometricFile,
    .takesFolder = true,
    .help = "add the luminaire of FILE (.ldt or .ies) as a new type",
    .options = ImportOptions,
    .run = RunImport,
};

} // namespace zorvel::dbtool
