#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QSettings>
#include <QVariant>
#include <memory>

class QQmlApplicationEngine;

namespace ui::settings {
class SettingsPropertyController;
}

namespace ui::common {

// The colour behind the preview: one of four greys, cycled with a shortcut or chosen in the
// preferences ("backgroundSetting"), where a fifth row keeps the colour of the previous run.
class BackgroundColorManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY
                   backgroundColorChanged)
    Q_PROPERTY(ui::settings::SettingsPropertyController* controller READ getController NOTIFY
                   controllerChanged)
public:
    explicit BackgroundColorManager(QSettings& settings);
    ~BackgroundColorManager() override;

    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    QColor backgroundColor() const;
    // Selects the list colour equal to `color`; other colours are ignored.
    void setBackgroundColor(const QColor& color);
    // Indexes outside 0..3 are ignored.
    void setBackgroundColorByIndex(int index);
    int getCurrentColorIndex() const;
    ui::settings::SettingsPropertyController* getController() const;

    // Moves to the next colour, wrapping around; always announces it.
    Q_INVOKABLE void selectNextColor();

Q_SIGNALS:
    void backgroundColorChanged(QColor color);
    void controllerChanged();

private Q_SLOTS:
    void settingConfirmed(int row, QVariant value);

private:
    void select(int index);

    const QList<QColor> colors;
    int currentIndex = 2;
    std::unique_ptr<ui::settings::SettingsPropertyController> controller;
};

}  // namespace ui::common
