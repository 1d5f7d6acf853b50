#include "ui/import_runner.h"

#include <QThread>

namespace zorvel {

ImportRunner::ImportRunner(QObject* parent) : QObject(parent) {}

ImportRunner::~ImportRunner() {
    if (thread_ != nullptr) {
        thread_->wait();
        delete thread_;
    }
}

void ImportRunner::Import(std::vector<std::filesystem::path> files, const Database& database) {
    if (busy()) {
        waiting_.insert(waiting_.end(), files.begin(), files.end());
        return;
    }
    database_ = database;
    running_ = std::move(files);
    Start();
}

void ImportRunner::Start() {
    // The thread touches only running_, database_ and threadOutcome_, which nothing else reads
    // or writes until it has ended.
    thread_ =
        QThread::create([this] { threadOutcome_ = ImportPhotometricFiles(running_, database_); });
    // QThread::finished is emitted on the worker thread; with this object as the context the
    // call is queued to the window's thread.
    connect(thread_, &QThread::finished, this, &ImportRunner::OnThreadFinished,
            Qt::QueuedConnection);
    thread_->start();
}

void ImportRunner::OnThreadFinished() {
    thread_->wait(); // finished is emitted just before the thread's very end
    delete thread_;
    thread_ = nullptr;
    outcome_.Append(std::move(threadOutcome_));
    threadOutcome_ = {};
    if (!waiting_.empty()) {
        running_ = std::move(waiting_);
        waiting_.clear();
        Start();
        return;
    }
    ImportOutcome outcome = std::move(outcome_);
    outcome_ = {};
    emit finished(outcome);
}

} // namespace zorvel
