/*
 * Checks the JSON model files of the Palvex and Quillon filters from three sides: their shape, the
 * effect of their parameters on a render, and the keys set by built-in presets. For the shape, a
 * recursive walk condenses a file into a Parse record that is compared with expected values. For
 * the effect, the descriptors are gathered into a flat list, and for each one a base tree and a
 * changed tree are rendered and compared. For the presets, the keys the engine returns must be
 * among the parameter names found in the preset's group.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "FilterTestSupport.h"
#include "qelcorrectionengine/Catalogue.h"

namespace {

using namespace filtertest;
using nlohmann::json;

// A file that is missing or malformed makes json::parse throw, which GoogleTest reports as a
// failure of the calling test.
json readModelFile(const std::string& name) {
    std::ifstream in(std::string(CORRECTION_MODELS_DIR) + "/" + name);
    return json::parse(in);
}

// What reading a correction-model file gives, walked the way the filter controller reads it:
// members in key order, containers recursed into, models classified.
struct Parse {
    // Containers appear here as nested objects, and models and preset lists as null, so the
    // nesting of a file can be compared as one value.
    json skeleton = json::object();
    int parameterModels = 0, presetLists = 0, choiceLists = 0, choiceRowModels = 0,
        burnEdgeControllers = 0;
    // Reset whenever a local model is met, so it holds the count of the last one read and not a
    // sum.
    int localDescriptors = 0;
    // Each entry pairs where a parameter would normally live, with its name as the last piece,
    // with the container path it is moved to. An empty second path means the root of the tree.
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> relocations;
    std::set<std::string> modelNames;
};

// The slash added at the end flushes the last piece, and empty pieces are dropped. "/A/B" and
// "A/B" both give A and B, while "/" gives an empty list.
std::vector<std::string> pieces(const std::string& path) {
    std::vector<std::string> out;
    std::string current;
    for (char c : path + "/") {
        if (c == '/') {
            if (!current.empty()) out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    return out;
}

// Only descriptors with a string name are counted, and count may be null when the caller has no
// use for the number. A location counts as a relocation only if it contains a slash; plain words
// such as "Geometry" are skipped.
void readDescriptors(const json& model, const std::string& path, Parse& p, int* count) {
    for (const auto& param : model.value("parameters", json::array())) {
        if (!param.contains("name") || !param["name"].is_string()) continue;
        if (count) ++*count;
        if (param.contains("locationInDic") && param["locationInDic"].is_string()) {
            const std::string location = param["locationInDic"];
            if (location.find('/') != std::string::npos) {
                // The path passed in is that of the container, so the source leaves out the model:
                // a parameter of GlobalAdj is listed directly below GlobalAdjustments.
                auto source = pieces(path);
                source.push_back(param["name"]);
                p.relocations.emplace_back(source, pieces(location));
            }
        }
    }
}

// Builds the skeleton of one container and adds to the counters in p on the way, calling itself
// for nested containers. The branches are tried in order and the special keys come first, so a
// curve or burn-edge model is recognised by its key before its flags are looked at.
json parseContainer(const json& container, const std::string& path, Parse& p) {
    json skeleton = json::object();
    int sides = 0;
    for (const auto& [key, value] : container.items()) {  // nlohmann keeps keys sorted
        // Anything without internalModel set to true is a container. A member that is not an
        // object is treated as an empty one, so a stray string or number would show up in the
        // skeleton as {} and fail the comparison.
        if (!value.is_object() || value.value("internalModel", false) != true) {
            skeleton[key] =
                parseContainer(value.is_object() ? value : json::object(), path + "/" + key, p);
            continue;
        }
        // The list is entered under its own modelName, beside the model that carries it and not
        // below it. The counters go up once per presetModel met, so a list attached to two models
        // would count twice.
        auto registerPreset = [&](const json& preset) {
            if (preset.value("modelType", "") == "string")
                ++p.choiceLists;
            else
                ++p.presetLists;
            skeleton[preset.value("modelName", "")] = nullptr;
        };
        if (key == "LAC_channels") {
            skeleton[key] = nullptr;
        } else if (key == "BurnEdgesLeft" || key == "BurnEdgesTop" || key == "BurnEdgesRight" ||
                   key == "BurnEdgesBottom") {
            if (value.contains("presetModel") && value["presetModel"].is_object())
                registerPreset(value["presetModel"]);
            readDescriptors(value, path, p, nullptr);
            // A side leaves no entry under its own key. The four are counted and stand in the
            // skeleton as one BurnEdges entry, added after the loop.
            ++sides;
        } else if (value.value("UImodel", false)) {
            // A choice row is counted but gets no skeleton entry, which is why borderType is
            // absent from the expected Quillon shape.
            ++p.choiceRowModels;
        } else if (value.value("localAdjustments", false)) {
            p.localDescriptors = 0;
            readDescriptors(value, path, p, &p.localDescriptors);
            skeleton[key] = nullptr;
        } else {
            readDescriptors(value, path, p, nullptr);
            // The set lets a model name that occurs in several containers count once.
            if (p.modelNames.insert(key).second) ++p.parameterModels;
            if (value.contains("presetModel") && value["presetModel"].is_object())
                registerPreset(value["presetModel"]);
            skeleton[key] = nullptr;
        }
    }
    // Fewer than four sides give neither the entry nor the controller, so dropping one side from a
    // file changes the skeleton.
    if (sides == 4) {
        skeleton["BurnEdges"] = nullptr;
        ++p.burnEdgeControllers;
    }
    return skeleton;
}

// The walk starts with an empty path, so the relocation sources begin at the first name below
// Corrections.
Parse parseFile(const json& document) {
    Parse p;
    p.skeleton = parseContainer(document.at("Corrections"), "", p);
    return p;
}

TEST(CorrectionModelFiles, PalvexFileHasTheDocumentedShape) {
    const json doc = readModelFile("PalvexGlobal.json");
    EXPECT_EQ(doc.at("name"), "Palvex");
    EXPECT_EQ(doc.at("activateKey"), json({"PalvexActive", "SelectiveTonalControlActive"}));
    for (const char* link : {"userGuideLink", "faqLink", "onlineSupportLink", "qelAcademyLink"})
        EXPECT_TRUE(doc.at("urls").at("helpMenu").at(link).is_string()) << link;
    const Parse p = parseFile(doc);
    EXPECT_EQ(
        p.skeleton,
        json::parse(R"({"LAC_channels": null, "PalvexLocalParams": null, "PalvexParams": null})"));
    EXPECT_EQ(p.parameterModels, 1);
    EXPECT_EQ(p.presetLists + p.choiceLists + p.choiceRowModels + p.burnEdgeControllers, 0);
    EXPECT_EQ(p.localDescriptors, 16);
    EXPECT_TRUE(p.relocations.empty());
    EXPECT_EQ(doc["Corrections"]["PalvexParams"]["parameters"].size(), 14u);
    // The walk does not read the descriptors of the curve model, so their number is taken from the
    // document itself.
    EXPECT_EQ(doc["Corrections"]["LAC_channels"]["parameters"].size(), 4u);
}

TEST(CorrectionModelFiles, QuillonFileHasTheDocumentedShape) {
    const json doc = readModelFile("QuillonGlobal.json");
    EXPECT_EQ(doc.at("name"), "Quillon");
    EXPECT_EQ(doc.at("activateKey"), json({"QuillonActive", "SelectiveTonalControlActive"}));
    const Parse p = parseFile(doc);
    EXPECT_EQ(p.skeleton, json::parse(R"({
    "GrainType": null, "Haze": null, "QuillonLocalParams": null, "RealGrain": null,
    "QuillonParams": {
      "ColorFilter": {"ColorFilterM": null, "colorFilterPresets": null},
      "FilmTypes": {"Grain": null, "LAC_channels": null, "Sensitivity": null, "filmTypesPresets": null},
      "FinishingAdjustments": {"Border": null, "BurnEdges": null, "NonSliders": null, "Toning": null,
                               "Vignette": null, "VignettePosition": null, "burnEdgesPresets": null,
                               "toningPresets": null, "vignettePresets": null},
      "GlobalAdjustments": {"GlobalAdj": null}}})"));
    EXPECT_EQ(p.modelNames,
              (std::set<std::string>{"GlobalAdj", "ColorFilterM", "Grain", "Sensitivity", "Toning",
                                     "Border", "NonSliders", "Vignette", "VignettePosition", "Haze",
                                     "RealGrain"}));
    // These five and the single choice list make up the six preset entries of the skeleton:
    // GrainType and the five names ending in Presets.
    EXPECT_EQ(p.presetLists, 5);
    EXPECT_EQ(p.choiceLists, 1);
    EXPECT_EQ(p.choiceRowModels, 1);
    EXPECT_EQ(p.burnEdgeControllers, 1);
    EXPECT_EQ(p.localDescriptors, 13);
    ASSERT_EQ(p.relocations.size(), 1u);
    EXPECT_EQ(
        p.relocations[0].first,
        (std::vector<std::string>{"QuillonParams", "GlobalAdjustments", "LightingV3BlackPoint"}));
    // The location consists of slashes only, which leaves no pieces: this parameter belongs in the
    // root of the tree.
    EXPECT_TRUE(p.relocations[0].second.empty());

    const json& q = doc["Corrections"]["QuillonParams"];
    const std::map<std::string, std::size_t> counts{
        {"GlobalAdj", q["GlobalAdjustments"]["GlobalAdj"]["parameters"].size()},
        {"ColorFilterM", q["ColorFilter"]["ColorFilterM"]["parameters"].size()},
        {"Grain", q["FilmTypes"]["Grain"]["parameters"].size()},
        {"Sensitivity", q["FilmTypes"]["Sensitivity"]["parameters"].size()},
        {"Toning", q["FinishingAdjustments"]["Toning"]["parameters"].size()},
        {"Border", q["FinishingAdjustments"]["Border"]["parameters"].size()},
        {"Vignette", q["FinishingAdjustments"]["Vignette"]["parameters"].size()},
        {"borderType", q["FinishingAdjustments"]["borderType"]["parameters"].size()}};
    EXPECT_EQ(counts, (std::map<std::string, std::size_t>{{"GlobalAdj", 17},
                                                          {"ColorFilterM", 2},
                                                          {"Grain", 2},
                                                          {"Sensitivity", 6},
                                                          {"Toning", 6},
                                                          {"Border", 3},
                                                          {"Vignette", 3},
                                                          {"borderType", 15}}));
    // Many parameters share a title, and the set keeps each title once.
    std::set<std::string> titles;
    for (const auto& param : q["GlobalAdjustments"]["GlobalAdj"]["parameters"])
        if (param.contains("groupTitle")) titles.insert(param["groupTitle"]);
    EXPECT_EQ(titles, (std::set<std::string>{"Brightness Adjustments", "Contrast Adjustments",
                                             "Structure Adjustments", "Tonality Protection"}));
}

// ---- Every parameter of both files changes a render when set to its maximum.

struct FileParameter {
    std::string filter;                  // "Palvex" or "Quillon"
    std::vector<std::string> container;  // containers above the model
    std::string model;
    // Empty when the model names no key that switches it on.
    std::string enableKey;
    json descriptor;
    bool local = false;
    // Set for the descriptors of LAC_channels, which are identified by their group and get a curve
    // instead of a number.
    bool curve = false;
};

// The path is passed by value and copied for each child, so siblings do not see each other's
// names.
void collect(const json& container, std::vector<std::string> path, const std::string& filter,
             std::vector<FileParameter>& out) {
    for (const auto& [key, value] : container.items()) {
        if (!value.is_object()) continue;
        if (value.value("internalModel", false) != true) {
            auto child = path;
            child.push_back(key);
            collect(value, child, filter, out);
            continue;
        }
        if (value.value("UImodel", false)) continue;  // choice rows name values, not parameters
        for (const auto& param : value.value("parameters", json::array())) {
            // The values are matched to the members by position, so this list must keep the order
            // in which FileParameter declares them.
            FileParameter p{filter,
                            path,
                            key,
                            value.value("EnablePallete", ""),
                            param,
                            value.value("localAdjustments", false),
                            key == "LAC_channels"};
            out.push_back(p);
        }
    }
}

// Values some parameters need around them to have anything to change.
void addContext(Qel::Dictionary& tree, const FileParameter& p) {
    // A curve gets an empty name, so the rules below that look at names do not apply to it, while
    // those that look at the model still could.
    const std::string name = p.curve ? "" : p.descriptor.at("name").get<std::string>();
    const std::vector<std::string> finishing{"QuillonParams", "FinishingAdjustments"};
    // These values go into the base tree, from which the changed tree is copied. If the tested
    // parameter is one of them, the changed tree later replaces it: toningStrength is 50 in the
    // base and at its maximum in the other.
    auto set = [&](const std::vector<std::string>& path, const std::string& key, double v) {
        setAt(tree, path, key, Qel::Value(v));
    };
    if (name.rfind("tone", 0) == 0 || name == "toningStrength") {
        set(finishing, "toningStrength", 50);
        set(finishing, "toneStrengthLow", 50);
        set(finishing, "toneStrengthHigh", 50);
    }
    if (p.model == "Vignette" || p.model == "VignettePosition") set(finishing, "vigAmount", -50);
    if (p.model == "Border" || name == "borderRandom") set(finishing, "borderType", 1);
    for (const char* side : {"Left", "Top", "Right", "Bottom"}) {
        // Strength and size are set together for the side found in the name, so that each has the
        // other to act on. A name ending in Top, for example, gets beStrengthTop 50 and beSizeTop
        // 30.
        if (name.size() > 0 && name.find(side) != std::string::npos && name.rfind("be", 0) == 0) {
            set(finishing, std::string("beStrength") + side, 50);
            set(finishing, std::string("beSize") + side, 30);
        }
    }
    if (name == "filmGrainSoftness") set({"QuillonParams", "FilmTypes"}, "filmGrain", 50);
    if (name == "colorFilterHue") set({"QuillonParams", "ColorFilter"}, "colorFilterStrength", 80);
    if (name == "adaptiveWP") {  // highlights to protect
        set({"QuillonParams", "GlobalAdjustments"}, "brightness", 100);
        setAt(tree, {"QuillonParams", "GlobalAdjustments"}, "mainControlsEnabled",
              Qel::Value(true));
    }
}

// Holds what both renders have in common: the filter's activation keys in the root, the model's
// own switch beside its parameters, and the context values.
Qel::Dictionary baseTree(const FileParameter& p, const json& doc) {
    Qel::Dictionary tree;
    for (const auto& key : doc.at("activateKey"))
        tree.SetValueForKey(key.get<std::string>(), Qel::Value(true));
    if (!p.enableKey.empty()) {
        // A model directly below Corrections has no container path, so its switch goes into the
        // root.
        if (p.container.empty())
            tree.SetValueForKey(p.enableKey, Qel::Value(true));
        else
            setAt(tree, p.container, p.enableKey, Qel::Value(true));
    }
    addContext(tree, p);
    return tree;
}

// A global parameter is written straight into the tree. A local one needs a control point to carry
// it; with withPoint false the point is still added, but without the tested value, which makes it
// the reference.
void setParameter(Qel::Dictionary& tree, const FileParameter& p, double value, bool withPoint) {
    const std::string name = p.descriptor.at("name");
    const std::string location = p.descriptor.value("locationInDic", "");
    if (!p.local) {
        // A location with a slash replaces the container path. For LightingV3BlackPoint the pieces
        // are empty, so the value lands in the root.
        std::vector<std::string> path =
            location.find('/') != std::string::npos ? pieces(location) : p.container;
        setAt(tree, path, name, Qel::Value(value));
        return;
    }
    // A control point at the centre carrying a brightness change and the parameter.
    const bool quillon = p.filter == "Quillon";
    // Colour selectivity only where it is the parameter under test, so that the point reaches
    // every tone around it otherwise.
    const double selectivity = location == "Geometry" ? 50 : 0;
    Qel::Dictionary point = controlPoint("1", 0.5, 0.5, 0.3, {}, selectivity, selectivity);
    // Each level is taken out into a variable of its own and changed there. The calls at the end
    // put them back from the inside out: point list, geometry, point.
    Qel::Dictionary geometry = point.GetValueForKey("Geometry").AsDictionary();
    Qel::Dictionary positive = geometry.GetValueForKey("PositiveControlPoints")
                                   .AsValueArray()
                                   .GetValueAtIndex(0)
                                   .AsDictionary();
    Qel::Dictionary corrections;
    // A brightness of 30 gives the point a visible effect, without which a change to its geometry
    // could not be seen. When brightness itself is under test, its maximum overwrites the 30.
    Qel::Dictionary local{{quillon ? "brightness" : "PalvexBrightness", Qel::Value(30.0)}};
    if (quillon)
        corrections.SetValueForKey("QuillonLocalParams", Qel::Value(local));
    else
        corrections = local;
    if (withPoint) {
        if (location == "Geometry") {
            positive.SetValueForKey(name, Qel::Value(value));
        } else if (location == "Corrections" || !quillon) {
            // Palvex keeps its local values directly in Corrections, whereas Quillon nests them
            // one level deeper.
            corrections.SetValueForKey(name, Qel::Value(value));
        } else {
            local.SetValueForKey(name, Qel::Value(value));
            // The nested dictionary was already stored before the value was added, so it is stored
            // again.
            corrections.SetValueForKey("QuillonLocalParams", Qel::Value(local));
        }
    }
    Qel::ValueArray positives;
    positives.Append(Qel::Value(positive));
    geometry.SetValueForKey("PositiveControlPoints", Qel::Value(positives));
    point.SetValueForKey("Geometry", Qel::Value(geometry));
    point.SetValueForKey("Corrections", Qel::Value(corrections));
    addPoints(tree, {point});
}

TEST(CorrectionModelFiles, EveryParameterAtItsMaximumChangesTheRender) {
    enginetest::RunningEngine engine;
    ImagePtr chart = chartImage();
    int checked = 0;
    for (const char* file : {"PalvexGlobal.json", "QuillonGlobal.json"}) {
        const json doc = readModelFile(file);
        std::vector<FileParameter> parameters;
        collect(doc.at("Corrections"), {}, doc.at("name"), parameters);
        for (const FileParameter& p : parameters) {
            // Both trees start out equal, so the difference measured below comes from the tested
            // value.
            Qel::Dictionary base = baseTree(p, doc), changed = base;
            std::string label;
            if (p.curve) {
                label = p.descriptor.at("group");
                Qel::ValueArray points;
                // The end nodes describe the straight line from (0, 0) to (1, 1), and this point
                // lifts its middle from 0.5 to 0.8.
                points.Append(
                    Qel::Value(Qel::Dictionary{{"X", Qel::Value(0.5)}, {"Y", Qel::Value(0.8)}}));
                const Qel::Dictionary curve{
                    {"lowNodeX", Qel::Value(0.0)},  {"lowNodeY", Qel::Value(0.0)},
                    {"highNodeX", Qel::Value(1.0)}, {"highNodeY", Qel::Value(1.0)},
                    {"points", Qel::Value(points)}, {"gamma", Qel::Value(0.0)}};
                setAt(changed, p.container, label, Qel::Value(curve));
            } else {
                label = p.descriptor.at("name");
                const double maximum = p.descriptor.value("maxValue", 0.0);
                // The base needs the control point as well. Without it the brightness of 30 alone
                // would make the renders differ, and the test would pass whatever the parameter
                // does.
                if (p.local) {
                    setParameter(base, p, 0.0, false);
                    setParameter(changed, p, maximum, true);
                } else {
                    setParameter(changed, p, maximum, false);
                }
            }
            // The limit lies between one and two 8-bit levels, so a rounding step of a single
            // level does not count as an effect.
            EXPECT_GT(maxDifference(render(chart.get(), changed), render(chart.get(), base)),
                      1.5f / 255.0f)
                << file << ": " << p.model << "/" << label;
            ++checked;
        }
    }
    // Guards against a walk that finds too little and so passes without checking much. Palvex
    // alone supplies at least 14 + 4 + 16 = 34 parameters.
    EXPECT_GT(checked, 90);
}

// ---- Every key a built-in preset sets is a parameter of its group's models.

void namesBelow(const json& node, std::set<std::string>& names) {
    // Collects names from models at any depth below the node. A curve is entered under its group,
    // since that is the key its value is stored under.
    for (const auto& [key, value] : node.items()) {
        if (!value.is_object()) continue;
        if (value.value("internalModel", false) != true) {
            namesBelow(value, names);
            continue;
        }
        for (const auto& param : value.value("parameters", json::array())) {
            if (key == "LAC_channels" && param.contains("group"))
                names.insert(param["group"]);
            else if (param.contains("name") && param["name"].is_string())
                names.insert(param["name"]);
        }
    }
}

void presetModels(const json& node, const json& corrections, std::vector<json>& out) {
    for (const auto& [key, value] : node.items()) {
        if (!value.is_object()) continue;
        if (value.value("internalModel", false) == true) {
            // Lists of type "string" are left out, as they are counted apart from the preset lists
            // in the shape test as well.
            if (value.contains("presetModel") &&
                value["presetModel"].value("modelType", "") != "string")
                out.push_back(value["presetModel"]);
        } else {
            presetModels(value, corrections, out);
        }
    }
}

TEST(CorrectionModelFiles, EveryPresetKeyIsAParameterOfItsGroup) {
    const json doc = readModelFile("QuillonGlobal.json");
    std::vector<json> lists;
    presetModels(doc.at("Corrections"), doc.at("Corrections"), lists);
    ASSERT_EQ(lists.size(), 5u);
    for (const json& list : lists) {
        const std::string correction = list.at("correctionParams"), group = list.at("groupName"),
                          name = list.at("modelName");
        std::set<std::string> parameters;
        // The names come from the whole group, so a preset may also set parameters of models other
        // than the one that carries its list.
        namesBelow(doc.at("Corrections").at(correction).at(group), parameters);
        std::vector<Qel::KavPartialPresetEntry> entries;
        ASSERT_TRUE(Qel::KavGetPartialPresetEntries(name, entries)) << name;
        ASSERT_GE(entries.size(), 5u) << name;
        for (const auto& entry : entries) {
            Qel::Dictionary values;
            ASSERT_TRUE(Qel::KavGetPresetParameters(correction, group, name, entry.key, values))
                << name << "/" << entry.key;
            // An empty preset would pass the loop below without a single check.
            EXPECT_GT(values.Count(), 0u);
            for (const std::string& key : values.GetKeys())
                EXPECT_TRUE(parameters.count(key)) << name << "/" << entry.key << ": " << key;
        }
    }
}

}  // namespace
