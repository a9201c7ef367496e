/*
 * Turns a correction-model document into the models, lists and skeleton of a filter.
 * parseCorrectionJSON walks the nested containers in sorted key order and hands each member
 * flagged "internalModel" to parseModel, which decides its kind and stores the result in
 * `content`. The skeleton is built from the return values of the recursion, while everything else
 * gathers in that shared member, which parse() clears first and moves out last. Sides are
 * collected per container and become a controller only when the set is complete.
 */
#include "filter/CorrectionModelParser.h"

#include <spdlog/spdlog.h>

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QStringList>
#include <algorithm>

#include "filter/BurnEdgesController.h"
#include "qelcorrectionengine/Catalogue.h"

namespace {

constexpr const char* kTranslationContext = "KavCorrectionController";
const QString kGrainTypeList = QStringLiteral("GrainType");
const QString kOriginalGrain = QStringLiteral("Original");

// The document's text is itself the translation source string. Missing, empty or non-text members
// give a null string without a lookup.
QString translated(const QJsonObject& object, const char* key) {
    const QString text = object.value(QLatin1String(key)).toString();
    if (text.isEmpty()) return QString();
    return QCoreApplication::translate(kTranslationContext, text.toUtf8().constData());
}

QString text(const QJsonObject& object, const char* key) {
    return object.value(QLatin1String(key)).toString();
}

double number(const QJsonObject& object, const char* key) {
    return object.value(QLatin1String(key)).toDouble(0.0);
}

bool flag(const QJsonObject& object, const char* key) {
    return object.value(QLatin1String(key)).toBool(false);
}

// "Original" comes first and appears once, even if the engine lists it too: "A", "Original", "B"
// becomes "Original", "A", "B".
QStringList grainTypes() {
    QStringList choices{kOriginalGrain};
    for (const std::string& identifier :
         Qel::GrainCorrection::GetBlackAndWhiteFilmGrainIdentifiers()) {
        const QString choice = QString::fromStdString(identifier);
        if (choice != kOriginalGrain) choices.append(choice);
    }
    return choices;
}

// The first model of a name stays; a later one is dropped.
template <typename Model>
void registerOnce(std::map<QString, std::unique_ptr<Model>>& registry, const QString& name,
                  std::unique_ptr<Model> model) {
    // try_emplace does not move from `model` when the name is taken, so the rejected model is
    // destroyed on return.
    registry.try_emplace(name, std::move(model));
}

}  // namespace

QStringList sortedKeys(const QJsonObject& object) {
    QStringList keys = object.keys();
    // Compares code units, not locale order: "Z" (0x5A) sorts before "a" (0x61). The order also
    // decides which of two models with the same name registerOnce keeps within a container.
    std::sort(keys.begin(), keys.end());
    return keys;
}

CorrectionModelParser::CorrectionModelParser(
    const KavCorrectionModel::LinkedGroupConverters& converters)
    : converters(converters) {}

CorrectionModelContent CorrectionModelParser::parse(const QJsonDocument& document) {
    // Starts from empty content, so that a parser used twice does not mix two documents.
    content = CorrectionModelContent();
    const QJsonObject root = document.object();
    for (const QJsonValue& key : root.value(QStringLiteral("activateKey")).toArray())
        content.activationKeys.push_back(key.toString().toStdString());
    content.skeleton =
        parseCorrectionJSON(root.value(QStringLiteral("Corrections")).toObject(), QString());
    // The explicit move is required: `content` is a member, so it would otherwise be copied, which
    // its unique_ptr maps do not allow.
    return std::move(content);
}

QJsonObject CorrectionModelParser::parseCorrectionJSON(const QJsonObject& container,
                                                       const QString& path) {
    QJsonObject skeleton;
    // Local to this container, so four sides spread over two containers do not make a controller.
    ui::BurnEdgesCorrectionModel::SideMap sides;
    for (const QString& key : sortedKeys(container)) {
        const QJsonObject member = container.value(key).toObject();
        if (member.value(QStringLiteral("internalModel")).toBool(false)) {
            parseModel(key, member, path, skeleton, sides);
        } else {
            // For a container "B" inside a top-level "A" the path becomes "/A/B".
            skeleton.insert(key, parseCorrectionJSON(member, path + QLatin1Char('/') + key));
        }
    }
    // parseModel adds only names found in the side table, and map keys are unique, so equal sizes
    // mean that all sides are present. An incomplete set is dropped here and leaves no side key in
    // the skeleton.
    if (sides.size() == ui::BurnEdgesCorrectionModel::sideTable().size())
        initializeBurnEdgesController(skeleton, std::move(sides));
    return skeleton;
}

