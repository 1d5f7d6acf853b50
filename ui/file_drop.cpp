#include "ui/file_drop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace zorvel {

namespace {

QStringList FilesOf(const QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    return data != nullptr && data->hasUrls() ? LocalFiles(data->urls()) : QStringList();
}

class FileDropFilter : public QObject {
public:
    FileDropFilter(QObject* parent, std::function<void(const QStringList&)> onDrop)
        : QObject(parent), onDrop_(std::move(onDrop)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (FilesOf(drag).isEmpty()) {
                return false;
            }
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList files = FilesOf(drop);
            if (files.isEmpty()) {
                return false;
            }
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            onDrop_(files);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    std::function<void(const QStringList&)> onDrop_;
};

} // namespace

QStringList LocalFiles(const QList<QUrl>& urls) {
    QStringList files;
    for (const QUrl& url : urls) {
        if (url.isLocalFile()) {
            files << url.toLocalFile();
        }
    }
    return files;
}

void AcceptFileDrops(QWidget* window, std::function<void(const QStringList&)> onDrop) {
    auto* filter = new FileDropFilter(window, std::move(onDrop));
    window->setAcceptDrops(true);
    window->installEventFilter(filter);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->acceptDrops()) {
            control->installEventFilter(filter);
        }
    }
}

} // namespace zorvel
