#pragma once

// Tells the main window when the catalogue of its database changed on disk: an import, a
// removal or a renaming by the command-line tool or by another window of the program, or the
// following of a package update. A change writes a new catalogue and renames it over the old
// one, which the folder's watch sees; the contents are compared, since the lock and the journal
// of a change come and go in the same folder.

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <filesystem>

namespace zorvel {

class CatalogueWatcher : public QObject {
    Q_OBJECT
public:
    explicit CatalogueWatcher(QObject* parent = nullptr);

    // Watches the catalogue in `folder`, its present contents taken as seen.
    void Watch(const std::filesystem::path& folder);

signals:
    // The catalogue's contents differ from those last seen; reported once things are quiet.
    void catalogueChanged();

private:
    void CompareWithSeen();

    QFileSystemWatcher watch_;
    QTimer quiet_; // waits for the rest of a change before reading the catalogue
    QString folder_;
    QByteArray seen_;
};

} // namespace zorvel
