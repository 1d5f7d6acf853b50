#include "calc/number_text.h"
#include "db/bundled_sync.h"
#include "db/catalogue.h"
#include "db/database_copy.h"
#include "db/database_import.h"
#include "dbtool/commands.h"
#include "dbtool/table_text.h"
#include "dbtool/terminal_text.h"
#include "importer/import_error.h"
#include "importer/luminaire_import.h"
#include "pictures/polar_picture.h"
#include "text/path_text.h"

#include <system_error>
#include <vector>

namespace zorvel::dbtool {

namespace {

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
     "the name shown in the program (default: the file's\nmanufacturer and catalogue number)",
     [](Arguments& arguments, std::string_view value) {
         if (value.empty()) {
             throw UsageError("--name: the name is empty");
         }
         arguments.name = std::string(value);
     }},
    {"--lamp", "TEXT", "the name of the new type's lamps (default: the\nfile's lamp types)",
     [](Arguments& arguments, std::string_view value) {
         if (value.empty()) {
             throw UsageError("--lamp: the name is empty");
         }
         arguments.lampName = std::string(value);
     }},
    {"--ratio", "Z", "average to minimum illuminance, 1 to 10 (default 1.15)",
     [](Arguments& arguments, std::string_view value) {
         arguments.avgToMinRatio =
             NumberOption("--ratio", value, MinAvgToMinRatio, MaxAvgToMinRatio);
     }},
    {"--method", "fluxcode|lm57",
     "direct ratios by the flux code (default) or by the\nzonal-cavity method",
     [](Arguments& arguments, std::string_view value) { arguments.method = MethodFrom(value); }},
    {"--again", "", "import a file although a type keeps the same file\nalready",
     [](Arguments& arguments, std::string_view) { arguments.again = true; }},
};

// One file's import, all or nothing: the type is computed first, so that a bad file touches
// no folder; then the user's database is created from the bundled one when it is the default
// one and does not exist yet, and the type is added.
importer::ImportedType ImportOne(const CommandContext& context, const std::filesystem::path& file) {
    const Arguments& arguments = context.arguments;
    importer::ImportRequest request;
    request.photometricFile = file;
    request.name = arguments.name;
    request.lampName = arguments.lampName;
    request.avgToMinRatio = arguments.avgToMinRatio;
    request.method = arguments.method;
    request.again = arguments.again;
    const NewLuminaireType type =
        importer::PrepareLuminaireType(request, pictures::PolarPictureJpeg);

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

    const auto inDbase = [](const std::string& name) {
        return name.empty() ? std::string()
                            : " " + TerminalText(std::string(DatabaseFolderName) + "/" + name);
    };
    context.out << "added type " << added.number << ": " << TerminalText(added.displayName)
                << "\nfrom " << TerminalText(text::PathText(file))
                << "\nfiles:" << inDbase(added.tableFile) << inDbase(added.lampFile)
                << inDbase(added.pictureFile) << inDbase(added.photometricFile) << " in "
                << TerminalText(text::PathText(folder)) << "\navg/min "
                << FormatNumberExact(type.avgToMinRatio) << "; lamps: " << LampsText(added.lamps)
                << '\n'
                << FactorTableText(added.factors);
    return added;
}

// "FILE: line 6: reason" for a refused file, whatever step refused it.
std::string RefusalText(const std::filesystem::path& file, const importer::ImportError& error) {
    const std::string fileText = text::PathText(file);
    if (error.file() == fileText) {
        return error.what(); // the photometric file's own line and reason
    }
    return fileText + ": " + error.what();
}

// Each file is imported on its own, all or nothing; a refused one does not stop the others.
// With several files, a summary follows: the added types, then the refused files with line
// and reason. Any refused file makes the exit status 1.
int RunImport(const CommandContext& context) {
    const auto& files = context.arguments.photometricFiles;
    if (files.size() == 1) {
        ImportOne(context, files.front()); // a refusal is the command's error
        return 0;
    }
    std::vector<std::string> added;
    std::vector<std::string> refused;
    for (const auto& file : files) {
        try {
            const importer::ImportedType type = ImportOne(context, file);
            added.push_back(text::PathText(file) + ": type " + std::to_string(type.number) + " " +
                            type.displayName);
        } catch (const importer::ImportError& error) {
            refused.push_back(RefusalText(file, error));
            context.out << "refused " << TerminalText(refused.back()) << '\n';
        }
        context.out << '\n';
    }
    context.out << added.size() << " added, " << refused.size() << " refused\n";
    for (const std::string& line : added) {
        context.out << "added   " << TerminalText(line) << '\n';
    }
    for (const std::string& line : refused) {
        context.out << "refused " << TerminalText(line) << '\n';
    }
    return refused.empty() ? 0 : 1;
}

} // namespace

const Command ImportCommand{
    .name = "import",
    .operand = Operand::PhotometricFiles,
    .takesFolder = true,
    .help = "add the luminaire of each FILE (.ldt or .ies) as a new\ntype, each all or nothing; "
            "the file is kept in Dbase",
    .options = ImportOptions,
    .run = RunImport,
};

} // namespace zorvel::dbtool
