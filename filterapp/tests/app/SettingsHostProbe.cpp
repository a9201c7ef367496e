// Builds the settings facade in a process of its own, so that the host detected from its parent
// is the launcher's, and prints as JSON on standard output what the host changes: the keys that
// saving the preferences writes, and the JPEG quality and TIFF compression row after a reset.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "SettingsFixture.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    SettingsFixture fixture(ui::common::ApplicationConfiguration::Palvex);
    fixture.store->clear();  // nothing but what saving writes
    ui::settings::Settings& settings = fixture.start();
    fixture.imageOptions->setJpegQualityPercentValue(55);
    fixture.imageOptions->tiffCompressionController()->setCurrentIndex(1);
    settings.saveSettings();
    const QStringList saved = fixture.store->allKeys();
    settings.resetAllSettingsToDefault();
    const QJsonObject result{
        {QStringLiteral("hostType"),
         static_cast<int>(ui::common::ApplicationConfiguration::get().host().type())},
        {QStringLiteral("saved"), QJsonArray::fromStringList(saved)},
        {QStringLiteral("jpegAfterReset"),
         static_cast<int>(fixture.imageOptions->jpegQualityPercentValue())},
        {QStringLiteral("tiffCompressionAfterReset"),
         fixture.imageOptions->tiffCompressionController()->currentIndex()}};
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
