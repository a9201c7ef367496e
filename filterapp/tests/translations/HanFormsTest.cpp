// The Han characters of an interface language are drawn in that language's forms: with the
// language chosen as the program chooses it before its application object exists, the fallback
// font that draws the Han characters of the interface's family is the fontconfig font for that
// language (Debian's Noto Sans CJK: "… JP", "… SC", "… TC", "… KR"), and without it, as in
// every other language, whatever fontconfig prefers by default.
//
// Arguments: <language code> <the end of the expected family name>, then QtTest's own. Without
// arguments the test runs itself once for each of the four languages, each in a process of its
// own (fontconfig takes its default language once per process).

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QProcess>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>
#include <cstdio>
#include <utility>

#include "app/Fonts.h"

namespace {

QString code;
QString familyEnd;

// The family of the font that draws `text` in `font`, laid out as the interface lays it out.
QString drawingFamily(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 ? runs.first().rawFont().familyName() : QString();
}

}  // namespace

class HanFormsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hanIsDrawnInTheLanguagesForms() {
        ui::fonts::registerApplicationFonts();
        // "Settings" in characters all four languages write; their forms differ by language.
        const QString family =
            drawingFamily(QString::fromUtf8("直角設定"), QFont(QStringLiteral("HelveticaNeue")));
        QVERIFY2(family.endsWith(familyEnd), qPrintable(code + ": " + family));
    }
};

namespace {

int runEveryLanguage(const char* program) {
    const std::pair<const char*, const char*> languages[] = {
        {"jp", " JP"}, {"cn", " SC"}, {"tw", " TC"}, {"kr", " KR"}};
    int failures = 0;
    for (const auto& [language, end] : languages) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QString::fromLocal8Bit(program),
                    {QString::fromLatin1(language), QString::fromLatin1(end)});
        if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0)
            ++failures;
    }
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        QCoreApplication application(argc, argv);
        return runEveryLanguage(argv[0]);
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s [<language code> <end of the family name> [QtTest]]\n",
                     argv[0]);
        return 2;
    }
    code = QString::fromUtf8(argv[1]);
    familyEnd = QString::fromUtf8(argv[2]);
    // Before the application object, as the program does.
    ui::fonts::preferFontsForLanguage(code);
    int remaining = argc - 2;
    argv[2] = argv[0];
    QGuiApplication application(remaining, argv + 2);
    HanFormsTest test;
    return QTest::qExec(&test, remaining, argv + 2);
}

#include "HanFormsTest.moc"
