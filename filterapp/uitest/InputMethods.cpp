/*
 * Registers the remote methods for mouse, keyboard and drop input. Each handler works in two
 * stages: it reads the parameters, then returns a closure that holds copies of them and does
 * everything that touches windows and items. The closure looks the path up afresh, maps positions
 * from the target's coordinates to the scene and passes them to InputEvents. Arguments that cannot
 * be used and a window that does not take the focus end in a fault.
 */
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <utility>
#include <xmlrpc-c/base.hpp>

#include "uitest/InputEvents.h"
#include "uitest/MethodSupport.h"
#include "uitest/UiTestMethods.h"

namespace ui::uitest {

namespace {

// Names match exactly, in lower case. badArgument() does not return, so no value is needed after
// it.
Qt::MouseButton mouseButton(const QString& name) {
    if (name == QLatin1String("left")) return Qt::LeftButton;
    if (name == QLatin1String("right")) return Qt::RightButton;
    if (name == QLatin1String("middle")) return Qt::MiddleButton;
    badArgument(QStringLiteral("unknown button \"%1\" (left, right or middle)").arg(name));
}

// A key in QKeySequence's portable text ("A", "Return", "Ctrl+Z"): its key and modifiers.
std::pair<int, Qt::KeyboardModifiers> keyOf(const QString& text, bool modifiersOnly) {
    if (text.isEmpty() && modifiersOnly) return {0, Qt::NoModifier};
    // A key sequence needs a key, so modifiers alone borrow an "A": "Shift+Ctrl" is parsed as
    // "Shift+Ctrl+A", and callers that ask for modifiers use only the second half of the result.
    const QKeySequence sequence = QKeySequence::fromString(
        modifiersOnly ? text + QStringLiteral("+A") : text, QKeySequence::PortableText);
    // A sequence can hold several combinations; "Ctrl+K, Ctrl+C" counts two and is refused, since
    // one call sends one key.
    if (sequence.count() != 1 || sequence[0] == Qt::Key_unknown)
        badArgument(
            QStringLiteral("unknown %1 \"%2\"")
                .arg(modifiersOnly ? QStringLiteral("modifiers") : QStringLiteral("key"), text));
    // Key and modifiers share one integer: "Ctrl+Z" is 0x0400005A, which the mask splits into the
    // key 0x5A and ControlModifier.
    const int combined = sequence[0];
    return {combined & ~Qt::KeyboardModifierMask,
            Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask)};
}

// For a window target the item is null and the focus inside the window stays where it is, so the
// keys go to whichever item has it.
void focus(const InputTarget& target) {
    if (target.item != nullptr) target.item->forceActiveFocus(Qt::OtherFocusReason);
}

[[noreturn]] void noKeyboardFocus(const QString& path) {
    throw xmlrpc_c::fault(QStringLiteral("the window of \"%1\" did not take the keyboard focus "
                                         "within %2 s: no key was sent")
                              .arg(path)
                              .arg(InputEvents::kFocusTimeLimit / 1000)
                              .toStdString(),
                          xmlrpc_c::fault::CODE_REQUEST_REFUSED);
}

}  // namespace

