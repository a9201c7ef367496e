#pragma once

#include <QJsonObject>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "filter/IBurnEdgesController.h"
#include "filter/KavCorrectionModel.h"
#include "filter/KavCorrectionPresetsModel.h"
#include "filter/KavCorrectionStringModel.h"
#include "filter/KavParameterInfo.h"
#include "filter/RelocationTable.h"
#include "filter/UICorrectionParameterModel.h"

// What a correction-model document describes: the models, lists and side tools of the filter,
// the skeleton of its parameter tree and the keys that switch the filter on.
struct CorrectionModelContent {
    // The "activateKey" entries in order; the first one is the filter's activation key.
    std::vector<std::string> activationKeys;
    // Mirrors the correction tree: containers are nested objects, every model, list and side
    // tool that contributes to the parameter tree is a null member.
    QJsonObject skeleton;
    std::map<QString, std::unique_ptr<KavCorrectionModel>> parameterModels;
    std::map<QString, std::unique_ptr<KavCorrectionPresetsModel>> presetModels;
    std::map<QString, std::unique_ptr<KavCorrectionStringModel>> stringModels;
    // The choice rows; null when the file has none.
    std::unique_ptr<UICorrectionParameterModel> choiceRowModel;
    // The sliders of a control point.
    std::vector<KavParameterInfo> localAdjustments;
    // The burn edges; null unless a container held all four sides.
    std::shared_ptr<ui::IBurnEdgesController> burnEdges;
    RelocationTable relocations;
    // The "LAC_channels" object: which channels have curves and their engine keys. The last one
    // of the file counts; none when the file has no curves.
    std::optional<QJsonObject> levelsAndCurves;
};
