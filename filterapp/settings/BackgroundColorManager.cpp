/*
 * Keeps one index into a fixed list of four colours and signals when it moves. The setters drop
 * input that matches no entry and pass the rest to `select`, while `selectNextColor` moves the
 * index itself. The settings controller built in the constructor gets the same colours as rows,
 * and a choice confirmed there returns through `settingConfirmed`.
 */
#include "settings/BackgroundColorManager.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

#include "settings/SettingsPropertyController.h"
#include "settings/SettingsPropertyModel.h"

namespace ui::common {
namespace {

// Zero-based: the colours fill rows 0 to 3, so this must change if the list grows.
constexpr int kUseLastSettingRow = 4;

// The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup returns the
// English text.
QString translated(const char* text) {
    return QCoreApplication::translate("ui::common::BackgroundColorManager", text);
}

}  // namespace

BackgroundColorManager::BackgroundColorManager(QSettings& settings)
    : QObject(nullptr),
      colors{QColor(QStringLiteral("#FFFFFF")), QColor(QStringLiteral("#979797")),
             QColor(QStringLiteral("#414141")), QColor(QStringLiteral("#000000"))} {
    auto* model = new ui::settings::SettingsPropertyModel();
    // Paired with `colors` by position, so both lists need the same order and length. The macro
    // only marks the text; translation happens in the loop below.
    const char* const names[] = {
        QT_TRANSLATE_NOOP("ui::common::BackgroundColorManager", "White"),
        QT_TRANSLATE_NOOP("ui::common::BackgroundColorManager", "Gray"),
        QT_TRANSLATE_NOOP("ui::common::BackgroundColorManager", "Dark Gray"),
        QT_TRANSLATE_NOOP("ui::common::BackgroundColorManager", "Black")};
    for (int i = 0; i < colors.size(); ++i) model->appendValue(translated(names[i]), colors[i]);
    model->appendLastUsedValue();
    controller = std::make_unique<ui::settings::SettingsPropertyController>(
        settings, model, kUseLastSettingRow, QStringLiteral("backgroundSetting"), true);
    connect(controller.get(), &ui::settings::SettingsPropertyController::currentIndexConfirmed,
            this, &BackgroundColorManager::settingConfirmed);
}

// Defined here because the header only forward-declares the controller type, which `unique_ptr`
// needs complete to delete it.
BackgroundColorManager::~BackgroundColorManager() = default;

void BackgroundColorManager::registerProperties(QQmlApplicationEngine& engine,
                                                const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
}

QColor BackgroundColorManager::backgroundColor() const { return colors[currentIndex]; }

void BackgroundColorManager::select(int index) {
    // Choosing the current colour again emits nothing.
    if (index == currentIndex) return;
    currentIndex = index;
    Q_EMIT backgroundColorChanged(colors[index]);
}

void BackgroundColorManager::setBackgroundColor(const QColor& color) {
    const int index = colors.indexOf(color);
    if (index >= 0) select(index);
}

void BackgroundColorManager::setBackgroundColorByIndex(int index) {
    if (index >= 0 && index < colors.size()) select(index);
}

int BackgroundColorManager::getCurrentColorIndex() const { return currentIndex; }

ui::settings::SettingsPropertyController* BackgroundColorManager::getController() const {
    return controller.get();
}

void BackgroundColorManager::selectNextColor() {
    // From the last index, (3 + 1) % 4 gives 0.
    currentIndex = (currentIndex + 1) % colors.size();
    Q_EMIT backgroundColorChanged(colors[currentIndex]);
}

void BackgroundColorManager::settingConfirmed(int, QVariant value) {
    // `canConvert` checks only the type: a string that names no colour passes it but yields an
    // invalid QColor, which the second test rejects.
    if (value.canConvert<QColor>() && value.value<QColor>().isValid())
        setBackgroundColor(value.value<QColor>());
}

}  // namespace ui::common
