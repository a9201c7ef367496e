#pragma once

#include <QAbstractListModel>
#include <QJsonDocument>
#include <QObject>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class QQmlApplicationEngine;

namespace ui::image {
class LuminanceDrawer;
}

namespace ui::luminance {

class LuminanceModel;

// The luminance-zones panel: its button model, the enable switch, and the drawer that the preview
// image provider paints the marked zones with.
class LuminanceController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* model READ getModel NOTIFY modelChanged)
    Q_PROPERTY(bool enableLuminance READ enableLuminance WRITE setEnableLuminance NOTIFY
                   enableLuminanceChanged)
public:
    // `luminanceParameters`: an array of objects with the strings "zoneColor" and "overlayColor".
    explicit LuminanceController(const QJsonDocument& luminanceParameters,
                                 QObject* parent = nullptr);
    ~LuminanceController() override;

    // (zone colour, overlay colour) of every element; missing members read as empty strings.
    static std::vector<std::pair<QString, QString>> getVectorOfColors(
        const QJsonDocument& luminanceParameters);

    // Publishes the controller under `name` and its model as "LuminanceModel".
    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    QAbstractListModel* getModel() const;
    std::shared_ptr<ui::image::LuminanceDrawer> getLuminanceDrawer() const;
    bool enableLuminance() const;
    void setEnableLuminance(bool enable);

    // Marks (or unmarks) a zone as pressed.
    Q_INVOKABLE void activateLuminance(int index, bool value);
    // Shows a zone while its button is hovered; a pressed zone stays when the hover ends.
    Q_INVOKABLE void hoverLuminance(int index, bool value);
    // Before another image loads: overlay on, no zone marked.
    void reset();

Q_SIGNALS:
    void modelChanged();
    void enableLuminanceChanged();

private:
    std::unique_ptr<LuminanceModel> model;
    std::shared_ptr<ui::image::LuminanceDrawer> drawer;
    bool enabled = true;
};

}  // namespace ui::luminance
