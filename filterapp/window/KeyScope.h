#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace ui::window {

// Whether the keyboard focus of a window lies inside one of some parts of it, named by their
// object names, and not in a text field: for keys that act only in those parts and must leave a
// text field its own keys (Ctrl+A selects the field's text). QML creates it with the window and
// the parts' names; `active` follows the window's focus.
class KeyScope : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* window READ windowObject WRITE setWindow)
    Q_PROPERTY(QStringList parts READ parts WRITE setParts)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
public:
    explicit KeyScope(QObject* parent = nullptr);

    QObject* windowObject() const;
    void setWindow(QObject* window);
    QStringList parts() const;
    void setParts(const QStringList& names);
    bool active() const;

    // Registers the type for QML, as "KeyScope" 1.0 in the module "KeyScope".
    static void registerType();

Q_SIGNALS:
    void activeChanged();

private:
    void refresh();
    bool inParts(const QQuickItem* item) const;

    QPointer<QQuickWindow> watched;
    QMetaObject::Connection focusConnection;
    QStringList names;
    bool isActive = false;
};

}  // namespace ui::window
