// LoadLuminaire, the window side: read everything into temporaries, then replace together.

#include "ui/main_window.h"

#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "db/files/luminaire_files.h"
#include "ui/database_message.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>

namespace zorvel {

namespace {

struct LuminaireFiles {
    LampList lamps;
    UtilTable table;
    QPixmap picture; // null when the picture is missing or unreadable
};

QString NativePath(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

// The picture alone may fail: the type loads with an empty image.
QPixmap ReadPicture(const std::string& fileName, const std::filesystem::path& folder) {
    try {
        return QPixmap(NativePath(LuminaireFilePath(fileName, folder)));
    } catch (const DatabaseError&) { // a name that could leave the folder
        return {};
    }
}

// Throws DatabaseError when the lamp list or the table is unusable; a lamp list read is never
// empty.
LuminaireFiles ReadLuminaireFiles(const CatalogueRow& row, const std::filesystem::path& folder) {
    LuminaireFiles files;
    files.lamps = ReadLampList(LuminaireFilePath(row.LampFile, folder));
    files.table = ReadUtilTable(LuminaireFilePath(row.TableFile, folder));
    files.picture = ReadPicture(row.PictureFile, folder);
    return files;
}

} // namespace

void Zorvel::LoadLuminaire(int row) {
    if (row < 1 || std::size_t(row) > catalogue_.size()) {
        return;
    }
    LuminaireFiles files;
    const CatalogueRow& entry = catalogue_[std::size_t(row - 1)];
    if (!ReadOrReportBrokenDatabase(this,
                                    [&] { files = ReadLuminaireFiles(entry, database_.folder); })) {
        // The type shown must be the type loaded: go back without loading again.
        const QSignalBlocker blocker(c_.Luminame);
        c_.Luminame->setCurrentIndex(loadedPosition_);
        return;
    }

    lampList_ = std::move(files.lamps);
    utilTable_ = files.table;
    c_.Lampname->clear();
    for (const Lamp& lamp : lampList_) {
        c_.Lampname->addItem(QString::fromStdString(lamp.LampName));
    }
    if (files.picture.isNull()) {
        c_.Luminaire->clear();
    } else {
        c_.Luminaire->setPixmap(files.picture);
    }
    c_.Lampname->setCurrentIndex(0);
    loadedPosition_ = row - 1;
}

} // namespace zorvel