void addInputMethods(xmlrpc_c::registry& registry, GuiThreadCall& calls) {
    using Click = void (InputEvents::*)(QPointF, Qt::MouseButton);
    // Both methods take the same parameters and differ only in the member function called, so one
    // loop registers them.
    for (const auto& [name, click] :
         {std::pair<const char*, Click>{"mouseClick", &InputEvents::mouseClick},
          {"mouseDoubleClick", &InputEvents::mouseDoubleClick}}) {
        addMethod(registry, calls, name, "b:sdds", [click](const xmlrpc_c::paramList& p) {
            const QString path = textParameter(p, 0);
            const QPointF at(numberParameter(p, 1), numberParameter(p, 2));
            const QString button = textParameter(p, 3);
            p.verifyEnd(4);
            return [path, at, button, click]() -> xmlrpc_c::value {
                // The button name is checked before the path is resolved, so an unknown one faults
                // with no input sent.
                const Qt::MouseButton which = mouseButton(button);
                const InputTarget target = inputTarget(path);
                InputEvents events(*target.window);
                (events.*click)(target.toScene(at), which);
                return xmlrpc_c::value_boolean(true);
            };
        });
    }
    // The modifiers, optional, are held for the press and the release ("Alt", "Shift+Ctrl").
    addMethod(registry, calls, "mouseDrag", "b:sddddi,b:sddddis", [](const xmlrpc_c::paramList& p) {
        const QString path = textParameter(p, 0);
        const QPointF from(numberParameter(p, 1), numberParameter(p, 2));
        const QPointF to(numberParameter(p, 3), numberParameter(p, 4));
        // At least one step is required, because the last move is what brings the pointer to `to`
        // before the release.
        const int steps = p.getInt(5, 1, 1000);
        const bool withModifiers = p.size() > 6;
        const Qt::KeyboardModifiers held =
            withModifiers ? keyOf(textParameter(p, 6), true).second : Qt::NoModifier;
        // The expected end depends on the optional seventh parameter; any parameter beyond it is a
        // fault.
        p.verifyEnd(withModifiers ? 7 : 6);
        return [path, from, to, steps, held]() -> xmlrpc_c::value {
            const InputTarget target = inputTarget(path);
            InputEvents(*target.window)
                .mouseDrag(target.toScene(from), target.toScene(to), steps, held);
            return xmlrpc_c::value_boolean(true);
        };
    });
    addMethod(registry, calls, "keyClick", "b:sss", [](const xmlrpc_c::paramList& p) {
        const QString path = textParameter(p, 0);
        const QString key = textParameter(p, 1);
        const QString modifiers = textParameter(p, 2);
        p.verifyEnd(3);
        return [path, key, modifiers]() -> xmlrpc_c::value {
            const auto [code, keyModifiers] = keyOf(key, false);
            // Modifiers may come from either text and are joined: key "Ctrl+Z" with modifiers
            // "Shift" gives Ctrl+Shift+Z.
            const Qt::KeyboardModifiers all = keyModifiers | keyOf(modifiers, true).second;
            const InputTarget target = inputTarget(path);
            // Key events are sent to the window, which hands them to its active focus item, so the
            // target must become that item first.
            focus(target);
            if (!InputEvents(*target.window).keyClick(static_cast<Qt::Key>(code), all))
                noKeyboardFocus(path);
            return xmlrpc_c::value_boolean(true);
        };
    });
    addMethod(registry, calls, "inputText", "b:ss", [](const xmlrpc_c::paramList& p) {
        const QString path = textParameter(p, 0);
        const QString text = textParameter(p, 1);
        p.verifyEnd(2);
        return [path, text]() -> xmlrpc_c::value {
            const InputTarget target = inputTarget(path);
            focus(target);
            if (!InputEvents(*target.window).inputText(text)) noKeyboardFocus(path);
            return xmlrpc_c::value_boolean(true);
        };
    });
    addMethod(registry, calls, "dropUrls", "b:sA", [](const xmlrpc_c::paramList& p) {
        const QString path = textParameter(p, 0);
        QList<QUrl> urls;
        for (const xmlrpc_c::value& url : p.getArray(1)) {
            // The type is checked first so that a wrong element gives this method's own message.
            if (url.type() != xmlrpc_c::value::TYPE_STRING)
                badArgument(QStringLiteral("urls must be texts"));
            urls.append(QUrl(QString::fromStdString(xmlrpc_c::value_string(url))));
            if (!urls.back().isValid())
                badArgument(QStringLiteral("\"%1\" is not a URL").arg(urls.back().toString()));
        }
        p.verifyEnd(2);
        if (urls.isEmpty()) badArgument(QStringLiteral("no URL to drop"));
        return [path, urls]() -> xmlrpc_c::value {
            const InputTarget target = inputTarget(path);
            // The drop lands in the middle, in local coordinates: an item of 200 by 100 gives
            // (100, 50). Window sizes are integers, so a window 101 wide gives 50.
            const QPointF centre =
                target.item != nullptr
                    ? QPointF(target.item->width() / 2, target.item->height() / 2)
                    : QPointF(target.window->width() / 2, target.window->height() / 2);
            // A drop that nothing accepted is reported as false, not as a fault.
            return xmlrpc_c::value_boolean(
                InputEvents(*target.window).dropUrls(target.toScene(centre), urls));
        };
    });
}

}  // namespace ui::uitest
