#pragma once

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <atomic>
#include <functional>
#include <utility>
#include <vector>

class QMouseEvent;

namespace ui::customQmlTypes {

// Watches the mouse events delivered to the items inside it. Listed event types that happen on or
// near a tracked element are reported: filter events are swallowed, notify events go on. It can
// also swallow the next press or release for a while. The sliders use it to reset a value by a
// double-click on the handle without the click's release reaching the slider.
class EventFilter : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QList<QVariant> filterEvents READ getFilterEvents WRITE setFilterEvents NOTIFY
                   filterEventsChanged)
    Q_PROPERTY(QList<QVariant> notifyEvents READ getNotifyEvents WRITE setNotifyEvents NOTIFY
                   notifyEventsChanged)
    Q_PROPERTY(float clickableAreaScale READ getClickableAreaScale WRITE setClickableAreaScale)
public:
    explicit EventFilter(QQuickItem* parent = nullptr);

    // The event types in order, as integers.
    QList<QVariant> getFilterEvents() const;
    QList<QVariant> getNotifyEvents() const;
    // Elements that are not event types become 0 (no event).
    void setFilterEvents(const QList<QVariant>& events);
    void setNotifyEvents(const QList<QVariant>& events);
    float getClickableAreaScale() const;
    void setClickableAreaScale(float scale);

    // Swallows the next press or release on any child that is not a tracked element itself,
    // within `ms` milliseconds.
    Q_INVOKABLE void handleNextClickForMs(int ms);
    // Tracks one more element. An element destroyed before the filter is skipped from then on.
    Q_INVOKABLE void addTrackElement(QQuickItem* item);

Q_SIGNALS:
    void eventDetected(QEvent::Type eventType, int x, int y, QString trackedObjectName);
    void notifyEventDetected(QEvent::Type eventType, int x, int y);
    void filterEventsChanged();
    void notifyEventsChanged();

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    using EventTypes = std::vector<QEvent::Type>;

    // Whether the event happened within reach of a tracked element, and that element's name.
    std::pair<bool, QString> happenedOnTrackElem(const QMouseEvent& event) const;
    void mousePressReleaseEventDetected(bool onTrackedElement);
    // A double-click after a press or release that missed every tracked element.
    bool falsePositiveEvent() const;
    static bool findEventInListAndNotify(const EventTypes& events, QEvent::Type type,
                                         const std::function<void()>& action);
    bool isTracked(const QQuickItem* item) const;

    EventTypes filterEventTypes;
    EventTypes notifyEventTypes;
    std::atomic<bool> handleNextClick{false};
    std::vector<QPointer<QQuickItem>> trackedElements;
    // For each recent press or release, whether it happened on a tracked element; oldest first.
    std::vector<bool> pressReleaseHistory;
    float clickableAreaScale = 1.1F;
};

}  // namespace ui::customQmlTypes
