#pragma once

#include <QObject>
#include <QString>
#include <mutex>

class QQmlApplicationEngine;

namespace ui::window {

// State of the modal progress popup. The setters may be called from worker threads; QML reads
// the properties on the GUI thread and receives the signals queued.
class ProgressBarPopupController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(float progress READ progress NOTIFY progressChanged)
public:
    explicit ProgressBarPopupController(QObject* parent = nullptr);

    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    // Shows the popup with `text` and the bar at 0; with `autoHide` it hides itself at 1.0.
    void displayProgressBar(const QString& text, bool autoHide);
    void setProgress(float progress);
    void setText(const QString& text);
    void setVisible(bool visible);
    void hideProgressBarWindow();
    void setAutoHide(bool autoHide);

    bool visible() const;
    QString text() const;
    float progress() const;
    bool autoHide() const;

Q_SIGNALS:
    void visibleChanged(bool visible);
    void textChanged(const QString& text);
    void progressChanged(float progress);

private:
    mutable std::mutex mutex;
    bool visibleValue = false;
    QString textValue;
    float progressValue = 0.0f;
    bool autoHideValue = false;
};

}  // namespace ui::window
