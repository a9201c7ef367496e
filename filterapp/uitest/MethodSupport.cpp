/*
 * Holds what the remote input methods share: registration, parameter reading, argument faults and
 * the step from an item path to an input target.
 */
#include "uitest/MethodSupport.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "uitest/ItemPath.h"

namespace ui::uitest {

void addMethod(xmlrpc_c::registry& registry, GuiThreadCall& calls, const std::string& name,
               const std::string& signature, RemoteMethod::Handler handler) {
    // The methodPtr owns the new method, so nothing here deletes it.
    registry.addMethod(
        name, xmlrpc_c::methodPtr(new RemoteMethod(name, signature, std::move(handler), calls)));
}

void badArgument(const QString& why) {
    throw xmlrpc_c::fault(why.toStdString(), xmlrpc_c::fault::CODE_TYPE);
}

QString textParameter(const xmlrpc_c::paramList& parameters, unsigned index) {
    return QString::fromStdString(parameters.getString(index));
}

double numberParameter(const xmlrpc_c::paramList& parameters, unsigned index) {
    // getDouble() faults on an integer, so a client that sends 5 instead of 5.0 is served here. An
    // index past the end also goes to getDouble(), which throws the fault.
    if (index < parameters.size() && parameters[index].type() == xmlrpc_c::value::TYPE_INT)
        return parameters.getInt(index);
    return parameters.getDouble(index);
}

QPointF InputTarget::toScene(QPointF local) const {
    return item != nullptr ? item->mapToScene(local) : local;
}

InputTarget inputTarget(const QString& path) {
    const ResolvedPath resolved = resolveItemPath(path);
    auto* item = qobject_cast<QQuickItem*>(resolved.object);
    // A window is a valid target without being an item; its `item` stays null and toScene() then
    // returns positions unchanged.
    const bool isWindow = resolved.object == resolved.window;
    if (!isWindow && item == nullptr)
        badArgument(
            QStringLiteral("\"%1\" is a %2, not an item that takes input")
                .arg(path, QString::fromLatin1(resolved.object->metaObject()->className())));
    if (resolved.window == nullptr || !resolved.window->isVisible() ||
        (item != nullptr && !item->isVisible()))
        badArgument(QStringLiteral("\"%1\" is not visible").arg(path));
    return {resolved.window, item};
}

}  // namespace ui::uitest
