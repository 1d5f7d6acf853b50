#include "dbtool/picture_check.h"

#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "text/path_text.h"

#include <QImage>
#include <QImageReader>
#include <QString>

#include <set>
#include <system_error>

namespace zorvel::dbtool {

std::vector<DatabaseProblem> UndecodablePictures(const std::filesystem::path& folder) {
    LuminaireCatalogue catalogue;
    try {
        catalogue = LoadCatalogue(folder);
    } catch (const DatabaseError&) {
        return {};
    }
    std::vector<DatabaseProblem> problems;
    std::set<std::filesystem::path> seen; // types may share a picture: report it once
    for (const auto& row : catalogue) {
        std::filesystem::path path;
        try {
            path = LuminaireFilePath(row.PictureFile, folder);
        } catch (const DatabaseError&) {
            continue; // an unsafe name: the database check names it
        }
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error) || !seen.insert(path).second) {
            continue;
        }
        QImageReader reader(QString::fromStdString(text::PathText(path)));
        const QImage picture = reader.read();
        if (picture.isNull()) {
            problems.push_back(DatabaseProblem{
                text::PathText(std::filesystem::path(DatabaseFolderName) / path.filename()), 0,
                "the picture cannot be decoded (" + reader.errorString().toStdString() + ")"});
        }
    }
    return problems;
}

} // namespace zorvel::dbtool
