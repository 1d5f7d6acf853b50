#include "db/bundled/bundled_sync.h"

#include "db/bundled/bundled_links.h"
#include "db/change/database_change.h"
#include "db/change/database_import.h"
#include "db/change/file_writing.h"
#include "db/change/temporary_files.h"
#include "db/change/unfinished_changes.h"
#include "db/check/photometric_file_check.h"
#include "db/files/catalogue.h"
#include "db/files/catalogue_rebuild.h"
#include "db/files/database_error.h"
#include "db/files/file_names.h"
#include "text/path_text.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <system_error>
#include <utility>

namespace zorvel {

namespace {

// A symbolic link in the user's Dbase to a file of the bundled Dbase.
struct Link {
    std::string name;        // in the user's Dbase
    std::string bundledName; // in the bundled Dbase
};

// What a sync does; nothing at all when empty.
struct SyncPlan {
    std::vector<RebuiltRow> rows;
    LuminaireCatalogue catalogue; // what `rows` read as
    bool catalogueChanged = false;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> replacements; // by links
    std::vector<Link> newLinks;
    std::vector<std::string> goneLinks; // names in the user's Dbase
    std::string bundledBytes;           // the bundled catalogue, for the record
    bool recordChanged = false;

    bool Empty() const {
        return !catalogueChanged && replacements.empty() && newLinks.empty() && goneLinks.empty() &&
               !recordChanged;
    }
};

bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    const auto sizeA = std::filesystem::file_size(a, error);
    if (error) {
        return false;
    }
    const auto sizeB = std::filesystem::file_size(b, error);
    return !error && sizeA == sizeB && ReadWholeFile(a) == ReadWholeFile(b);
}

std::string WithNumber(const std::string& name, int number) {
    const std::size_t dot = name.rfind('.');
    const std::string suffix = "-" + std::to_string(number);
    return dot == std::string::npos || dot == 0 ? name + suffix
                                                : name.substr(0, dot) + suffix + name.substr(dot);
}

class Planner {
public:
    Planner(const std::filesystem::path& userFolder, const std::filesystem::path& bundledFolder,
            const LuminaireCatalogue& userCatalogue)
        : user_(userFolder), bundled_(bundledFolder), userCatalogue_(userCatalogue),
          bundledDbase_(BundledDbaseOf(bundledFolder)) {
        try {
            bundledCatalogue_ = LoadCatalogue(bundled_);
        } catch (const DatabaseError& error) {
            throw DatabaseError(std::string("the bundled database does not read cleanly: ") +
                                error.what());
        }
        plan_.bundledBytes = ReadWholeFile(bundled_ / CatalogueFileName);
        const std::filesystem::path record = user_ / BundledRecordFileName;
        recordFound_ = EntryExists(record);
        if (recordFound_) {
            const std::string recordBytes = ReadWholeFile(record);
            plan_.recordChanged = recordBytes != plan_.bundledBytes;
            try {
                for (const CatalogueRow& row : ReadCatalogueFile(record)) {
                    lastSynced_.emplace(KeyOf(row), row);
                }
                hasRecord_ = true;
            } catch (const DatabaseError&) {
                // A damaged record tells nothing: every bundled type counts as new.
            }
        } else {
            plan_.recordChanged = true;
        }
        ReadUserDbase();
    }

    SyncPlan Make() {
        std::map<std::string, std::deque<std::size_t>> bundledRows; // by key, in the user's order
        std::vector<bool> isBundled(userCatalogue_.size(), false);
        for (std::size_t i = 0; i < userCatalogue_.size(); ++i) {
            if (const auto key = BundledKeyOf(userCatalogue_[i])) {
                bundledRows[*key].push_back(i);
                isBundled[i] = true;
            }
        }
        for (const CatalogueRow& bundledRow : bundledCatalogue_) {
            const std::string key = KeyOf(bundledRow);
            std::deque<std::size_t>& mine = bundledRows[key];
            if (!mine.empty()) {
                const std::size_t position = mine.front();
                mine.pop_front();
                AddBundledRow(bundledRow, key, position);
            } else if (!hasRecord_ || !lastSynced_.contains(key)) {
                AddBundledRow(bundledRow, key, std::nullopt); // new in the package
            }                                                 // else the user removed it
        }
        for (std::size_t i = 0; i < userCatalogue_.size(); ++i) {
            if (!isBundled[i]) {
                AddRow({i, userCatalogue_[i]});
            }
        }
        plan_.catalogueChanged = plan_.catalogue != userCatalogue_;
        PlanGoneLinks();
        PlanHelp();
        return std::move(plan_);
    }

private:
    // A bundled type is known by the name of its table file in the bundled Dbase.
    std::string KeyOf(const CatalogueRow& bundledRow) const {
        return FoldFileNameCase(BundledName(bundledRow.TableFile));
    }

