#include "calc/number_text.h"
#include "db/bundled/bundled_sync.h"
#include "db/bundled/database_location.h"
#include "db/database.h"
#include "db/files/catalogue.h"
#include "dbtool/change_report.h"
#include "dbtool/commands.h"
#include "dbtool/table_text.h"
#include "dbtool/terminal_text.h"
#include "importer/import_error.h"
#include "importer/import_into_database.h"
#include "importer/luminaire_import.h"
#include "pictures/polar_picture.h"
#include "text/path_text.h"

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

importer::ImportRequest RequestFor(const Arguments& arguments, const std::filesystem::path& file) {
    importer::ImportRequest request;
    request.photometricFile = file;
    request.name = arguments.name;
    request.lampName = arguments.lampName;
    request.avgToMinRatio = arguments.avgToMinRatio;
    request.method = arguments.method;
    request.again = arguments.again;
    return request;
}

// What was done to the database before the first type went in.
void PrintDatabaseReady(const CommandContext& context, const Database& database,
                        const importer::DatabaseImport& done) {
    PrintNotices(context, done.notices);
    if (done.databaseCreated) {
        context.out << "created the database " << TerminalText(text::PathText(database.folder))
                    << " from " << TerminalText(text::PathText(database.bundledFolder)) << '\n';
    } else if (done.bundledUpdated) {
        context.out << "brought the bundled types of "
                    << TerminalText(text::PathText(database.folder)) << " up to date\n";
    }
}

void PrintAdded(const CommandContext& context, const std::filesystem::path& folder,
                const std::filesystem::path& file, const importer::ImportedType& added) {
    const auto inDbase = [](const std::string& name) {
        return name.empty() ? std::string()
                            : " " + TerminalText(std::string(DatabaseFolderName) + "/" + name);
    };
    context.out << "added type " << added.number << ": " << TerminalText(added.displayName)
                << "\nfrom " << TerminalText(text::PathText(file))
                << "\nfiles:" << inDbase(added.tableFile) << inDbase(added.lampFile)
                << inDbase(added.pictureFile) << inDbase(added.photometricFile) << " in "
                << TerminalText(text::PathText(folder)) << "\navg/min "
                << FormatNumberExact(context.arguments.avgToMinRatio)
                << "; lamps: " << LampsText(added.lamps) << '\n'
                << FactorTableText(added.factors);
}

// The refusal as the command line words it: a file refused because a type keeps it already
// says how to import it all the same.
importer::ImportError AdvisedRefusal(const importer::FileImport& file) {
    const importer::ImportError& error = *file.refusal;
    if (file.cause != importer::RefusalCause::SamePhotometry) {
        return error;
    }
    const std::string english =
        std::string(error.what()) + "; to add it all the same, import it again with --again";
    return importer::ImportError(error.file(), error.line(), {english, error.russianReason()},
                                 english);
}

// "FILE: line 6: reason" for a refused file, whatever step refused it.
std::string RefusalText(const std::filesystem::path& file, const importer::ImportError& error) {
    const std::string fileText = text::PathText(file);
    if (error.file() == fileText) {
        return error.what(); // the photometric file's own line and reason
    }
    return fileText + ": " + error.what();
}

// Each file is imported on its own, all or nothing: every file is read first, so that a bad
// file touches no folder; the user's database is made from the bundled one when it holds none,
// or brought up to date when it follows it (see ImportIntoDatabase). A single file's refusal is
// the command's error. With several files, a refused one does not stop the others, and a
// summary follows: the added types, then the refused files with line and reason. Any refused
// file makes the exit status 1; a database that could not be readied ends the command.
int RunImport(const CommandContext& context) {
    const auto& files = context.arguments.photometricFiles;
    const Database database{DatabaseFolder(context), BundledDatabaseFolder(context.environment)};
    std::vector<importer::ImportRequest> requests;
    for (const auto& file : files) {
        requests.push_back(RequestFor(context.arguments, file));
    }
    const importer::DatabaseImport done =
        importer::ImportIntoDatabase(database, requests, pictures::PolarPictureJpeg);

    const bool single = files.size() == 1;
    bool readySaid = false;
    std::vector<std::string> added;
    std::vector<std::string> refused;
    for (const importer::FileImport& file : done.files) {
        if (file.read && !readySaid) {
            PrintDatabaseReady(context, database, done);
            readySaid = true;
        }
        if (file.added) {
            PrintAdded(context, database.folder, file.photometricFile, *file.added);
            added.push_back(text::PathText(file.photometricFile) + ": type " +
                            std::to_string(file.added->number) + " " + file.added->displayName);
        } else if (single || file.cause == importer::RefusalCause::Database) {
            throw AdvisedRefusal(file);
        } else {
            refused.push_back(RefusalText(file.photometricFile, AdvisedRefusal(file)));
            context.out << "refused " << TerminalText(refused.back()) << '\n';
        }
        if (!single) {
            context.out << '\n';
        }
    }
    if (single) {
        return 0;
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
