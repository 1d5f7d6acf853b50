#pragma once

// A small luminaire database in a temporary folder that becomes the working directory.
//
// Row 1 "Растровый тестовый": two lamps (900 lm, 10 lm), a table of factor 0.45 everywhere, a
//        JPEG picture.
// Row 2 "Без таблицы": its table file is missing.
// Row 3 "Без картинки": three lamps, a table of factor 0.4, no picture file.
// Row 4 "Короткий список": its lamp list announces 3 lamps and holds 1.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace zorvel::test {

class DatabaseFixture {
public:
    explicit DatabaseFixture(bool withCatalogue = true) {
        QDir dir(folder_.path());
        dir.mkdir(QStringLiteral("Dbase"));
        if (withCatalogue) {
            Write(QStringLiteral("zorvel.ini"),
                  "4\n"
                  "\"Растровый тестовый\",\"A.TBL\",\"A.LMP\",\"A.JPG\",1.1\n"
                  "\"Без таблицы\",\"MISSING.TBL\",\"A.LMP\",\"A.JPG\",1.1\n"
                  "\"Без картинки\",\"B.TBL\",\"B.LMP\",\"NONE.JPG\",1.15\n"
                  "\"Короткий список\",\"A.TBL\",\"SHORT.LMP\",\"A.JPG\",1.1\n");
        }
        Write(QStringLiteral("Dbase/A.LMP"), "2\n\"ЛЛ 900\",900\n\"Слабая\",10\n");
        Write(QStringLiteral("Dbase/B.LMP"), "3\n\"Б1\",1000\n\"Б2\",2000\n\"Б3\",3000\n");
        Write(QStringLiteral("Dbase/SHORT.LMP"), "3\n\"Одна\",1000\n");
        Write(QStringLiteral("Dbase/A.TBL"), Table("700")); // (700 - 250) / 1000 = 0.45
        Write(QStringLiteral("Dbase/B.TBL"), Table("650")); // 0.4
        QImage picture(60, 50, QImage::Format_RGB32);
        picture.fill(QColor(200, 120, 40));
        picture.save(dir.filePath(QStringLiteral("Dbase/A.JPG")), "JPG");
        previous_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
    }
    ~DatabaseFixture() { QDir::setCurrent(previous_); }

    QString path() const { return folder_.path(); }

private:
    static QByteArray Table(const char* value) {
        QByteArray text;
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 7; ++column) {
                text += value;
                text += column < 6 ? "," : "\n";
            }
        }
        return text;
    }

    // UTF-8 with a byte-order mark, which the database reader accepts beside windows-1251.
    void Write(const QString& name, const QByteArray& utf8) {
        QFile file(QDir(folder_.path()).filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("\xEF\xBB\xBF" + utf8);
    }

    QTemporaryDir folder_;
    QString previous_;
};

} // namespace zorvel::test
