#include "calc/number_text.h"
#include "db/bundled/bundled_sync.h"
#include "db/bundled/database_location.h"
#include "db/database.h"
#include "db/files/catalogue.h"
#include "dbtool/change_report.h"
#include "dbtool/commands.h"
#include "dbtool/error_text.h"
#include "dbtool/message_text.h"
#include "dbtool/table_text.h"
#include "dbtool/terminal_text.h"
#include "importer/import_error.h"
#include "importer/import_into_database.h"
#include "importer/luminaire_import.h"
#include "pictures/polar_picture.h"
#include "text/path_text.h"
#include "text/utf8.h"

#include <algorithm>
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
    throw UsageError(Fill(Tr("--method: %1 is neither fluxcode nor lm57"), {Quoted(text)}));
}

const Option ImportOptions[] = {
    {"--name", "TEXT",
     Marked("the name shown in the program (default: the file's\nmanufacturer and catalogue "
            "number)"),
     [](Arguments& arguments, std::string_view value) {
         if (value.empty()) {
             throw UsageError(Tr("--name: the name is empty"));
         }
         arguments.name = std::string(value);
     }},
    {"--lamp", "TEXT", Marked("the name of the new type's lamps (default: the\nfile's lamp types)"),
     [](Arguments& arguments, std::string_view value) {
         if (value.empty()) {
             throw UsageError(Tr("--lamp: the name is empty"));
         }
         arguments.lampName = std::string(value);
     }},
    {"--ratio", "Z", Marked("average to minimum illuminance, 1 to 10 (default 1.15)"),
     [](Arguments& arguments, std::string_view value) {
         arguments.avgToMinRatio =
             NumberOption("--ratio", value, MinAvgToMinRatio, MaxAvgToMinRatio);
     }},
    {"--method", "fluxcode|lm57",
     Marked("direct ratios by the flux code (default) or by the\nzonal-cavity method"),
     [](Arguments& arguments, std::string_view value) { arguments.method = MethodFrom(value); }},
    {"--again", "", Marked("import a file although a type keeps the same file\nalready"),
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
        context.out << Fill(Tr("created the database %1 from %2"),
                            {TerminalText(text::PathText(database.folder)),
                             TerminalText(text::PathText(database.bundledFolder))})
                    << '\n';
    } else if (done.bundledUpdated) {
        context.out << Fill(Tr("brought the bundled types of %1 up to date"),
                            {TerminalText(text::PathText(database.folder))})
                    << '\n';
    }
}

void PrintAdded(const CommandContext& context, const std::filesystem::path& folder,
                const std::filesystem::path& file, const importer::ImportedType& added) {
    const auto inDbase = [](const std::string& name) {
        return name.empty() ? std::string()
                            : " " + TerminalText(std::string(DatabaseFolderName) + "/" + name);
    };
    context.out << Fill(Tr("added type %1: %2"),
                        {std::to_string(added.position.Number()), TerminalText(added.displayName)})
                << '\n'
                << Fill(Tr("from %1"), {TerminalText(text::PathText(file))}) << '\n'
                << Fill(Tr("files:%1 in %2"),
                        {inDbase(added.tableFile) + inDbase(added.lampFile) +
                             inDbase(added.pictureFile) + inDbase(added.photometricFile),
                         TerminalText(text::PathText(folder))})
                << "\navg/min " << FormatNumberExact(context.arguments.avgToMinRatio) << "; "
                << Tr("lamps:") << ' ' << LampsText(added.lamps) << '\n'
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
    const std::string russian =
        error.russianReason().empty()
            ? std::string()
            : error.russianReason() + "; " +
                  Tr("to add it all the same, import it again with --again");
    return importer::ImportError(error.file(), error.line(), {english, russian}, english);
}

// "FILE: line 6: reason" for a refused file, whatever step refused it.
std::string RefusalText(const std::filesystem::path& file, const importer::ImportError& error) {
    const std::string fileText = text::PathText(file);
    if (error.file() == fileText) {
        return ErrorText(error); // the photometric file's own line and reason
    }
    return fileText + ": " + ErrorText(error);
}

// Each file is imported on its own, all or nothing: every file is read first, so that a bad
// file touches no folder; the user's database is made from the bundled one when it holds none,
// or brought up to date when it follows it (see ImportIntoDatabase). A single file's refusal is
// the command's error. With several files, a refused one does not stop the others, and a
// summary follows: the added types, then the refused files with line and reason. Any refused
// file makes the exit status 1; a database that could not be readied ends the command.
int RunImport(const CommandContext& context) {
    const auto& files = context.arguments.photometricFiles;
    const Database database{DatabaseToChange(context, ChangeTarget::MayBeCreated),
                            BundledDatabaseFolder(context.environment)};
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
            added.push_back(text::PathText(file.photometricFile) + ": " +
                            Fill(Tr("type %1 %2"), {std::to_string(file.added->position.Number()),
                                                    file.added->displayName}));
        } else if (single || file.cause == importer::RefusalCause::Database) {
            throw AdvisedRefusal(file);
        } else {
            refused.push_back(RefusalText(file.photometricFile, AdvisedRefusal(file)));
            context.out << Tr("refused") << ' ' << TerminalText(refused.back()) << '\n';
        }
        if (!single) {
            context.out << '\n';
        }
    }
    if (single) {
        return 0;
    }
    context.out << Fill(Tr("%1 added, %2 refused"),
                        {std::to_string(added.size()), std::to_string(refused.size())})
                << '\n';
    // The two words padded alike, so that the files line up.
    const std::string addedWord = Tr("added");
    const std::string refusedWord = Tr("refused");
    const std::size_t width =
        std::max(text::Utf8Length(addedWord), text::Utf8Length(refusedWord)) + 1;
    const auto padded = [width](const std::string& word) {
        return word + std::string(width - text::Utf8Length(word), ' ');
    };
    for (const std::string& line : added) {
        context.out << padded(addedWord) << TerminalText(line) << '\n';
    }
    for (const std::string& line : refused) {
        context.out << padded(refusedWord) << TerminalText(line) << '\n';
    }
    return refused.empty() ? 0 : 1;
}

} // namespace

const Command ImportCommand{
    .name = "import",
    .operand = Operand::PhotometricFiles,
    .takesFolder = true,
    .help = Marked("add the luminaire of each FILE (.ldt or .ies) as a new\ntype, each all or "
                   "nothing; the file is kept in Dbase"),
    .options = ImportOptions,
    .run = RunImport,
};

} // namespace zorvel::dbtool
