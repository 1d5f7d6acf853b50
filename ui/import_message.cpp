#include "ui/import_message.h"

#include <QFile>
#include <QStringList>

namespace zorvel {

namespace {

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

QString NativeText(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

QString Quoted(const QString& text) {
    return QStringLiteral("«") + text + QStringLiteral("»");
}

QString AddedLine(const importer::ImportedType& type) {
    return QStringLiteral("Добавлен тип светильника %1: %2.")
        .arg(type.position.Number())
        .arg(Quoted(Utf8(type.displayName)));
}

// Where and why: the line alone when the problem is in the photometric file itself, else the
// file (a database file or folder) too.
QString ProblemLine(const RefusedFile& refused) {
    const QString reason = Utf8(refused.reason);
    const bool inThatFile =
        refused.file.empty() || Utf8(refused.file) == NativeText(refused.photometricFile);
    QString where = inThatFile ? QString() : Quoted(Utf8(refused.file));
    if (refused.line > 0) {
        where += (where.isEmpty() ? QStringLiteral("строка %1") : QStringLiteral(", строка %1"))
                     .arg(refused.line);
    }
    return where.isEmpty() ? reason : where + QStringLiteral(": ") + reason;
}

QString DatabaseLine(const ImportOutcome& outcome, const std::filesystem::path& userFolder,
                     bool switched) {
    const QString folder = Quoted(NativeText(userFolder));
    if (outcome.databaseCreated) {
        return QStringLiteral("Создана ваша база светильников (на основе поставляемой) в папке %1.")
                   .arg(folder) +
               (switched ? QStringLiteral(" Программа работает теперь с ней.") : QString());
    }
    if (switched) {
        return QStringLiteral("Программа работает теперь с вашей базой светильников в папке %1.")
            .arg(folder);
    }
    return {};
}

} // namespace

ImportMessage DescribeImport(const ImportOutcome& outcome, const std::filesystem::path& userFolder,
                             bool switched) {
    QStringList paragraphs;
    if (!outcome.added.empty()) {
        QStringList lines;
        for (const auto& type : outcome.added) {
            lines << AddedLine(type);
        }
        paragraphs << lines.join(QLatin1Char('\n'));
    }
    const QString database = DatabaseLine(outcome, userFolder, switched);
    if (!database.isEmpty()) {
        paragraphs << database;
    }
    for (const auto& refused : outcome.refused) {
        paragraphs << QStringLiteral("Не удалось добавить светильник из файла %1:\n%2")
                          .arg(Quoted(NativeText(refused.photometricFile)), ProblemLine(refused));
    }
    return {QStringLiteral("Добавление светильников"), paragraphs.join(QStringLiteral("\n\n")),
            !outcome.refused.empty()};
}

} // namespace zorvel
