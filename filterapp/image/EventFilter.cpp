/*
 * Mouse events bound for the filter's child items pass through childMouseEventFilter(), which
 * decides whether an event goes on, is reported, or is reported and stopped. A press or release
 * first enters a short history and may use up the one-shot swallow flag. An event near a tracked
 * element is then looked up in the notify list and after that in the filter list. The history lets
 * a double-click count only when the recent presses and releases were hits too. The two lists
 * arrive as variants and are held as event types.
 */
#include "image/EventFilter.h"

#include <QMetaType>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "image/Rounding.h"

namespace ui::customQmlTypes {

namespace {

// Past this many entries the history drops its oldest ones.
constexpr std::size_t kHistoryLimit = 6;
// The sixth entry brings the history to its limit and the three oldest go, which leaves three;
// between calls it therefore holds at most five.
constexpr std::size_t kHistoryDrop = 3;

QEvent::Type toEventType(const QVariant& element) {
    const int typeId = qMetaTypeId<QEvent::Type>();
    if (element.userType() == typeId) {
        return element.value<QEvent::Type>();
    }
    // convert() changes a variant in place, so it works on a copy of the caller's element.
    QVariant converted = element;
    if (!converted.convert(typeId)) {
        return QEvent::None;
    }
    return converted.value<QEvent::Type>();
}

// Keeps one type per element in the same order: an element that cannot be converted still takes
// its place, as QEvent::None.
std::vector<QEvent::Type> toEventTypes(const QList<QVariant>& elements) {
    std::vector<QEvent::Type> types;
    types.reserve(static_cast<std::size_t>(elements.size()));
    for (const QVariant& element : elements) {
        types.push_back(toEventType(element));
    }
    return types;
}

// Whether the list differs from the types held, which it then replaces.
bool replaceEventTypes(std::vector<QEvent::Type>& held, const QList<QVariant>& elements) {
    // The converted types are compared, not the variants, so a list that spells the same types
    // differently causes no change signal.
    std::vector<QEvent::Type> types = toEventTypes(elements);
    if (types == held) {
        return false;
    }
    held = std::move(types);
    return true;
}

QList<QVariant> toIntegers(const std::vector<QEvent::Type>& types) {
    QList<QVariant> integers;
    for (const QEvent::Type type : types) {
        integers.append(static_cast<int>(type));
    }
    return integers;
}

// Guards the cast to QMouseEvent in childMouseEventFilter(): these four types are carried by that
// class, whereas hover, wheel and touch events have classes of their own.
bool isMouseEvent(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return true;
        default:
            return false;
    }
}

}  // namespace

EventFilter::EventFilter(QQuickItem* parent) : QQuickItem(parent) {
    qRegisterMetaType<QEvent::Type>("QEvent::Type");
    // Qt calls childMouseEventFilter() only for items that have this flag set.
    setFiltersChildMouseEvents(true);
}

QList<QVariant> EventFilter::getFilterEvents() const { return toIntegers(filterEventTypes); }

QList<QVariant> EventFilter::getNotifyEvents() const { return toIntegers(notifyEventTypes); }

void EventFilter::setFilterEvents(const QList<QVariant>& events) {
    if (replaceEventTypes(filterEventTypes, events)) {
        Q_EMIT filterEventsChanged();
    }
}

void EventFilter::setNotifyEvents(const QList<QVariant>& events) {
    if (replaceEventTypes(notifyEventTypes, events)) {
        Q_EMIT notifyEventsChanged();
    }
}

float EventFilter::getClickableAreaScale() const { return clickableAreaScale; }

void EventFilter::setClickableAreaScale(float scale) {
    if (scale != clickableAreaScale) {
        clickableAreaScale = scale;
    }
}

void EventFilter::handleNextClickForMs(int ms) {
    // The flag is taken back by whichever comes first, a press or release or the timer. With
    // `this` as its context, the timer's callback is dropped when the filter is destroyed.
    handleNextClick.exchange(true);
    QTimer::singleShot(ms, this, [this] { handleNextClick.exchange(false); });
}

