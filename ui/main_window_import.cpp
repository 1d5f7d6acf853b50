// Photometric files opened with the program or dropped on its window become luminaire types of
// the user's database; the window then shows the first new one.

#include "ui/main_window.h"

#include "db/bundled/database_location.h"
#include "db/files/catalogue.h"
#include "ui/database_message.h"
#include "ui/file_drop.h"
#include "ui/import_message.h"
#include "ui/import_runner.h"
#include "widgets/message_box.h"

#include <QComboBox>
#include <QFile>

#include <memory>

#include <stdexcept>
#include <system_error>

namespace zorvel {

void Zorvel::SetUpImport() {
    importRunner_ = new ImportRunner(this);
    connect(importRunner_, &ImportRunner::finished, this, &Zorvel::OnImportFinished);
    AcceptFileDrops(this, [this](const QStringList& files) { ImportPhotometricFiles(files); });
}

void Zorvel::ImportPhotometricFiles(const QStringList& files) {
    if (files.isEmpty()) {
        return;
    }
    Database target;
    try {
        target = UserDatabase(ProcessEnvironment());
    } catch (const std::runtime_error& error) {
        ShowMessage(this, QStringLiteral("Добавление светильников"),
                    QStringLiteral("Не найдена папка для вашей базы светильников:\n") +
                        QString::fromStdString(error.what()),
                    MessageIcon::Stop);
        return;
    }
    std::vector<std::filesystem::path> paths;
    for (const QString& file : files) {
        paths.emplace_back(QFile::encodeName(file).toStdString());
    }
    if (!importRunner_->busy()) {
        importDatabase_ = target;
        setCursor(Qt::BusyCursor); // the window still takes input
    }
    importRunner_->Import(std::move(paths), target);
}

void Zorvel::HoldImportReports(bool hold) {
    importReportsHeld_ = hold;
    if (!hold && heldImport_) {
        const std::unique_ptr<ImportOutcome> held = std::move(heldImport_);
        OnImportFinished(*held);
    }
}

void Zorvel::OnImportFinished(const ImportOutcome& outcome) {
    unsetCursor();
    if (importReportsHeld_) {
        if (!heldImport_) {
            heldImport_ = std::make_unique<ImportOutcome>();
        }
        heldImport_->Append(outcome);
        return;
    }
    bool switched = false;
    if (!outcome.added.empty()) {
        switched = WorkInUserDatabase();
        ListCatalogueWithNewType(outcome.added.front().position);
    }
    const ImportMessage message = DescribeImport(outcome, importDatabase_.folder, switched);
    ShowMessage(this, message.title, message.text,
                message.anyRefused ? MessageIcon::Stop : MessageIcon::None);
}

// The new types are seen only in the user's database: the window works there from now on.
bool Zorvel::WorkInUserDatabase() {
    std::error_code error;
    if (std::filesystem::equivalent(database_.folder, importDatabase_.folder, error)) {
        return false;
    }
    database_ = importDatabase_;
    return true;
}

// The catalogue read again, then the new type selected as the user would select it (which loads
// its files and its first lamp).
void Zorvel::ListCatalogueWithNewType(TypePosition position) {
    LuminaireCatalogue catalogue;
    if (!ReadOrReportBrokenDatabase(
            this, [this, &catalogue] { catalogue = LoadCatalogue(database_.folder); })) {
        return;
    }
    RelistCatalogue(std::move(catalogue), position);
}

} // namespace zorvel
