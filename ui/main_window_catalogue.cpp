// The catalogue read again while the program runs: after its own import, and whenever another
// program (or another window of this one) changed it. The type the user chose stays chosen and
// loaded wherever it moved in the list; a type that is gone leaves nothing loaded behind.

#include "ui/main_window.h"

#include "db/database_error.h"
#include "db/file_names.h"
#include "ui/catalogue_watcher.h"
#include "ui/import_runner.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <system_error>

namespace zorvel {

namespace {

bool SameFiles(const CatalogueRow& a, const CatalogueRow& b) {
    return FoldFileNameCase(a.TableFile) == FoldFileNameCase(b.TableFile) &&
           FoldFileNameCase(a.LampFile) == FoldFileNameCase(b.LampFile) &&
           FoldFileNameCase(a.PictureFile) == FoldFileNameCase(b.PictureFile);
}

// Where `row` stands in `catalogue`: the same entry, else the entry with the same files (the
// type renamed); -1 when it is gone.
int PositionOf(const CatalogueRow& row, const LuminaireCatalogue& catalogue) {
    auto found = std::find(catalogue.begin(), catalogue.end(), row);
    if (found == catalogue.end()) {
        found = std::find_if(catalogue.begin(), catalogue.end(),
                             [&](const CatalogueRow& other) { return SameFiles(row, other); });
    }
    return found == catalogue.end() ? -1 : static_cast<int>(found - catalogue.begin());
}

} // namespace

void Zorvel::SetUpCatalogueWatch() {
    catalogueWatcher_ = new CatalogueWatcher(this);
    connect(catalogueWatcher_, &CatalogueWatcher::catalogueChanged, this,
            &Zorvel::OnCatalogueChangedOnDisk);
}

void Zorvel::WatchWorkingCatalogue() {
    if (catalogueWatcher_ == nullptr) {
        return; // still being built
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (!error) {
        catalogueWatcher_->Watch(folder);
    }
}

void Zorvel::OnCatalogueChangedOnDisk() {
    if (importRunner_->busy()) {
        return; // the import's end lists the catalogue anyway
    }
    LuminaireCatalogue catalogue;
    try {
        catalogue = LoadCatalogue();
    } catch (const DatabaseError&) {
        return; // being edited by hand, or broken: the list the user sees still holds
    }
    RelistCatalogue(std::move(catalogue), 0);
}

void Zorvel::RelistCatalogue(LuminaireCatalogue catalogue, int newTypeNumber) {
    const int loaded =
        loadedPosition_ >= 0 ? PositionOf(catalogue_[std::size_t(loadedPosition_)], catalogue) : -1;
    SetCatalogue(std::move(catalogue));
    if (loaded >= 0) {
        const QSignalBlocker blocker(c_.Luminame);
        c_.Luminame->setCurrentIndex(loaded);
        loadedPosition_ = loaded;
    } else if (loadedPosition_ >= 0) {
        ForgetLoadedType();
    }
    if (newTypeNumber >= 1 && newTypeNumber <= c_.Luminame->count()) {
        c_.Luminame->setCurrentIndex(newTypeNumber - 1); // its Click loads the type
    }
}

// Back to the state before the first choice of a type: no lamps, no table, no picture.
void Zorvel::ForgetLoadedType() {
    lampList_.clear();
    utilTable_.reset();
    {
        const QSignalBlocker blocker(c_.Lampname);
        c_.Lampname->clear();
    }
    c_.Luminaire->clear();
    loadedPosition_ = -1;
}

} // namespace zorvel
