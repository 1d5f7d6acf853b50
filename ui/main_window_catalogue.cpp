// The catalogue read again while the program runs: after its own import, and whenever another
// program (or another window of this one) changed it. The type the user chose stays chosen and
// loaded wherever it moved in the list; a type that is gone leaves nothing loaded behind.

#include "ui/main_window.h"

#include "db/files/catalogue_identity.h"
#include "db/files/database_error.h"
#include "ui/catalogue_watcher.h"
#include "ui/import_runner.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include <optional>
#include <system_error>

namespace zorvel {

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
    const std::filesystem::path folder = std::filesystem::absolute(database_.folder, error);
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
        catalogue = LoadCatalogue(database_.folder);
    } catch (const DatabaseError&) {
        return; // being edited by hand, or broken: the list the user sees still holds
    }
    RelistCatalogue(std::move(catalogue), std::nullopt);
}

void Zorvel::RelistCatalogue(LuminaireCatalogue catalogue, std::optional<TypePosition> newType) {
    std::optional<std::size_t> found;
    if (loadedPosition_ >= 0) {
        found = PositionOfSameType(catalogue_[std::size_t(loadedPosition_)], catalogue);
    }
    const int loaded = found ? static_cast<int>(*found) : -1;
    SetCatalogue(std::move(catalogue));
    if (loaded >= 0) {
        const QSignalBlocker blocker(c_.Luminame);
        c_.Luminame->setCurrentIndex(loaded);
        loadedPosition_ = loaded;
    } else if (loadedPosition_ >= 0) {
        ForgetLoadedType();
    }
    if (newType && newType->index < static_cast<std::size_t>(c_.Luminame->count())) {
        c_.Luminame->setCurrentIndex(static_cast<int>(newType->index)); // its Click loads it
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
