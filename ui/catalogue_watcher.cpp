#include "ui/catalogue_watcher.h"

#include "db/files/catalogue.h"

#include <QFile>

namespace zorvel {

namespace {

// A change takes a few milliseconds; a changed catalogue is read after this much calm.
constexpr int QuietMilliseconds = 150;

QByteArray CatalogueBytes(const QString& folder) {
    QFile file(folder + QLatin1Char('/') + QString::fromLatin1(CatalogueFileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

CatalogueWatcher::CatalogueWatcher(QObject* parent) : QObject(parent) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(QuietMilliseconds);
    connect(&watch_, &QFileSystemWatcher::directoryChanged, &quiet_,
            static_cast<void (QTimer::*)()>(&QTimer::start));
    connect(&quiet_, &QTimer::timeout, this, &CatalogueWatcher::CompareWithSeen);
}

void CatalogueWatcher::Watch(const std::filesystem::path& folder) {
    if (!folder_.isEmpty()) {
        watch_.removePath(folder_);
    }
    folder_ = QFile::decodeName(std::filesystem::absolute(folder).c_str());
    seen_ = CatalogueBytes(folder_);
    watch_.addPath(folder_);
}

void CatalogueWatcher::CompareWithSeen() {
    const QByteArray now = CatalogueBytes(folder_);
    if (now.isEmpty() || now == seen_) {
        return; // in the middle of nothing, or a change that left the catalogue as it was
    }
    seen_ = now;
    emit catalogueChanged();
}

} // namespace zorvel