    std::string BundledName(const std::string& fileName) const {
        return text::PathText(LuminaireFilePath(fileName, bundled_).filename());
    }

    std::filesystem::path BundledPath(const std::string& bundledName) const {
        return bundledDbase_ / Utf8FileName(bundledName);
    }

    void ReadUserDbase() {
        std::error_code error;
        for (std::filesystem::directory_iterator it(user_ / DatabaseFolderName, error), end;
             !error && it != end; it.increment(error)) {
            const std::string name = text::PathText(it->path().filename());
            taken_.insert(FoldFileNameCase(name));
            if (const auto target = BundledLinkTarget(it->path(), bundledDbase_)) {
                links_.push_back({name, *target});
            }
        }
        std::sort(links_.begin(), links_.end(),
                  [](const Link& a, const Link& b) { return a.name < b.name; });
        for (const CatalogueRow& row : userCatalogue_) {
            for (const std::string* name : {&row.TableFile, &row.LampFile, &row.PictureFile}) {
                taken_.insert(FoldFileNameCase(*name));
            }
        }
    }

    // The key of a bundled type of the user's catalogue: its table file links into the
    // bundled Dbase, or it is a copy that the earlier full copy made and becomes links now.
    std::optional<std::string> BundledKeyOf(const CatalogueRow& row) {
        const std::filesystem::path table = LuminaireFilePath(row.TableFile, user_);
        if (const auto target = BundledLinkTarget(table, bundledDbase_)) {
            return FoldFileNameCase(*target);
        }
        const std::string key = FoldFileNameCase(text::PathText(table.filename()));
        const auto bundledRow =
            std::find_if(bundledCatalogue_.begin(), bundledCatalogue_.end(),
                         [&](const CatalogueRow& candidate) { return KeyOf(candidate) == key; });
        if (bundledRow == bundledCatalogue_.end()) {
            return std::nullopt;
        }
        const std::pair<const std::string*, const std::string*> files[] = {
            {&row.TableFile, &bundledRow->TableFile},
            {&row.LampFile, &bundledRow->LampFile},
            {&row.PictureFile, &bundledRow->PictureFile}};
        std::vector<std::pair<std::filesystem::path, std::string>> copies;
        for (const auto& [mine, theirs] : files) {
            const std::filesystem::path file = LuminaireFilePath(*mine, user_);
            const std::string bundledName = BundledName(*theirs);
            std::error_code error;
            if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)) ||
                !SameBytes(file, BundledPath(bundledName))) {
                return std::nullopt;
            }
            copies.emplace_back(file, bundledName);
        }
        for (const auto& copy : copies) {
            const std::filesystem::path& file = copy.first;
            const std::string& bundledName = copy.second;
            const bool planned =
                std::any_of(plan_.replacements.begin(), plan_.replacements.end(),
                            [&](const auto& replacement) { return replacement.first == file; });
            if (!planned) {
                plan_.replacements.emplace_back(file, BundledPath(bundledName));
                links_.push_back({text::PathText(file.filename()), bundledName});
            }
        }
        return key;
    }

    void AddBundledRow(const CatalogueRow& bundledRow, const std::string& key,
                       std::optional<std::size_t> userPosition) {
        CatalogueRow row = bundledRow;
        row.TableFile = LinkFor(BundledName(bundledRow.TableFile));
        row.LampFile = LinkFor(BundledName(bundledRow.LampFile));
        row.PictureFile = LinkFor(BundledName(bundledRow.PictureFile));
        PlanPhotometricLinks(bundledRow, row.TableFile);
        if (!userPosition) {
            AddRow({std::nullopt, row});
            return;
        }
        const CatalogueRow& mine = userCatalogue_[*userPosition];
        const auto last = lastSynced_.find(key);
        if (last != lastSynced_.end()) { // the user's own edits since the last sync stay
            if (mine.DisplayName != last->second.DisplayName) {
                row.DisplayName = mine.DisplayName;
            }
            if (mine.AvgToMinRatio != last->second.AvgToMinRatio) {
                row.AvgToMinRatio = mine.AvgToMinRatio;
            }
        }
        const bool unchanged = row == mine;
        AddRow({unchanged ? userPosition : std::nullopt, row});
    }

    void AddRow(RebuiltRow row) {
        plan_.catalogue.push_back(row.row);
        plan_.rows.push_back(std::move(row));
    }

    // The name in the user's Dbase of a link to `bundledName`: an existing one, the same name
    // when free, else the name numbered.
    std::string LinkFor(const std::string& bundledName) {
        const std::string folded = FoldFileNameCase(bundledName);
        const Link* found = nullptr;
        for (const std::vector<Link>* links : {&links_, &plan_.newLinks}) {
            for (const Link& link : *links) {
                if (link.bundledName == bundledName &&
                    (found == nullptr || FoldFileNameCase(link.name) == folded)) {
                    found = &link;
                }
            }
        }
        if (found != nullptr) {
            return found->name;
        }
        // A copy of the file under its name (the earlier full copy, or a sync cut short while
        // taking it over) becomes the link.
        const std::filesystem::path copy = LuminaireFilePath(bundledName, user_);
        std::error_code error;
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(copy, error)) &&
            SameBytes(copy, BundledPath(bundledName))) {
            plan_.replacements.emplace_back(copy, BundledPath(bundledName));
            links_.push_back({text::PathText(copy.filename()), bundledName});
            return links_.back().name;
        }
        std::string name = bundledName;
        for (int number = 2; taken_.contains(FoldFileNameCase(name)); ++number) {
            name = WithNumber(bundledName, number);
        }
        taken_.insert(FoldFileNameCase(name));
        plan_.newLinks.push_back({name, bundledName});
        return name;
    }

    // The bundled type's kept photometric files, linked under the stem of the user's table link:
    // the type keeps its photometry (the design window reads it). A file of the user's own
    // under that name is left alone.
    void PlanPhotometricLinks(const CatalogueRow& bundledRow, const std::string& userTableFile) {
        for (const std::filesystem::path& file :
             KeptPhotometricFiles(bundled_, bundledRow.TableFile)) {
            const std::string bundledName = text::PathText(file.filename());
            const std::string name =
                FileStem(userTableFile) + bundledName.substr(FileStem(bundledName).size());
            const bool linked = std::any_of(links_.begin(), links_.end(), [&](const Link& link) {
                return link.name == name && link.bundledName == bundledName;
            });
            if (linked || taken_.contains(FoldFileNameCase(name))) {
                continue;
            }
            taken_.insert(FoldFileNameCase(name));
            plan_.newLinks.push_back({name, bundledName});
        }
    }

    // The links to bundled files that only the types now gone used.
    void PlanGoneLinks() {
        for (const Link& link : links_) {
            const bool migrated = std::any_of(
                plan_.replacements.begin(), plan_.replacements.end(), [&](const auto& replacement) {
                    return text::PathText(replacement.first.filename()) == link.name;
                });
            if (!migrated && CatalogueUses(userCatalogue_, link.name) &&
                !CatalogueUses(plan_.catalogue, link.name)) {
                plan_.goneLinks.push_back(link.name);
            }
        }
    }

    void PlanHelp() {
        const std::filesystem::path bundledHelp = bundled_ / HelpFileName;
        std::error_code error;
        if (!std::filesystem::is_regular_file(bundledHelp, error)) {
            return;
        }
        const std::filesystem::path help = user_ / HelpFileName;
        const auto status = std::filesystem::symlink_status(help, error);
        // The earlier full copy only ever copied the help: its copy may go, changed or not.
        const bool copied = std::filesystem::is_regular_file(status) &&
                            (!recordFound_ || SameBytes(help, bundledHelp));
        const bool replace = !std::filesystem::exists(status) || IsDanglingLink(help) || copied;
        if (replace) {
            plan_.replacements.emplace_back(help, std::filesystem::canonical(bundledHelp));
        }
    }

    std::filesystem::path user_;
    std::filesystem::path bundled_;
    const LuminaireCatalogue& userCatalogue_;
    std::filesystem::path bundledDbase_;
    LuminaireCatalogue bundledCatalogue_;
    std::map<std::string, CatalogueRow> lastSynced_; // the record's types by key
    bool hasRecord_ = false;                         // a record that reads
    bool recordFound_ = false;                       // any record: none means an earlier full copy
    std::vector<Link> links_;     // in the user's Dbase, and the copies about to become links
    std::set<std::string> taken_; // names in the user's Dbase or catalogue, letter case folded
    SyncPlan plan_;
};

