// Every history entry either program can record has a text, in English and in every language:
// each command id a program records is in the program's history-categories document, with an
// action text or a command that names what it changed, and each of those texts and their
// categories has a finished translation in every translation file.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaEnum>
#include <QXmlStreamReader>
#include <QtTest>
#include <map>
#include <set>

#include "common/ApplicationConfiguration.h"
#include "history/CommandInfoTable.h"
#include "history/HistoryCommandController.h"

namespace {

using Command = ui::history::HistoryCommandController;

constexpr const char* kContext = "ui::history::HistoryModel";
const QString kHiddenCategory = QStringLiteral("original_image_category");

// Kinds whose entry text is the action text followed by the parameter or curve operation the
// command names, so that an empty action text still gives a text.
const std::set<int> kNamedByTheirCommand{
    Command::FILTER_PARAM, Command::FILM_TYPES,     Command::FINISHING_ADJUSTMENTS,
    Command::GRAIN_PARAM,  Command::MOR_VANE_PARAM, Command::LAC_ADJUST,
    Command::LAC_RESET};

const std::set<int> kWhiteBalance{Command::WHITE_BALANCE_APPLY, Command::WHITE_BALANCE_TEMPERATURE,
                                  Command::WHITE_BALANCE_ENABLED, Command::WHITE_BALANCE_RADIUS,
                                  Command::WHITE_BALANCE_RESET};

std::set<int> allKinds() {
    const QMetaEnum kinds = QMetaEnum::fromType<Command::CommandID>();
    std::set<int> ids;
    for (int i = 0; i < kinds.keyCount(); ++i) ids.insert(kinds.value(i));
    return ids;
}

// The kinds each program's window records. Quillon has every panel but the white balance;
// Palvex has its global sliders, curves, white balance and control points.
std::set<int> recordedKinds(const QString& productId) {
    std::set<int> ids;
    if (productId == QLatin1String("Quillon3")) {
        for (const int id : allKinds())
            if (kWhiteBalance.count(id) == 0) ids.insert(id);
        return ids;
    }
    for (int id = Command::CP_DIAMETER; id <= Command::CP_RENAME; ++id) ids.insert(id);
    ids.insert({Command::CP_DEACTIVATE, Command::CP_DEACTIVATE_ALL, Command::CP_DRAG_COPY,
                Command::FILTER_PARAM, Command::FILTER_RESET, Command::INITIAL_STATE,
                Command::PRESET, Command::ORIGINAL_IMAGE, Command::LAST_EDIT,
                Command::RESTORED_STATE, Command::LAC_ADJUST});
    ids.insert(kWhiteBalance.begin(), kWhiteBalance.end());
    return ids;
}

// The history's texts of a translation file: source text to whether its translation is finished
// and not empty.
std::map<QString, bool> historyTranslations(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::map<QString, bool> found;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && context == kContext) {
            const QString kind = xml.attributes().value(QStringLiteral("type")).toString();
            const QString text = xml.readElementText();
            found[source] = kind.isEmpty() && !text.isEmpty();
        }
    }
    return found;
}

QStringList translationFiles() {
    return QDir(QStringLiteral(KAV_TRANSLATIONS_DIR))
        .entryList({QStringLiteral("KavCollection_*.ts")}, QDir::Files, QDir::Name);
}

}  // namespace

class HistoryTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyRecordedKindHasATextInEveryLanguage_data() {
        QTest::addColumn<QString>("productId");
        QTest::addColumn<QString>("document");
        const QJsonDocument configuration = ui::common::ApplicationConfiguration::readJsonDocument(
            QStringLiteral(":/res/correctionModels/ApplicationConfigurations.json"));
        for (const QJsonValue& entry :
             configuration.object().value(QStringLiteral("applications")).toArray()) {
            const QString productId =
                entry.toObject().value(QStringLiteral("productId")).toString();
            QTest::newRow(productId.toUtf8().constData())
                << productId
                << entry.toObject().value(QStringLiteral("historyCategories")).toString();
        }
    }

    void everyRecordedKindHasATextInEveryLanguage() {
        QFETCH(QString, productId);
        QFETCH(QString, document);
        const ui::history::CommandInfoTable table = ui::history::readCommandInfoTable(
            ui::common::ApplicationConfiguration::readJsonDocument(document));
        const QMetaEnum kinds = QMetaEnum::fromType<Command::CommandID>();
        QStringList texts;
        for (const int id : recordedKinds(productId)) {
            const auto entry = table.find(id);
            QVERIFY2(entry != table.end(), kinds.valueToKey(id));
            const auto& [category, action] = entry->second;
            QVERIFY2(!category.isEmpty(), kinds.valueToKey(id));
            QVERIFY2(!action.isEmpty() || kNamedByTheirCommand.count(id) == 1,
                     kinds.valueToKey(id));
            if (category != kHiddenCategory) texts << category;
            if (!action.isEmpty()) texts << action;
        }
        texts.removeDuplicates();

        const QStringList files = translationFiles();
        QCOMPARE(files.size(), 17);
        for (const QString& file : files) {
            const std::map<QString, bool> translated =
                historyTranslations(QStringLiteral(KAV_TRANSLATIONS_DIR "/") + file);
            for (const QString& text : texts) {
                const auto found = translated.find(text);
                QVERIFY2(found != translated.end() && found->second,
                         qPrintable(file + QStringLiteral(": ") + text));
            }
        }
    }
};

QTEST_GUILESS_MAIN(HistoryTextsTest)
#include "HistoryTextsTest.moc"
