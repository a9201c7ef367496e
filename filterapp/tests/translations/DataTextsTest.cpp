// The texts the program shows from its data files, as the extractor finds them: in a small
// resource folder of every kind of data text, and in the program's own resources.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <stdexcept>

#include "translations/DataTexts.h"

namespace {

using ui::translations::DataText;

bool has(const std::vector<DataText>& texts, const char* context, const QString& source) {
    return std::any_of(texts.begin(), texts.end(), [&](const DataText& text) {
        return text.context == QLatin1String(context) && text.source == source;
    });
}

std::vector<DataText> fixtureTexts() {
    return ui::translations::collectDataTexts(QStringLiteral(KAV_DATA_TEXTS_FIXTURES));
}

TEST(DataTextsTest, EachKindOfDataTextComesInTheContextThatLooksItUp) {
    const std::vector<DataText> texts = fixtureTexts();
    // Correction model: slider labels, group titles and end texts; choice rows.
    EXPECT_TRUE(has(texts, "KavCorrectionController", QStringLiteral("Depth")));
    EXPECT_TRUE(has(texts, "KavCorrectionController", QStringLiteral("Depth Group")));
    EXPECT_TRUE(has(texts, "KavCorrectionController", QStringLiteral("Low \"end\"")));
    EXPECT_TRUE(has(texts, "KavCorrectionController", QStringLiteral("High\\end")));
    EXPECT_TRUE(has(texts, "UICorrectionParameterModel", QStringLiteral("Plain")));
    // The engine's preset list that the model names: each entry's key and its heading.
    EXPECT_TRUE(has(texts, "KavCorrectionPresetsModel", QStringLiteral("SplitWarmCool")));
    EXPECT_TRUE(has(texts, "KavCorrectionPresetsModel", QStringLiteral("Split warm/cool")));
    // The grain types: "Original" and the engine's identifiers.
    EXPECT_TRUE(has(texts, "KavCorrectionStringModel", QStringLiteral("Original")));
    EXPECT_TRUE(has(texts, "KavCorrectionStringModel", QStringLiteral("Push 3200")));
    // History categories and actions; preset names and tags.
    EXPECT_TRUE(has(texts, "ui::history::HistoryModel", QStringLiteral("SHAPES")));
    EXPECT_TRUE(has(texts, "ui::history::HistoryModel", QStringLiteral("Stretch")));
    EXPECT_TRUE(has(texts, "ui::history::HistoryModel", QStringLiteral("First Image")));
    EXPECT_TRUE(has(texts, "ui::preset::PresetsController", QStringLiteral("Calm Water")));
    EXPECT_TRUE(has(texts, "ui::preset::PresetsController", QStringLiteral("All")));
    EXPECT_TRUE(has(texts, "ui::preset::PresetsController", QStringLiteral("Quiet")));
}

TEST(DataTextsTest, NothingUntranslatedOrTwice) {
    const std::vector<DataText> texts = fixtureTexts();
    // The marker category the history list compares untranslated, empty texts, units, engine
    // names and the curve channels' names are no texts to translate.
    EXPECT_FALSE(
        has(texts, "ui::history::HistoryModel", QStringLiteral("original_image_category")));
    EXPECT_FALSE(has(texts, "ui::history::HistoryModel", QString()));
    EXPECT_FALSE(has(texts, "KavCorrectionController", QStringLiteral("%")));
    EXPECT_FALSE(has(texts, "KavCorrectionController", QStringLiteral("a")));
    EXPECT_FALSE(has(texts, "KavCorrectionController", QStringLiteral("Curve Channel")));
    // A string list other than the grain types has no entries.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const DataText& text) {
                                return text.context == QLatin1String("KavCorrectionStringModel");
                            }),
              7);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].context == texts[j].context && texts[i].source == texts[j].source)
                << texts[i].context.toStdString() << " / " << texts[i].source.toStdString();
    }
}

TEST(DataTextsTest, AFileTheConfigurationNamesMustBeReadable) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(QStringLiteral(KAV_DATA_TEXTS_FIXTURES)).exists());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("correctionModels")));
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(KAV_DATA_TEXTS_FIXTURES "/correctionModels/ApplicationConfigurations.json"),
        folder.filePath(QStringLiteral("correctionModels/ApplicationConfigurations.json"))));
    try {
        ui::translations::collectDataTexts(folder.path());
        FAIL() << "a missing correction model was read";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("TestGlobal.json"), std::string::npos)
            << error.what();
    }
    EXPECT_THROW(ui::translations::collectDataTexts(folder.filePath(QStringLiteral("none"))),
                 std::runtime_error);
}

TEST(DataTextsTest, TheProgramsOwnDataTextsAreFound) {
    const std::vector<DataText> texts =
        ui::translations::collectDataTexts(QStringLiteral(KAV_PROGRAM_RESOURCES));
    // Both filters' models, the shared history categories, both filters' presets.
    EXPECT_TRUE(has(texts, "KavCorrectionController", QStringLiteral("Warmth")));
    EXPECT_TRUE(has(texts, "KavCorrectionController", QStringLiteral("Tonality Protection")));
    EXPECT_TRUE(has(texts, "UICorrectionParameterModel", QStringLiteral("Type 14")));
    EXPECT_TRUE(has(texts, "KavCorrectionPresetsModel", QStringLiteral("SoftPortrait")));
    EXPECT_TRUE(has(texts, "ui::history::HistoryModel", QStringLiteral("WHITE BALANCE")));
    EXPECT_TRUE(has(texts, "ui::preset::PresetsController", QStringLiteral("Clean Cool")));
    EXPECT_TRUE(has(texts, "ui::preset::PresetsController", QStringLiteral("Silver Jubilee")));
}

TEST(DataTextsTest, TheSourceForLupdateQuotesEachTextAndNotesWhereItIsShown) {
    const QString source = ui::translations::lupdateSource(
        {{QStringLiteral("Ctx"), QStringLiteral("Say \"hi\" \\ now"), QStringLiteral("A note")}});
    EXPECT_NE(source.indexOf(
                  QStringLiteral("    //: A note\n"
                                 "    QT_TRANSLATE_NOOP(\"Ctx\", \"Say \\\"hi\\\" \\\\ now\"),")),
              -1)
        << source.toStdString();
}

}  // namespace