SyncPlan PlanSync(const std::filesystem::path& userFolder,
                  const std::filesystem::path& bundledFolder, const LuminaireCatalogue& catalogue) {
    return Planner(userFolder, bundledFolder, catalogue).Make();
}

void WriteRecord(const std::filesystem::path& userFolder, const std::string& bytes) {
    const std::filesystem::path record = userFolder / BundledRecordFileName;
    const std::filesystem::path temporary = TemporaryFileName(record);
    try {
        WriteNewFile(temporary, bytes);
        RenameFile(temporary, record);
        SyncFolder(userFolder);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

bool Sync(const std::filesystem::path& userFolder, const std::filesystem::path& bundledFolder,
          std::chrono::milliseconds lockWait, std::vector<text::Bilingual>* notices) {
    std::error_code error;
    if (std::filesystem::equivalent(userFolder, bundledFolder, error)) {
        return false; // the bundled database itself
    }
    LuminaireCatalogue catalogue;
    try {
        catalogue = LoadCatalogue(userFolder);
    } catch (const DatabaseError& problem) {
        throw DatabaseError(std::string("the database does not read cleanly (") + problem.what() +
                            "); run \"zorvel-db check\" and repair it first");
    }
    // A look without the lock first: most starts find nothing to do. What changes cut short
    // left is cleared on the way, as every change does.
    const bool leftovers = !UnfinishedChanges(userFolder, catalogue).empty();
    if (!leftovers && PlanSync(userFolder, bundledFolder, catalogue).Empty()) {
        return false;
    }
    DatabaseChange change(userFolder, lockWait);
    if (notices != nullptr) {
        notices->insert(notices->end(), change.notices().begin(), change.notices().end());
    }
    SyncPlan plan = PlanSync(userFolder, bundledFolder, change.catalogue());
    if (plan.Empty()) {
        return leftovers;
    }
    // Copies become links first: either way the files read the same.
    for (const auto& [file, target] : plan.replacements) {
        change.ReplaceWithLink(file, target);
    }
    std::vector<std::string> planned;
    for (const Link& link : plan.newLinks) {
        planned.push_back(link.name);
    }
    planned.insert(planned.end(), plan.goneLinks.begin(), plan.goneLinks.end());
    if (!planned.empty()) {
        change.PlanFiles(planned);
    }
    const std::filesystem::path bundledDbase = BundledDbaseOf(bundledFolder);
    for (const Link& link : plan.newLinks) {
        change.CreateLink(link.name, bundledDbase / Utf8FileName(link.bundledName));
    }
    const bool commits = plan.catalogueChanged || !planned.empty();
    if (commits) {
        const std::string bytes =
            plan.catalogueChanged
                ? RebuiltCatalogue(change.catalogueFile(), change.catalogueBytes(), plan.rows)
                : change.catalogueBytes();
        change.Commit(bytes, plan.catalogue,
                      {"the catalogue's layout does not allow bringing its bundled types up to "
                       "date safely; run \"zorvel-db check\"",
                       "каталог устроен так, что поставляемые типы нельзя надёжно обновить"});
    }
    // The record last: should the sync stop before it, the next one finds the catalogue up to
    // date already and only writes the record.
    try {
        WriteRecord(userFolder, plan.bundledBytes);
    } catch (const std::exception&) {
        if (!commits && plan.replacements.empty()) {
            throw;
        }
    }
    return true;
}

} // namespace

bool SyncWithBundled(const std::filesystem::path& userFolder,
                     const std::filesystem::path& bundledFolder, std::chrono::milliseconds lockWait,
                     std::vector<text::Bilingual>* notices) {
    try {
        return Sync(userFolder, bundledFolder, lockWait, notices);
    } catch (const DatabaseError&) {
        throw;
    } catch (const std::exception& error) {
        throw DatabaseError(error.what());
    }
}

bool FollowsBundled(const std::filesystem::path& folder) {
    return EntryExists(folder / BundledRecordFileName);
}

bool FollowBundled(const Database& database, std::vector<text::Bilingual>* notices) {
    return FollowsBundled(database.folder) &&
           SyncWithBundled(database.folder, database.bundledFolder, database.lockWait, notices);
}

} // namespace zorvel
