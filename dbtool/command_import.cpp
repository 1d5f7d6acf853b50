#include "db/bundled_sync.h"
#include "db/catalogue.h"
#include "db/database_copy.h"
#include "db/database_error.h"
#include "db/database_import.h"
#include "dbtool/commands.h"
#include "dbtool/photometry_link.h"
#include "dbtool/polar_picture.h"
#include "dbtool/table_text.h"
#include "dbtool/terminal_text.h"
#include "dbtool/type_draft.h"

#include <stdexcept>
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

} // namespace

// Reads the photometric file and computes everything first, so that a bad file touches no
// folder; then creates the user's database when it is the default one and does not exist yet,
// and adds the type (which writes its files and the new catalogue all or nothing).
int RunImport(const CommandContext& context) {
    const Arguments& arguments = context.arguments;
    const auto data = ReadPhotometry(arguments.photometricFile);
    const std::string fileStem = PathText(arguments.photometricFile.stem());
    const TypeDraft draft = DraftType(data, LuminaireFlux(data), arguments.name, fileStem);
    const QByteArray picture = JpegBytes(DrawPolarPicture(PolarCurvesOf(data)));
    if (picture.isEmpty()) {
        throw std::runtime_error("the picture cannot be encoded as JPEG");
    }

    NewLuminaireType type;
    type.displayName = draft.displayName;
    type.avgToMinRatio = arguments.avgToMinRatio;
    type.lamps = draft.lamps;
    type.factors = ComputeFactors(data, arguments.method);
    type.pictureBytes.assign(picture.constData(), static_cast<std::size_t>(picture.size()));
    type.nameHint = fileStem;

    const auto folder = DatabaseFolder(context);
    std::error_code error;
    if (!arguments.folder && !std::filesystem::exists(folder, error)) {
        const auto bundled = BundledDatabaseFolder(context.environment);
        CopyBundledDatabase(bundled, folder);
        context.out << "created the database " << TerminalText(PathText(folder)) << " from "
                    << TerminalText(PathText(bundled)) << '\n';
    } else if (!arguments.folder || FollowsBundled(folder)) {
        // A package update since the last change reaches the user's database first.
        if (SyncWithBundled(folder, BundledDatabaseFolder(context.environment))) {
            context.out << "brought the bundled types of " << TerminalText(PathText(folder))
                        << " up to date\n";
        }
    }
    const AddedLuminaireType added = AddLuminaireType(folder, type);

    const auto inDbase = [](const std::string& file) {
        return TerminalText(std::string(DatabaseFolderName) + "/" + file);
    };
    context.out << "added type " << added.position + 1 << ": " << TerminalText(type.displayName)
                << "\nfiles: " << inDbase(added.tableFile) << " " << inDbase(added.lampFile) << " "
                << inDbase(added.pictureFile) << " in " << TerminalText(PathText(folder))
                << "\navg/min " << ShortNumber(type.avgToMinRatio)
                << "; lamps: " << LampsText(draft.lamps) << '\n'
                << FactorTableText(type.factors);
    return 0;
}

} // namespace zorvel::dbtool
