#include "translations/DataTexts.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <stdexcept>
#include <string>

#include "qelcorrectionengine/Catalogue.h"

namespace ui::translations {
namespace {

// The translation contexts the program looks its data texts up in.
constexpr const char* kParameterContext = "KavCorrectionController";
constexpr const char* kChoiceRowContext = "UICorrectionParameterModel";
constexpr const char* kPresetListContext = "KavCorrectionPresetsModel";
constexpr const char* kStringListContext = "KavCorrectionStringModel";
constexpr const char* kHistoryContext = "ui::history::HistoryModel";
constexpr const char* kPresetContext = "ui::preset::PresetsController";

// The history category that the history list compares untranslated and never shows.
const QString kHiddenHistoryCategory = QStringLiteral("original_image_category");
// The grain type the engine lists among its identifiers and the program puts first.
const QString kOriginalGrain = QStringLiteral("Original");

QJsonDocument readJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error(path.toStdString() + ": " + error.errorString().toStdString());
    return document;
}

class Collector {
public:
    explicit Collector(const QString& resourceRoot) : root(resourceRoot) {}

    // A resource path of the configuration (":/res/…") in the resource folder.
    QString file(const QString& resourcePath) const {
        QString path = resourcePath;
        path.replace(QRegularExpression(QStringLiteral("^:/res/")), QString());
        return QDir(root).filePath(path);
    }

    void add(const char* context, const QString& source, const QString& note) {
        if (source.isEmpty()) return;
        const QString key = QLatin1String(context) + QChar(0) + source;
        if (seen.contains(key)) return;
        seen.insert(key);
        texts.push_back({QLatin1String(context), source, note});
    }

    void addCorrectionModel(const QJsonObject& container, const QString& filter) {
        for (auto member = container.begin(); member != container.end(); ++member) {
            const QJsonObject object = member.value().toObject();
            if (!object.value(QStringLiteral("internalModel")).toBool()) {
                addCorrectionModel(object, filter);
            } else if (member.key() != QLatin1String("LAC_channels")) {
                addModel(object, filter);
            }
        }
    }

    void addHistoryCategories(const QJsonArray& categories) {
        for (const QJsonValue& value : categories) {
            const QJsonObject category = value.toObject();
            const QString name = category.value(QStringLiteral("Caregory")).toString();
            if (name != kHiddenHistoryCategory)
                add(kHistoryContext, name, QStringLiteral("Heading of a group of history entries"));
            for (const QJsonValue& action : category.value(QStringLiteral("Actions")).toArray())
                add(kHistoryContext, action.toObject().value(QStringLiteral("action")).toString(),
                    QStringLiteral("History entry (%1)").arg(name));
        }
    }

    void addPresets(const QString& folder, const QString& filter) {
        const QDir presets(folder);
        if (!presets.exists()) throw std::runtime_error("no folder " + folder.toStdString());
        for (const QString& name :
             presets.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            const QJsonObject info =
                readJson(presets.filePath(name)).object().value(QStringLiteral("Info")).toObject();
            add(kPresetContext, info.value(QStringLiteral("name")).toString(),
                QStringLiteral("Name of a built-in preset of %1").arg(filter));
            for (const QJsonValue& tag : info.value(QStringLiteral("tags")).toArray())
                add(kPresetContext, tag.toString(),
                    QStringLiteral("Category of built-in presets (the presets panel's list)"));
        }
    }

    std::vector<DataText> texts;

private:
    void addModel(const QJsonObject& model, const QString& filter) {
        const bool choiceRows = model.value(QStringLiteral("UImodel")).toBool();
        for (const QJsonValue& value : model.value(QStringLiteral("parameters")).toArray()) {
            const QJsonObject parameter = value.toObject();
            const auto text = [&parameter](const char* key) {
                return parameter.value(QLatin1String(key)).toString();
            };
            if (choiceRows) {
                add(kChoiceRowContext, text("uiname"),
                    QStringLiteral("Entry of a drop-down list of %1").arg(filter));
                continue;
            }
            add(kParameterContext, text("uiname"),
                QStringLiteral("Slider label of %1 (right panel, control points)").arg(filter));
            add(kParameterContext, text("groupTitle"),
                QStringLiteral("Title of a group of sliders of %1").arg(filter));
            add(kParameterContext, text("leftLabel"),
                QStringLiteral("Text under the left end of a slider of %1").arg(filter));
            add(kParameterContext, text("rightLabel"),
                QStringLiteral("Text under the right end of a slider of %1").arg(filter));
        }
        const QJsonValue presetModel = model.value(QStringLiteral("presetModel"));
        if (presetModel.isObject()) addList(presetModel.toObject());
    }

    void addList(const QJsonObject& list) {
        const QString name = list.value(QStringLiteral("modelName")).toString();
        if (list.value(QStringLiteral("modelType")).toString() == QLatin1String("string")) {
            if (name != QLatin1String("GrainType")) return;
            const QString note = QStringLiteral("Film grain type (drop-down list)");
            add(kStringListContext, kOriginalGrain, note);
            for (const std::string& id :
                 Qel::GrainCorrection::GetBlackAndWhiteFilmGrainIdentifiers())
                add(kStringListContext, QString::fromStdString(id), note);
            return;
        }
        std::vector<Qel::KavPartialPresetEntry> entries;
        Qel::KavGetPartialPresetEntries(name.toStdString(), entries);
        for (const Qel::KavPartialPresetEntry& entry : entries) {
            const QString header = QString::fromStdString(entry.header);
            add(kPresetListContext, QString::fromStdString(entry.key),
                QStringLiteral("Entry of the drop-down list %1; an identifier: the English name "
                               "is \"%2\"")
                    .arg(name, header));
            add(kPresetListContext, header,
                QStringLiteral("Heading in the drop-down list %1").arg(name));
        }
    }

    QString root;
    QSet<QString> seen;
};

QString quoted(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

}  // namespace

std::vector<DataText> collectDataTexts(const QString& resourceRoot) {
    Collector collector(resourceRoot);
    const QJsonArray applications =
        readJson(collector.file(QStringLiteral(":/res/correctionModels/"
                                               "ApplicationConfigurations.json")))
            .object()
            .value(QStringLiteral("applications"))
            .toArray();
    for (const QJsonValue& value : applications) {
        const QJsonObject application = value.toObject();
        const QString title = application.value(QStringLiteral("title")).toString();
        const auto path = [&](const char* key) {
            return collector.file(application.value(QLatin1String(key)).toString());
        };
        collector.addCorrectionModel(
            readJson(path("globalConfig")).object().value(QStringLiteral("Corrections")).toObject(),
            title);
        collector.addHistoryCategories(readJson(path("historyCategories")).array());
        collector.addPresets(path("presetsDir"), title);
    }
    return std::move(collector.texts);
}

QString lupdateSource(const std::vector<DataText>& texts) {
    QString source = QStringLiteral(
        "// Made by kav_data_texts from the program's data files; do not edit. The program looks\n"
        "// these texts up at run time; lupdate reads them from here.\n"
        "#include <QtGlobal>\n\n"
        "static const char* const kDataTexts[] = {\n");
    for (const DataText& text : texts)
        source += QStringLiteral("    //: %1\n    QT_TRANSLATE_NOOP(%2, %3),\n")
                      .arg(text.note, quoted(text.context), quoted(text.source));
    source += QStringLiteral("};\n");
    return source;
}

}  // namespace ui::translations
