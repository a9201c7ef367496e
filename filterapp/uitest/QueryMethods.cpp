/*
 * Registers the remote calls that query and steer the program without synthetic input, from
 * visibility checks to quitting. Each handler works in two stages: it reads and checks its
 * parameters at once, then returns a closure holding copies of them, which does the Qt work on the
 * GUI thread. A path is resolved inside that closure, not before, because items may come and go
 * until it runs. ValueConversion translates values in both directions, and badArgument reports
 * requests that cannot be met.
 */
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QMetaMethod>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <vector>

#include "uitest/ItemPath.h"
#include "uitest/MethodSupport.h"
#include "uitest/QmlWarningLog.h"
#include "uitest/UiTestMethods.h"
#include "uitest/ValueConversion.h"

namespace ui::uitest {

namespace {

bool isVisible(const ResolvedPath& resolved) {
    // QQuickItem::isVisible() is the effective state: an item whose own flag is set still answers
    // false while an ancestor is hidden. It does not look at opacity or at whether the window is
    // shown.
    if (auto* item = qobject_cast<QQuickItem*>(resolved.object)) return item->isVisible();
    if (auto* window = qobject_cast<QWindow*>(resolved.object)) return window->isVisible();
    // Objects that are shown without being items (popups) say so in "visible".
    const QVariant visible = resolved.object->property("visible");
    // An object with no "visible" property at all, such as a plain QtObject, counts as visible
    // because it exists.
    return !visible.isValid() || visible.toBool();
}

bool hasProperty(const QObject* object, const QString& name) {
    const QByteArray latin = name.toLatin1();
    // The meta-object knows the declared properties, inherited ones included; those added at run
    // time appear only among the dynamic names, so both are searched.
    return object->metaObject()->indexOfProperty(latin.constData()) >= 0 ||
           object->dynamicPropertyNames().contains(latin);
}

// Reading or writing goes through this check because QObject itself would hide a misspelt name:
// property() returns an invalid value, and setProperty() adds a new dynamic property.
QObject* objectWithProperty(const QString& path, const QString& name) {
    QObject* object = resolveItemPath(path).object;
    if (!hasProperty(object, name))
        badArgument(QStringLiteral("\"%1\" has no property \"%2\"").arg(path, name));
    return object;
}

// Calls the method `name` that takes as many arguments as given, each converted to the type
// the method declares. Its result, or true for a method without one.
xmlrpc_c::value invoke(const QString& path, const QString& name, const QVariantList& arguments) {
    QObject* object = resolveItemPath(path).object;
    const QMetaObject* meta = object->metaObject();
    constexpr int kMaximumArguments = 10;
    if (arguments.size() > kMaximumArguments)
        badArgument(QStringLiteral("at most %1 arguments").arg(kMaximumArguments));
    // Counting from 0 includes the methods of the base classes. The first one with the right name
    // and number of parameters is taken; overloads that differ only in types are not tried in
    // turn, so a failed conversion ends the call.
    for (int index = 0; index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (QString::fromLatin1(method.name()) != name ||
            method.parameterCount() != arguments.size())
            continue;
        std::vector<QVariant> converted;
        for (int i = 0; i < arguments.size(); ++i) {
            QVariant argument = arguments[i];
            const int type = method.parameterType(i);
            // Converts a copy in place, so the integer 5 for a double parameter becomes 5.0. A
            // parameter declared as QVariant, as those of untyped QML functions are, takes the
            // value as it is.
            if (type != QMetaType::QVariant && !argument.convert(type))
                badArgument(QStringLiteral("argument %1 of %2 cannot be a %3")
                                .arg(i)
                                .arg(name, QString::fromLatin1(QMetaType::typeName(type))));
            converted.push_back(argument);
        }
        QGenericArgument generic[kMaximumArguments];
        // QGenericArgument keeps only a pointer, so this loop starts after `converted` has its
        // final size: a vector that still grew could move its elements and leave the pointers
        // dangling. A QVariant parameter needs the address of the variant itself, other types that
        // of the value within it.
        for (std::size_t i = 0; i < converted.size(); ++i) {
            const int type = method.parameterType(static_cast<int>(i));
            generic[i] = type == QMetaType::QVariant
                             ? QGenericArgument("QVariant", &converted[i])
                             : QGenericArgument(converted[i].typeName(), converted[i].constData());
        }
        const int returnType = method.returnType();
        // Builds a default value of the return type, whose storage the call then writes into
        // through result.data(). For a QVariant return the variant itself is the storage, and for
        // void none is needed.
        QVariant result = returnType == QMetaType::QVariant || returnType == QMetaType::Void
                              ? QVariant()
                              : QVariant(returnType, nullptr);
        QGenericReturnArgument returned;
        if (returnType == QMetaType::QVariant)
            returned = QGenericReturnArgument("QVariant", &result);
        else if (returnType != QMetaType::Void)
            returned = QGenericReturnArgument(method.typeName(), result.data());
        // A direct connection runs the method on this thread before invoke() returns, so `result`
        // is filled in and the argument pointers are still valid. Unused argument slots stay
        // empty, which ends the argument list.
        if (!method.invoke(object, Qt::DirectConnection, returned, generic[0], generic[1],
                           generic[2], generic[3], generic[4], generic[5], generic[6], generic[7],
                           generic[8], generic[9]))
            badArgument(QStringLiteral("\"%1\" could not be called").arg(name));
        if (returnType == QMetaType::Void) return xmlrpc_c::value_boolean(true);
        return toXmlRpc(result, name.toStdString());
    }
    badArgument(QStringLiteral("\"%1\" has no method \"%2\" taking %3 arguments")
                    .arg(path, name)
                    .arg(arguments.size()));
}

QByteArray screenshotPng(const QString& path) {
    const ResolvedPath resolved = resolveItemPath(path);
    if (resolved.window == nullptr || !resolved.window->isVisible())
        badArgument(QStringLiteral("\"%1\" is not shown in a window").arg(path));
    // The render loop knows a window only once the window system has exposed it; a window
    // shown a moment ago may not be yet (under a window manager, which maps it first).
    if (!resolved.window->isExposed())
        badArgument(QStringLiteral("\"%1\" is not exposed yet").arg(path));
    QImage image = resolved.window->grabWindow();
    // Render loops that cannot read their window back (the software one) leave it to the
    // screen, which holds the window's last frame.
    if (image.isNull() && resolved.window->screen() != nullptr)
        image = resolved.window->screen()->grabWindow(resolved.window->winId()).toImage();
    if (auto* item = qobject_cast<QQuickItem*>(resolved.object)) {
        // Item coordinates are logical pixels, the grabbed image has device pixels. With a ratio
        // of 2, an item at (10, 20) of 100 x 50 is cut out at (20, 40) with 200 x 100.
        const qreal ratio = resolved.window->effectiveDevicePixelRatio();
        const QRectF scene = item->mapRectToScene(item->boundingRect());
        // Rounds outwards so that partly covered pixels are kept: at a ratio of 1.5, a span from 5
        // to 16 becomes 7.5 to 24 and is cut from 7 to 24.
        const QRect pixels = QRectF(scene.topLeft() * ratio, scene.size() * ratio).toAlignedRect();
        // QImage::copy() fills whatever lies beyond the image with blank pixels, so an item that
        // sticks out of the window is clipped to its edge first.
        image = image.copy(pixels.intersected(image.rect()));
    }
    // Cutting from a null image gives a null image, so this one check serves windows and items
    // alike when neither grab gave a picture.
    if (image.isNull()) badArgument(QStringLiteral("\"%1\" shows no pixels").arg(path));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

}  // namespace

// The registered handlers keep a reference to `warnings`, so the log must outlive the registry.
// UiTestServer ensures this by declaring the log first, which destroys it last.
void addQueryMethods(xmlrpc_c::registry& registry, GuiThreadCall& calls,
                     const QmlWarningLog& warnings) {
    addMethod(registry, calls, "existsAndVisible", "b:s", [](const xmlrpc_c::paramList& p) {
        const QString path = textParameter(p, 0);
        p.verifyEnd(1);
        return [path]() -> xmlrpc_c::value {
            try {
                return xmlrpc_c::value_boolean(isVisible(resolveItemPath(path)));
            } catch (const xmlrpc_c::fault& fault) {
                // Only a path that leads nowhere means "not there". Other faults, such as those
                // for a malformed request, still reach the caller instead of passing for an
                // invisible item.
                if (fault.getCode() != kPathNotFound) throw;
                return xmlrpc_c::value_boolean(false);
            }
        };
    });
    addMethod(registry, calls, "getProperty", "s:ss", [](const xmlrpc_c::paramList& p) {
        const QString path = textParameter(p, 0);
        const QString name = textParameter(p, 1);
        p.verifyEnd(2);
        return [path, name]() -> xmlrpc_c::value {
            return toXmlRpc(objectWithProperty(path, name)->property(name.toLatin1().constData()),
                            "property \"" + name.toStdString() + "\"");
        };
    });
    addMethod(registry, calls, "setProperty", "b:sss", [](const xmlrpc_c::paramList& p) {
        const QString path = textParameter(p, 0);
        const QString name = textParameter(p, 1);
        const QVariant value = toVariant(p[2], "value");
        p.verifyEnd(3);
        return [path, name, value]() -> xmlrpc_c::value {
            if (!objectWithProperty(path, name)->setProperty(name.toLatin1().constData(), value))
                badArgument(QStringLiteral("property \"%1\" of \"%2\" cannot take %3")
                                .arg(name, path, value.toString()));
            return xmlrpc_c::value_boolean(true);
        };
    });
    // The rectangle is in logical pixels of the window's scene, unlike a screenshot: at a ratio of
    // 2, an item 100 wide reports 100 here and is 200 wide in its picture.
    addMethod(registry, calls, "sceneRect", "S:s", [](const xmlrpc_c::paramList& p) {
        const QString path = textParameter(p, 0);
        p.verifyEnd(1);
        return [path]() -> xmlrpc_c::value {
            const auto* item = qobject_cast<const QQuickItem*>(resolveItemPath(path).object);
            if (item == nullptr) badArgument(QStringLiteral("\"%1\" is not an item").arg(path));
            // The item's own box: a text's bounding rectangle is the text it draws, which may
            // be wider or narrower than the room its layout gives it.
            return toXmlRpc(item->mapRectToScene(QRectF(QPointF(0, 0), item->size())),
                            "scene rectangle");
        };
    });
    addMethod(registry, calls, "invokeMethod", "s:ssA", [](const xmlrpc_c::paramList& p) {
        const QString path = textParameter(p, 0);
        const QString name = textParameter(p, 1);
        // Wrapping the elements in an array value again lets toVariant convert them all, nested
        // ones included, so an unsupported argument is refused before any work reaches the GUI
        // thread.
        const QVariantList arguments =
            toVariant(xmlrpc_c::value_array(p.getArray(2)), "args").toList();
        p.verifyEnd(3);
        return [path, name, arguments]() { return invoke(path, name, arguments); };
    });
    addMethod(registry, calls, "screenshot", "6:s", [](const xmlrpc_c::paramList& p) {
        const QString path = textParameter(p, 0);
        p.verifyEnd(1);
        return [path]() -> xmlrpc_c::value {
            const QByteArray png = screenshotPng(path);
            return xmlrpc_c::value_bytestring(std::vector<unsigned char>(png.cbegin(), png.cend()));
        };
    });
    addMethod(registry, calls, "qmlWarnings", "A:", [&warnings](const xmlrpc_c::paramList& p) {
        p.verifyEnd(0);
        // The log is read inside the work because it belongs to the GUI thread. Reading does not
        // empty it, so a later call returns the earlier warnings again.
        return [&warnings]() -> xmlrpc_c::value {
            std::vector<xmlrpc_c::value> texts;
            for (const QString& warning : warnings.warnings())
                texts.push_back(xmlrpc_c::value_string(warning.toStdString()));
            return xmlrpc_c::value_array(texts);
        };
    });
    addMethod(registry, calls, "quit", "b:i", [](const xmlrpc_c::paramList& p) {
        const int status = p.getInt(0);
        p.verifyEnd(1);
        return [status]() -> xmlrpc_c::value {
            // exit() only asks the event loop to leave, with `status` as its return value, and
            // comes back at once, so the call still produces its result.
            QCoreApplication::exit(status);
            return xmlrpc_c::value_boolean(true);
        };
    });
}

}  // namespace ui::uitest
