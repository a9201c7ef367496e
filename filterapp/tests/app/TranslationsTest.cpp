// Languages, translations and fonts: the language chosen from "currentLanguage", the compiled-in
// translation files, and the bundled font standing in for the interface's families.

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Fonts.h"
#include "app/TranslationController.h"
#include "settings/Languages.h"

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name, which then runs once for each row.
class TranslationsTest : public QObject {
    Q_OBJECT
private:
    // Holds the settings file of the language tests and is removed with the test object.
    QTemporaryDir folder;

private Q_SLOTS:
    // The settings store keeps an index into the table: the first seventeen rows keep their
    // places whatever languages are added after them.
    void tableOrder() {
        const QStringList first = {"de", "gb", "us", "es", "419", "fr", "it", "nl", "pl",
                                   "br", "ru", "tr", "jp", "cn",  "tw", "kr", "th"};
        // The table may be longer than this list but not shorter; a failed check leaves the test
        // here, before the loop could index past the end.
        QVERIFY(ui::language::LANGUAGE_CODES.size() >= std::size_t(first.size()));
        for (int index = 0; index < first.size(); ++index)
            QCOMPARE(ui::language::LANGUAGE_CODES[std::size_t(index)].first, first[index]);
        QCOMPARE(ui::language::LANGUAGE_CODES[1].second,
                 QStringLiteral("English (United Kingdom)"));
        QCOMPARE(ui::language::LANGUAGE_CODES[12].second, QString::fromUtf8("日本語"));
    }