void EventFilter::addTrackElement(QQuickItem* item) { trackedElements.emplace_back(item); }

bool EventFilter::isTracked(const QQuickItem* item) const {
    return std::any_of(trackedElements.begin(), trackedElements.end(),
                       [item](const QPointer<QQuickItem>& element) {
                           return !element.isNull() && element.data() == item;
                       });
}

std::pair<bool, QString> EventFilter::happenedOnTrackElem(const QMouseEvent& event) const {
    // With no element tracked, every position counts as a hit and the reported name is empty.
    if (trackedElements.empty()) {
        return {true, QString()};
    }
    const QPoint position = ui::image::roundHalfUp(event.localPos());
    for (const QPointer<QQuickItem>& element : trackedElements) {
        // A handle made by a Loader or a Repeater may be gone before the filter.
        if (element.isNull()) {
            continue;
        }
        // The reach extends to both sides of the element's x and y by its scaled size. With a
        // width of 20, a scale of 1.1 and an x of 100, positions from 78 to 122 are hits. The
        // first match in the order of tracking gives the name.
        const double reachX = element->width() * static_cast<double>(clickableAreaScale);
        const double reachY = element->height() * static_cast<double>(clickableAreaScale);
        if (reachX >= std::abs(position.x() - element->x()) &&
            reachY >= std::abs(position.y() - element->y())) {
            return {true, element->objectName()};
        }
    }
    return {false, QString()};
}

void EventFilter::mousePressReleaseEventDetected(bool onTrackedElement) {
    pressReleaseHistory.push_back(onTrackedElement);
    if (pressReleaseHistory.size() >= kHistoryLimit) {
        pressReleaseHistory.erase(pressReleaseHistory.begin(),
                                  pressReleaseHistory.begin() + kHistoryDrop);
    }
}

// One miss among the held entries is enough, while an empty history is no false positive. A miss
// stays in force until it is dropped as old or an accepted double-click clears the history.
bool EventFilter::falsePositiveEvent() const {
    return std::find(pressReleaseHistory.begin(), pressReleaseHistory.end(), false) !=
           pressReleaseHistory.end();
}

bool EventFilter::findEventInListAndNotify(const EventTypes& events, QEvent::Type type,
                                           const std::function<void()>& action) {
    if (std::find(events.begin(), events.end(), type) == events.end()) {
        return false;
    }
    action();
    return true;
}

bool EventFilter::childMouseEventFilter(QQuickItem* item, QEvent* event) {
    if (isTracked(item) || !isMouseEvent(*event)) {
        return false;
    }
    const auto& mouseEvent = static_cast<const QMouseEvent&>(*event);
    const auto [happened, name] = happenedOnTrackElem(mouseEvent);
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        // The history is updated before the swallow flag is looked at, so a swallowed press or
        // release still counts in it. exchange() reads and clears the flag in one step, so the
        // flag stops a single event, hit or miss.
        mousePressReleaseEventDetected(happened);
        if (handleNextClick.exchange(false)) {
            return true;
        }
    }
    if (!happened) {
        return false;
    }
    if (type == QEvent::MouseButtonDblClick) {
        if (falsePositiveEvent()) {
            return false;
        }
        pressReleaseHistory.clear();
    }
    const QPoint position = ui::image::roundHalfUp(mouseEvent.localPos());
    // The notify list goes first and ends the method, so a type that stands in both lists is
    // reported as a notify event and still reaches the child.
    if (findEventInListAndNotify(notifyEventTypes, type, [&] {
            Q_EMIT notifyEventDetected(type, position.x(), position.y());
        })) {
        return false;
    }
    // C++17 does not let a lambda capture a structured binding, hence the named copy. A match
    // returns true, which ends the delivery to the child.
    return findEventInListAndNotify(filterEventTypes, type, [&, trackedName = name] {
        Q_EMIT eventDetected(type, position.x(), position.y(), trackedName);
    });
}

}  // namespace ui::customQmlTypes
