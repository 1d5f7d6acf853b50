// The help viewer's document built from the RTF reader's model.

#include "rtf/rtf_reader.h"
#include "testsupport/qt_test_main.h"
#include "ui/rtf_to_text_document.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>

using namespace zorvel;

namespace {

QTextDocument* Build(const char* rtf, QObject* parent) {
    auto* document = new QTextDocument(parent);
    BuildTextDocument(rtf::ReadRtf(rtf), *document);
    return document;
}

// The character format of the first fragment of block `n` that contains `text`.
QTextCharFormat FormatOf(const QTextDocument* document, int n, const QString& text) {
    const QTextBlock block = document->findBlockByNumber(n);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().text().contains(text)) {
            return it.fragment().charFormat();
        }
    }
    qWarning() << "no fragment" << text << "in block" << n;
    return {};
}

const char* const Header =
    R"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fswiss\fcharset204 Arial;})"
    R"({\f1\froman\fcharset204 Times New Roman;}{\f2\fnil\fcharset2 Symbol;}})"
    R"({\colortbl;\red0\green51\blue153;})";

} // namespace

class RtfToTextDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void textAndBlocks() {
        const QByteArray rtf =
            QByteArray(Header) + R"(\'cf\'e5\'f0\'e2\'fb\'e9\par\par a\tab b\line c\par last})";
        QTextDocument* document = Build(rtf.constData(), this);
        QCOMPARE(document->blockCount(), 4);
        QCOMPARE(document->findBlockByNumber(0).text(), QString::fromUtf8("Первый"));
        QCOMPARE(document->findBlockByNumber(1).text(), QString());
        QCOMPARE(document->findBlockByNumber(2).text(),
                 QStringLiteral("a\tb") + QChar(QChar::LineSeparator) + QStringLiteral("c"));
        QCOMPARE(document->findBlockByNumber(3).text(), QStringLiteral("last"));
    }

    void characterFormats() {
        const QByteArray rtf =
            QByteArray(Header) +
            R"(plain {\b bold} {\i italic} {\ul under} {\strike struck} {\fs40 big})"
            R"( {\f1 serif} {\cf1 blue} x{\super up} x{\sub down} {\f2\'b7}})";
        QTextDocument* document = Build(rtf.constData(), this);
        QTextCharFormat f = FormatOf(document, 0, QStringLiteral("plain"));
        QCOMPARE(f.fontPointSize(), 12.0);
        QCOMPARE(f.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
        QCOMPARE(f.fontWeight(), int(QFont::Normal));
        QVERIFY(!f.hasProperty(QTextFormat::ForegroundBrush));
        QCOMPARE(FormatOf(document, 0, QStringLiteral("bold")).fontWeight(), int(QFont::Bold));
        QVERIFY(FormatOf(document, 0, QStringLiteral("italic")).fontItalic());
        QVERIFY(FormatOf(document, 0, QStringLiteral("under")).fontUnderline());
        QVERIFY(FormatOf(document, 0, QStringLiteral("struck")).fontStrikeOut());
        QCOMPARE(FormatOf(document, 0, QStringLiteral("big")).fontPointSize(), 20.0);
        QCOMPARE(FormatOf(document, 0, QStringLiteral("serif")).fontFamilies().toStringList(),
                 QStringList{QStringLiteral("Times New Roman")});
        QCOMPARE(FormatOf(document, 0, QStringLiteral("blue")).foreground().color(),
                 QColor(0, 51, 153));
        QCOMPARE(FormatOf(document, 0, QStringLiteral("up")).verticalAlignment(),
                 QTextCharFormat::AlignSuperScript);
        QCOMPARE(FormatOf(document, 0, QStringLiteral("down")).verticalAlignment(),
                 QTextCharFormat::AlignSubScript);
        // A symbol font's characters are Unicode already: its face is not asked for.
        QVERIFY(
            !FormatOf(document, 0, QString(QChar(0x2022))).hasProperty(QTextFormat::FontFamilies));
    }

    void paragraphFormats() {
        const QByteArray rtf = QByteArray(Header) +
                               R"(\qc centre\par\pard\qr right\par\pard\qj justified\par)"
                               R"(\pard\li720\ri360\sb150\sa300 indented\par)"
                               R"({\listtext\pard\plain\f2 \'b7\tab}\pard\fi-360\li360 item\par)"
                               R"(\pard\fi-1440\li720 clipped\par})";
        QTextDocument* document = Build(rtf.constData(), this);
        QCOMPARE(document->findBlockByNumber(0).blockFormat().alignment() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        QCOMPARE(document->findBlockByNumber(1).blockFormat().alignment() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        QCOMPARE(document->findBlockByNumber(2).blockFormat().alignment() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignJustify);
        const QTextBlockFormat indented = document->findBlockByNumber(3).blockFormat();
        QCOMPARE(indented.leftMargin(), 48.0); // 720 twips
        QCOMPARE(indented.rightMargin(), 24.0);
        QCOMPARE(indented.topMargin(), 10.0);
        QCOMPARE(indented.bottomMargin(), 20.0);
        QCOMPARE(indented.textIndent(), 0.0);
        QVERIFY(indented.tabPositions().isEmpty());

        const QTextBlock item = document->findBlockByNumber(4);
        QCOMPARE(item.text(), QString(QChar(0x2022)) + QStringLiteral("\titem"));
        QCOMPARE(item.blockFormat().leftMargin(), 24.0);
        QCOMPARE(item.blockFormat().textIndent(), -24.0);
        QCOMPARE(item.blockFormat().tabPositions().size(), 1);
        QCOMPARE(item.blockFormat().tabPositions()[0].position, 24.0);
        // A first line left of the viewer's edge starts at the edge.
        QCOMPARE(document->findBlockByNumber(5).blockFormat().textIndent(), -48.0);
    }

    // The bullet's tab takes the text to the left indent, where the following lines start.
    void hangingIndentLinesUp() {
        const QByteArray rtf =
            QByteArray(Header) +
            R"({\listtext\pard\plain\f2 \'b7\tab}\pard\fi-360\li360 first words of a long item)"
            R"( that wraps onto a second line in a narrow page\par})";
        QTextDocument* document = Build(rtf.constData(), this);
        document->setTextWidth(200);
        QVERIFY(document->size().height() > 0); // lays the document out
        const QTextBlock item = document->firstBlock();
        QTextLayout* layout = item.layout();
        QVERIFY(layout->lineCount() >= 2);
        const QTextLine first = layout->lineAt(0);
        const QTextLine second = layout->lineAt(1);
        const int textStart = QStringLiteral("\u2022\t").size();
        QCOMPARE(first.cursorToX(textStart), second.cursorToX(second.textStart()));
        QVERIFY(first.cursorToX(0) < first.cursorToX(textStart) - 10);
    }

    void longWordsGetBreakOpportunities_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        const QString zwsp(QChar(0x200B));
        const QString w47(47, QLatin1Char('w'));
        const QString w48(48, QLatin1Char('w'));
        QTest::newRow("ordinary words untouched")
            << QByteArray("\\'ea\\'ee\\'fd\\'f4\\'f4\\'e8\\'f6\\'e8\\'e5\\'ed\\'f2 light")
            << QString::fromUtf8("коэффициент light");
        QTest::newRow("47 letters untouched") << w47.toLatin1() << w47;
        QTest::newRow("48 letters, then a break") << w48.toLatin1() << w48 + zwsp;
        QTest::newRow("every 48 letters")
            << (w48 + w48 + QStringLiteral("ww")).toLatin1() << w48 + zwsp + w48 + zwsp + "ww";
        QTest::newRow("a blank starts the count again")
            << (w47 + QStringLiteral(" ") + w47).toLatin1() << w47 + " " + w47;
        QTest::newRow("counted across runs of a paragraph")
            << ("{\\b " + w47 + "}w").toLatin1() << w48 + zwsp;
        QTest::newRow("a new paragraph starts the count again")
            << (w47 + "\\par " + w47).toLatin1() << w47 + "\n" + w47;
    }
    void longWordsGetBreakOpportunities() {
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        const QByteArray rtf = QByteArray(Header) + body + "}";
        QTextDocument* document = Build(rtf.constData(), this);
        QCOMPARE(document->toPlainText(), text);
        QCOMPARE(document->defaultTextOption().wrapMode(),
                 QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    void emptySourceGivesEmptyDocument() {
        QTextDocument* document = Build("{\\rtf1}", this);
        QVERIFY(document->isEmpty());
        BuildTextDocument(rtf::ReadRtf("{\\rtf1 again}"), *document);
        QCOMPARE(document->toPlainText(), QStringLiteral("again"));
    }
};

ZORVEL_QTEST_MAIN(RtfToTextDocumentTest)
#include "rtf_to_text_document_test.moc"