    // Each row pairs a stored value with the code expected for it. An absent value and an index
    // outside the table both give "gb", while text that is no number gives "de", the same as a
    // stored 0.
    void languageFromTheSettings_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("code");
        QTest::newRow("absent") << QVariant() << QStringLiteral("gb");
        QTest::newRow("16") << QVariant(16) << QStringLiteral("th");
        QTest::newRow("0") << QVariant(0) << QStringLiteral("de");
        QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << QStringLiteral("de");
        // The table's size is the first index past its last row, so this row stays on the boundary
        // when languages are added.
        QTest::newRow("past the table falls back")
            << QVariant(int(ui::language::LANGUAGE_CODES.size())) << QStringLiteral("gb");
        QTest::newRow("negative falls back") << QVariant(-1) << QStringLiteral("gb");
    }

    void languageFromTheSettings() {
        QFETCH(QVariant, stored);
        QFETCH(QString, code);
        QSettings settings(folder.filePath(QStringLiteral("store.ini")), QSettings::IniFormat);
        // The rows share one file on disk, so the value stored by the row before must go, or the
        // "absent" row would still find it.
        settings.clear();
        // An invalid variant means that the key is not written at all, which differs from storing
        // an empty value.
        if (stored.isValid()) settings.setValue(QStringLiteral("currentLanguage"), stored);
        QCOMPARE(ui::language::currentLanguageCode(settings), code);
    }

    // A language added to the table without its compiled-in .qm file fails here. Existence is
    // checked first, so that a missing file is told apart from one that is there but does not
    // load.
    void everyLanguageHasItsFile() {
        for (const auto& [code, name] : ui::language::LANGUAGE_CODES) {
            const QString path = QStringLiteral(":/localizations/KavCollection_%1.qm").arg(code);
            QVERIFY2(QFile::exists(path), qPrintable(path));
            ui::TranslationController translator(code);
            QVERIFY2(!translator.isEmpty(), qPrintable(code));
        }
    }

    // The translators take turns. Qt asks the most recently installed one first and then the
    // earlier ones, so each is removed before the next goes in; otherwise a text the new one lacks
    // could be answered in the former language.
    void installedTranslationTranslates() {
        ui::TranslationController german(QStringLiteral("de"));
        QVERIFY(QCoreApplication::installTranslator(&german));
        QCOMPARE(
            QCoreApplication::translate("ui::settings::SettingsPropertyModel", "Use last setting"),
            QStringLiteral("Letzte Einstellung verwenden"));
        // Texts without a translation show in their source form.
        QCOMPARE(QCoreApplication::translate("QObject", "Rendering"), QStringLiteral("Rendering"));
        QCoreApplication::removeTranslator(&german);

        // British and American English differ where their spelling does.
        ui::TranslationController british(QStringLiteral("gb"));
        QVERIFY(QCoreApplication::installTranslator(&british));
        QCOMPARE(
            QCoreApplication::translate("ui::settings::SettingsPropertyModel", "Use last setting"),
            QStringLiteral("Use last setting"));
        // The lookup key is the source text, spelled "Gray" here, so the British file has to
        // supply "Grey".
        QCOMPARE(QCoreApplication::translate("ui::common::BackgroundColorManager", "Dark Gray"),
                 QStringLiteral("Dark Grey"));
        QCoreApplication::removeTranslator(&british);
        ui::TranslationController american(QStringLiteral("us"));
        QVERIFY(QCoreApplication::installTranslator(&american));
        QCOMPARE(QCoreApplication::translate("ui::common::BackgroundColorManager", "Dark Gray"),
                 QStringLiteral("Dark Gray"));
        // Here the source text has the British spelling, so the American file needs entries of its
        // own: "Dark Gray" passes through unchanged, but "licences" must become "licenses".
        QCOMPARE(QCoreApplication::translate("AboutWindow", "Third-party software and licences"),
                 QStringLiteral("Third-party software and licenses"));
        QCoreApplication::removeTranslator(&american);
    }

    // The table's codes are not all language codes: "jp" has to become "ja" and "kr" "ko", and
    // "br" needs both language and country, "pt_BR". Passing them to Qt unchanged would name the
    // wrong locale or none.
    void qtLocaleOfEachCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("locale");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("de");
        QTest::newRow("gb") << QStringLiteral("gb") << QStringLiteral("en_GB");
        QTest::newRow("419") << QStringLiteral("419") << QStringLiteral("es_419");
        QTest::newRow("br") << QStringLiteral("br") << QStringLiteral("pt_BR");
        QTest::newRow("jp") << QStringLiteral("jp") << QStringLiteral("ja");
        QTest::newRow("tw") << QStringLiteral("tw") << QStringLiteral("zh_TW");
        QTest::newRow("kr") << QStringLiteral("kr") << QStringLiteral("ko");
        QTest::newRow("th") << QStringLiteral("th") << QStringLiteral("th");
    }

    void qtLocaleOfEachCode() {
        QFETCH(QString, code);
        QFETCH(QString, locale);
        QCOMPARE(ui::language::qtLocaleName(code), locale);
    }

    // Qt's own file dialogs take their buttons and columns from Qt's catalogues of the language
    // where the system has them (Latin-American Spanish falls back to Spanish); a language Qt has
    // none for keeps them in English.
    void qtDialogsSpeakTheLanguage_data() {
        // The counts are exact, so the rows depend on which Qt catalogues the machine running the
        // test has.
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("catalogues");
        QTest::addColumn<QString>("open");
        QTest::newRow("de") << QStringLiteral("de") << 2 << QString::fromUtf8("Öffnen");
        QTest::newRow("jp") << QStringLiteral("jp") << 2 << QString::fromUtf8("開く");
        QTest::newRow("br") << QStringLiteral("br") << 2 << QString::fromUtf8("Abrir");
        // With a single catalogue "Open" stays English, though "Cancel" is translated, as the test
        // checks separately. Coming after "br", this row would also read "Abrir" if the earlier
        // translator still answered.
        QTest::newRow("419") << QStringLiteral("419") << 1 << QString::fromUtf8("Open");
        QTest::newRow("th") << QStringLiteral("th") << 0 << QString::fromUtf8("Open");
    }

    void qtDialogsSpeakTheLanguage() {
        QFETCH(QString, code);
        QFETCH(int, catalogues);
        QFETCH(QString, open);
        ui::TranslationController translator(code);
        // The catalogues are counted before anything is installed, so the count belongs to the
        // translator itself and not to the application.
        QCOMPARE(translator.qtCatalogueCount(), catalogues);
        QVERIFY(translator.install());
        QCOMPARE(QCoreApplication::translate("DefaultFileDialog", "Open"), open);
        if (code == QStringLiteral("419"))
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                     QStringLiteral("Cancelar"));
    }

    // A code without a file does not make construction fail; isEmpty() is the sign, and the check
    // of every language above relies on it.
    void missingFileLeavesAnEmptyTranslator() {
        ui::TranslationController unknown(QStringLiteral("xx"));
        QVERIFY(unknown.isEmpty());
    }

    void bundledFontStandsInForTheInterfaceFamilies() {
        QVERIFY(QFile::exists(ui::fonts::APPLICATION_FONTS.at(QStringLiteral("HelveticaNeueLt"))));
        ui::fonts::registerApplicationFonts();
        for (const QString& family :
             {QStringLiteral("HelveticaNeueLt"), QStringLiteral("HelveticaNeue")}) {
            // Case is ignored because QFont may keep substitute names in lower case.
            QVERIFY2(QFont::substitutes(family).contains(QStringLiteral("DejaVu Sans"),
                                                         Qt::CaseInsensitive),
                     qPrintable(family));
            // QFont::family() would just repeat the requested name; QFontInfo reports the family
            // that was really matched, which proves that the substitution takes effect.
            QCOMPARE(QFontInfo(QFont(family)).family(), QStringLiteral("DejaVu Sans"));
        }
    }
};

// The font checks need a GUI application object, which this macro creates and the guiless one does
// not.
QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
