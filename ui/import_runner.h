#pragma once

#include "ui/photometric_import.h"

#include <QObject>

#include <filesystem>
#include <memory>
#include <vector>

class QThread;

namespace zorvel {

// Runs imports of photometric files on a thread of its own, so that the window stays
// responsive while a file is read, its factors computed and its picture drawn. One import at a
// time: files handed in while one runs wait, and are imported right after it into the same
// database; `finished` then reports everything together, once no file waits any more.
class ImportRunner : public QObject {
    Q_OBJECT

public:
    explicit ImportRunner(QObject* parent = nullptr);
    // Waits for a running import: an import is never cut short (each type is added all or
    // nothing, and quickly).
    ~ImportRunner() override;

    bool busy() const { return thread_ != nullptr; }

    // Imports `files` into `database`, now or after the running import.
    void Import(std::vector<std::filesystem::path> files, const Database& database);

signals:
    // On this object's thread (the window's), through its event queue.
    void finished(const zorvel::ImportOutcome& outcome);

private:
    void Start();
    void OnThreadFinished();

    QThread* thread_ = nullptr;
    Database database_;
    std::vector<std::filesystem::path> running_; // the files of the running import
    std::vector<std::filesystem::path> waiting_; // handed in while it runs
    ImportOutcome threadOutcome_;                // written by the thread, read after it ended
    ImportOutcome outcome_;                      // everything since the runner was last idle
};

} // namespace zorvel
