/*
 * Walks a slash-separated path from a top-level window down to one object. For each further
 * segment it lists everything below the object reached so far, breadth first, and takes the first
 * or the n-th match by object name or type. Nothing is kept between calls, so a path always
 * reflects the objects that exist at that moment. A segment that fails ends the walk with a fault
 * that quotes the whole path.
 */
#include "uitest/ItemPath.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QWindow>
#include <deque>
#include <xmlrpc-c/base.hpp>

namespace ui::uitest {

namespace {

[[noreturn]] void badPath(const QString& path, const QString& why,
                          xmlrpc_c::fault::code_t code = xmlrpc_c::fault::CODE_TYPE) {
    throw xmlrpc_c::fault(QStringLiteral("item path \"%1\": %2").arg(path, why).toStdString(),
                          code);
}

// The name QML gives a class: "Button_QMLTYPE_3" and "QQuickButton" are both "Button".
QString qmlName(const char* className) {
    QString name = QString::fromLatin1(className);
    for (const QLatin1String marker : {QLatin1String("_QMLTYPE_"), QLatin1String("_QML_")}) {
        const int at = name.indexOf(marker);
        // A marker at the very start is left alone, since cutting there would leave an empty name.
        if (at > 0) name.truncate(at);
    }
    if (name.startsWith(QLatin1String("QQuick"))) name.remove(0, 6);
    return name;
}

// Base classes count too: "#AbstractButton" finds a Button, and "#Item" matches any QQuickItem.
bool hasType(const QObject* object, const QString& type) {
    for (const QMetaObject* meta = object->metaObject(); meta != nullptr;
         meta = meta->superClass()) {
        if (qmlName(meta->className()) == type) return true;
    }
    return false;
}

// The objects below `root`, breadth first, each once.
QList<QObject*> descendants(QObject* root) {
    QList<QObject*> found;
    // `root` counts as seen from the start, so it is never among its own descendants. An item is
    // often both a visual child and an owned child of the same parent; without this set it would
    // be listed twice and shift the numbers in "#Type[n]".
    QSet<QObject*> seen{root};
    std::deque<QObject*> queue{root};
    const auto visit = [&](QObject* child) {
        if (child == nullptr || seen.contains(child)) return;
        seen.insert(child);
        found.append(child);
        queue.push_back(child);
    };
    while (!queue.empty()) {
        QObject* object = queue.front();
        queue.pop_front();
        if (auto* window = qobject_cast<QQuickWindow*>(object)) visit(window->contentItem());
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            for (QQuickItem* child : item->childItems()) visit(child);
        }
        for (QObject* child : object->children()) visit(child);
    }
    return found;
}

QObject* findSegment(QObject* parent, const QString& segment, const QString& path) {
    static const QRegularExpression typePattern(QStringLiteral("^#(\\w+)(?:\\[(\\d+)\\])?$"));
    const QRegularExpressionMatch byType = typePattern.match(segment);
    // A leading "#" is reserved for types, so a malformed one is refused instead of being tried as
    // an object name.
    if (segment.startsWith(QLatin1Char('#')) && !byType.hasMatch())
        badPath(path, QStringLiteral("\"%1\" is not of the form #Type or #Type[n]").arg(segment));
    // Numbering starts at zero, and no number means zero.
    int wanted = byType.hasMatch() && byType.capturedLength(2) > 0 ? byType.captured(2).toInt() : 0;
    for (QObject* object : descendants(parent)) {
        const bool matches = byType.hasMatch() ? hasType(object, byType.captured(1))
                                               : object->objectName() == segment;
        // The counter drops only on a match: "#Button[2]" passes over two buttons at 2 and 1, then
        // returns the third at 0.
        if (matches && wanted-- == 0) return object;
    }
    badPath(path, QStringLiteral("no object matches \"%1\"").arg(segment), kPathNotFound);
}

// An item reports the window it is shown in, which may differ from the one the path began with;
// other objects fall back to that first window.
QQuickWindow* windowOf(QObject* object, QQuickWindow* topLevel) {
    if (auto* item = qobject_cast<QQuickItem*>(object); item != nullptr && item->window())
        return item->window();
    return topLevel;
}

}  // namespace

ResolvedPath resolveItemPath(const QString& path) {
    const QStringList segments = path.split(QLatin1Char('/'));
    // This also refuses a leading, trailing or doubled slash, as in "main//ok".
    if (path.isEmpty() || segments.contains(QString()))
        badPath(path, QStringLiteral("empty segment"));

    // Windows by object name first; Qt's own dialog windows have none and go by their title.
    // Of windows of one name the one shown counts: a loader that closes a window and opens its
    // next one at once leaves the closed one among the windows, hidden, until it is deleted.
    QQuickWindow* topLevel = nullptr;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // Titles are tried only when no object name matched, so a title cannot hide a named window.
    for (const bool byTitle : {false, true}) {
        for (QWindow* window : windows) {
            const QString name =
                byTitle && window->objectName().isEmpty() ? window->title() : window->objectName();
            if (name != segments.front()) continue;
            auto* quickWindow = qobject_cast<QQuickWindow*>(window);
            if (quickWindow == nullptr) continue;
            if (topLevel == nullptr || (!topLevel->isVisible() && quickWindow->isVisible()))
                topLevel = quickWindow;
        }
        if (topLevel != nullptr) break;
    }
    if (topLevel == nullptr)
        badPath(path, QStringLiteral("no window is named \"%1\"").arg(segments.front()),
                kPathNotFound);

    QObject* object = topLevel;
    // Each step commits to its match: if the first "panel" has no "ok" below it, "panel/ok" fails
    // without trying a second "panel".
    for (int i = 1; i < segments.size(); ++i) object = findSegment(object, segments[i], path);
    return {object, windowOf(object, topLevel)};
}

}  // namespace ui::uitest