// The tests run in order and the first match returns, so the channels key and the side names win
// over the flags. An unflagged member becomes an ordinary parameter model.
void CorrectionModelParser::parseModel(const QString& key, const QJsonObject& model,
                                       const QString& path, QJsonObject& skeleton,
                                       ui::BurnEdgesCorrectionModel::SideMap& sides) {
    const QJsonValue presetModel = model.value(QStringLiteral("presetModel"));
    // The curves of the filter; their controller reads the rows.
    if (key == kLevelsAndCurvesKey) {
        content.levelsAndCurves = model;
        skeleton.insert(key, QJsonValue::Null);
        return;
    }
    if (const auto* side = ui::BurnEdgesCorrectionModel::findSide(key)) {
        // A side's preset list joins the skeleton at once, even if the set of sides stays
        // incomplete; the side's own key is not inserted.
        if (presetModel.isObject())
            skeleton.insert(addPresetModel(presetModel.toObject()), QJsonValue::Null);
        sides[key] = ui::BurnEdgesCorrectionModel::SideInfo{side->displayName, side->sideIndex,
                                                            getKavParametersInfo(model, path)};
        return;
    }
    if (flag(model, "UImodel")) {
        // Choice rows add no skeleton member, and a later block replaces an earlier one.
        content.choiceRowModel = std::make_unique<UICorrectionParameterModel>(model, key);
        return;
    }
    if (flag(model, "localAdjustments")) {
        content.localAdjustments = getKavParametersInfo(model, path);
        skeleton.insert(key, QJsonValue::Null);
        return;
    }
    // The parameters are read before the name is checked, so a dropped duplicate still leaves its
    // relocations behind.
    registerOnce(
        content.parameterModels, key,
        std::make_unique<KavCorrectionModel>(getKavParametersInfo(model, path),
                                             text(model, "EnablePallete"), key, converters));
    if (presetModel.isObject())
        skeleton.insert(addPresetModel(presetModel.toObject()), QJsonValue::Null);
    // The model and its preset list are siblings: model "M" with list "P" yields "M" and "P", both
    // null.
    skeleton.insert(key, QJsonValue::Null);
}

// Keeps the document's order, which becomes the row order. Numbers that are missing or of the
// wrong type become 0, flags false and texts empty.
std::vector<KavParameterInfo> CorrectionModelParser::getKavParametersInfo(const QJsonObject& model,
                                                                          const QString& path) {
    std::vector<KavParameterInfo> parameters;
    for (const QJsonValue& element : model.value(QStringLiteral("parameters")).toArray()) {
        const QJsonObject object = element.toObject();
        const QJsonValue name = object.value(QStringLiteral("name"));
        if (!name.isString()) {
            qDebug() << "Failed to readout parameter from config value [" << element
                     << "] skipping it";
            continue;
        }
        KavParameterInfo parameter(name.toString(), translated(object, "uiname"),
                                   number(object, "minValue"), number(object, "maxValue"),
                                   number(object, "defaultValue"), text(object, "units"));
        parameter.colored = text(object, "colored");
        parameter.separatorOnTop = flag(object, "separatorOnTop");
        parameter.gradientType = flag(object, "gradientType");
        parameter.groupTitle = translated(object, "groupTitle");
        parameter.leftLabel = translated(object, "leftLabel");
        parameter.rightLabel = translated(object, "rightLabel");
        parameter.linkedGroup = text(object, "linkedGroup");
        parameter.convertToPercents = flag(object, "convertToPercents");
        parameter.decimalFormat = flag(object, "decimalFormat");
        // Presence is what counts, so an empty location is recorded as well. `path` names the
        // enclosing container, without the model's own key.
        if (object.contains(QStringLiteral("locationInDic"))) {
            parameter.locationInDic = text(object, "locationInDic");
            content.relocations.add(path, parameter.locationInDic, parameter.name);
        }
        parameters.push_back(std::move(parameter));
    }
    return parameters;
}

// Returns the name even if registerOnce dropped the list as a duplicate, so each container that
// refers to a shared list still gets its skeleton member.
QString CorrectionModelParser::addPresetModel(const QJsonObject& presetModel) {
    const QString name = text(presetModel, "modelName");
    if (text(presetModel, "modelType") == QLatin1String("string")) {
        // Only the grain list is filled here, from the engine; other string lists start without
        // choices.
        const QStringList choices = name == kGrainTypeList ? grainTypes() : QStringList();
        registerOnce(content.stringModels, name,
                     std::make_unique<KavCorrectionStringModel>(name, choices));
    } else {
        registerOnce(
            content.presetModels, name,
            std::make_unique<KavCorrectionPresetsModel>(text(presetModel, "correctionParams"),
                                                        text(presetModel, "groupName"), name));
    }
    return name;
}

// One skeleton key stands for all the sides together. A later container with a full set replaces
// the controller of an earlier one.
void CorrectionModelParser::initializeBurnEdgesController(
    QJsonObject& skeleton, ui::BurnEdgesCorrectionModel::SideMap sides) {
    content.burnEdges = std::make_shared<ui::BurnEdgesController>(std::move(sides));
    skeleton.insert(content.burnEdges->burnEdgesKey(), QJsonValue::Null);
    spdlog::debug("Finishing Adjustments: Burn edges controller created");
}
