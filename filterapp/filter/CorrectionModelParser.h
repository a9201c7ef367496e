#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "filter/BurnEdgesCorrectionModel.h"
#include "filter/CorrectionModelContent.h"

// The member of a model that holds the levels-and-curves channels.
inline const QString kLevelsAndCurvesKey = QStringLiteral("LAC_channels");

// A container's member keys in ascending order of their UTF-16 code units: the order in which
// the parser and the controller both walk a skeleton.
QStringList sortedKeys(const QJsonObject& object);

// Reads a correction-model document. Nothing in it is fatal: a parameter without a text name is
// skipped, missing members take their defaults, a member that is not an object is an empty
// container, and a document that is not an object describes nothing.
class CorrectionModelParser {
public:
    // The parameter models it creates refer to `converters`, which must outlive them.
    explicit CorrectionModelParser(const KavCorrectionModel::LinkedGroupConverters& converters);

    CorrectionModelContent parse(const QJsonDocument& document);

private:
    // The skeleton of one container; `path` is "" at the top and grows by "/" and the key.
    QJsonObject parseCorrectionJSON(const QJsonObject& container, const QString& path);
    // Classifies one model member and registers what it describes.
    void parseModel(const QString& key, const QJsonObject& model, const QString& path,
                    QJsonObject& skeleton, ui::BurnEdgesCorrectionModel::SideMap& sides);
    std::vector<KavParameterInfo> getKavParametersInfo(const QJsonObject& model,
                                                       const QString& path);
    // Registers a preset or choice list and returns its name.
    QString addPresetModel(const QJsonObject& presetModel);
    void initializeBurnEdgesController(QJsonObject& skeleton,
                                       ui::BurnEdgesCorrectionModel::SideMap sides);

    const KavCorrectionModel::LinkedGroupConverters& converters;
    CorrectionModelContent content;
};
