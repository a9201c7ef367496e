/*
 * Holds what a popup shows and what it reports back: PopupInfo carries the check box and the typed
 * text, and is what the callback receives. The constructors store their texts unchanged; popupText
 * is a separate step for callers that put outside text into a message.
 */
#include "window/PopupContent.h"

#include <vector>

namespace ui::window {

PopupInfo::PopupInfo(const QString& boxText, bool boxState, const QString& typed)
    : userText(typed), checkBoxText(boxText), checkBoxState(boxState) {}

bool PopupInfo::operator==(const PopupInfo& other) const {
    return userText == other.userText && checkBoxText == other.checkBoxText &&
           checkBoxState == other.checkBoxState;
}

bool PopupInfo::operator!=(const PopupInfo& other) const { return !(*this == other); }

PopupContent::PopupContent(PopupType popupType, const QString& popupTitle,
                           const QString& popupSubject, const QString& popupText,
                           const QString& key, const QStringList& labels, Callback onConfirm,
                           const QString& checkBoxText, const QString& icon, bool saveOnCancel,
                           bool checkBoxState)
    : type(popupType),
      buttons(labels),
      title(popupTitle),
      subject(popupSubject),
      text(popupText),
      showAgainKey(key),
      dialogIcon(icon),
      callback(std::move(onConfirm)),
      info(checkBoxText, checkBoxState),
      saveShowAgainOnCancel(saveOnCancel) {}

// Leaves the subject and icon empty and the check box unticked.
PopupContent::PopupContent(PopupType popupType, const QString& popupTitle, const QString& popupText,
                           const QString& key, const QStringList& labels, Callback onConfirm,
                           const QString& checkBoxText, bool saveOnCancel)
    : PopupContent(popupType, popupTitle, QString(), popupText, key, labels, std::move(onConfirm),
                   checkBoxText, QString(), saveOnCancel, false) {}

// The callback that does nothing matters: calling an empty std::function would throw.
PopupContent::PopupContent(const QString& popupTitle, const QString& popupText,
                           const QStringList& labels)
    : type(MESSAGE_POPUP),
      buttons(labels),
      title(popupTitle),
      text(popupText),
      callback([](const PopupInfo&) {}) {}

QString popupText(const QString& pattern, std::initializer_list<QString> outsideTexts) {
    // One pass over the pattern, so that a "%2" inside an outside text is never replaced.
    const std::vector<QString> arguments(outsideTexts);
    QString result;
    for (int i = 0; i < pattern.size(); ++i) {
        // Takes up to two digits after the "%", so "%12" means argument 12, never argument 1
        // followed by a "2".
        int end = i + 1;
        while (end < pattern.size() && pattern[end].isDigit() && end - i <= 2) ++end;
        const int number =
            pattern[i] == QLatin1Char('%') ? pattern.mid(i + 1, end - i - 1).toInt() : 0;
        // A number without an argument is no placeholder: with two arguments, "%0", "%5" and "%12"
        // are copied as they stand, as is a lone "%".
        if (number >= 1 && number <= static_cast<int>(arguments.size())) {
            // Only the arguments are escaped, "A & B" becoming "A &amp; B"; markup in the pattern
            // itself keeps working.
            result += arguments[static_cast<std::size_t>(number - 1)].toHtmlEscaped();
            // The loop's own increment then moves on to the first character after the placeholder.
            i = end - 1;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

}  // namespace ui::window
