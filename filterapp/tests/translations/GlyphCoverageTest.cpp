// Every character of every translation, and every language name of the language setting, is
// drawn with a real glyph under the program's own font set-up: the bundled font registered as the
// program registers it, the family the interface asks for, and the fallback fonts that fontconfig
// offers for the scripts the bundled font lacks. Text is laid out as Qt lays out the interface's
// text, and a glyph run holding the empty glyph (index 0) is a character nothing can draw.

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/Fonts.h"
#include "settings/Languages.h"

namespace {

// The family the interface's QML asks for on this platform (res/qml/Fonts.qml).
const QString kInterfaceFamily = QStringLiteral("HelveticaNeue");

// The translations of one .ts file.
QStringList translations(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList found;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("translation"))
            found.append(xml.readElementText());
    }
    return xml.hasError() ? QStringList() : found;
}

// The glyph runs of `text` laid out in `font` on one line, as a Text item lays it out.
QList<QGlyphRun> glyphRuns(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

bool drawable(const QString& text, const QFont& font) {
    for (const QGlyphRun& run : glyphRuns(text, font)) {
        if (run.glyphIndexes().contains(0)) return false;
    }
    return true;
}

// The characters (grapheme clusters) of `text` that get no glyph, each with its code points.
QStringList undrawable(const QString& text, const QFont& font) {
    QStringList missing;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int start = 0;
    for (int end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        const QString cluster = text.mid(start, end - start);
        start = end;
        if (drawable(cluster, font)) continue;
        QStringList points;
        for (const uint point : cluster.toUcs4())
            points.append(QStringLiteral("U+%1").arg(point, 4, 16, QLatin1Char('0')).toUpper());
        missing.append(QStringLiteral("'%1' (%2)").arg(cluster, points.join(QLatin1Char(' '))));
    }
    return missing;
}

}  // namespace

class GlyphCoverageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ui::fonts::registerApplicationFonts(); }

    void everyTranslationIsDrawn_data() {
        QTest::addColumn<QString>("code");
        for (const auto& [code, name] : ui::language::LANGUAGE_CODES)
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyTranslationIsDrawn() {
        QFETCH(QString, code);
        const QStringList texts =
            translations(QDir(QStringLiteral(KAV_TRANSLATIONS_DIR))
                             .filePath(QStringLiteral("KavCollection_%1.ts").arg(code)));
        QVERIFY2(!texts.isEmpty(), "the translation file holds no translation");
        const QFont font(kInterfaceFamily);
        QStringList problems;
        for (const QString& text : texts) {
            if (drawable(text, font)) continue;
            problems.append(
                QStringLiteral("%1 in \"%2\"").arg(undrawable(text, font).join(", "), text));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The language setting lists every language by its own name, whatever the interface's
    // language.
    void everyLanguageNameIsDrawn() {
        const QFont font(kInterfaceFamily);
        for (const auto& [code, name] : ui::language::LANGUAGE_CODES)
            QVERIFY2(drawable(name, font), qPrintable(undrawable(name, font).join(", ")));
    }

    // The symbols the QML writes as "\uXXXX" escapes (stars, arrows, the recently-used clock)
    // are drawn too: a missing one shows as an empty box on a button.
    void everySymbolOfTheQmlIsDrawn() {
        const QFont font(kInterfaceFamily);
        const QRegularExpression escape(QStringLiteral(R"(\\u([0-9a-fA-F]{4}))"));
        QStringList problems;
        int symbols = 0;
        QDirIterator files(QStringLiteral(KAV_QML_DIR), {QStringLiteral("*.qml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString source = QString::fromUtf8(file.readAll());
            for (auto match = escape.globalMatch(source); match.hasNext(); ++symbols) {
                const QChar symbol(match.next().captured(1).toUShort(nullptr, 16));
                if (!drawable(QString(symbol), font))
                    problems.append(QStringLiteral("%1 in %2")
                                        .arg(undrawable(QString(symbol), font).join(", "),
                                             QFileInfo(file).fileName()));
            }
        }
        QVERIFY2(symbols > 0, "no symbol found: the QML folder is not the program's");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The check itself: a character no installed font has is found.
    void aCharacterWithoutAGlyphIsFound() {
        const QFont font(kInterfaceFamily);
        const QString unassigned = QString::fromUcs4(U"a\U000F0000b");
        QVERIFY(!drawable(unassigned, font));
        QCOMPARE(undrawable(unassigned, font).size(), 1);
        QVERIFY(drawable(QStringLiteral("ab"), font));
    }
};

QTEST_MAIN(GlyphCoverageTest)
#include "GlyphCoverageTest.moc"
