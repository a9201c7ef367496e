#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

namespace ui::window {

// What a popup hands to its callback.
class PopupInfo {
    Q_GADGET
    Q_PROPERTY(QString userText MEMBER userText)
    Q_PROPERTY(QString checkBoxText MEMBER checkBoxText)
    Q_PROPERTY(bool checkBoxState MEMBER checkBoxState)
public:
    PopupInfo() = default;
    PopupInfo(const QString& checkBoxText, bool checkBoxState, const QString& userText = QString());

    bool operator==(const PopupInfo& other) const;
    bool operator!=(const PopupInfo& other) const;

    QString userText;      // text typed into the input
    QString checkBoxText;  // label of an extra check box; empty for none
    bool checkBoxState = false;
};

// One popup of the popup queue.
class PopupContent {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subject MEMBER subject)
    Q_PROPERTY(QStringList buttons MEMBER buttons)
    Q_PROPERTY(bool showAgain MEMBER showAgain)
    Q_PROPERTY(bool inputText MEMBER inputText)
    Q_PROPERTY(QString dialogIcon MEMBER dialogIcon)
    Q_PROPERTY(ui::window::PopupInfo info MEMBER info)
public:
    enum PopupType : int { SHOW_AGAIN_POPUP = 0, INPUT_TEXT_POPUP = 1, MESSAGE_POPUP = 2 };
    using Callback = std::function<void(const PopupInfo&)>;

    PopupContent() = default;
    PopupContent(PopupType type, const QString& title, const QString& subject, const QString& text,
                 const QString& showAgainKey, const QStringList& buttons, Callback callback,
                 const QString& checkBoxText, const QString& dialogIcon, bool saveShowAgainOnCancel,
                 bool checkBoxState);
    PopupContent(PopupType type, const QString& title, const QString& text,
                 const QString& showAgainKey, const QStringList& buttons, Callback callback,
                 const QString& checkBoxText, bool saveShowAgainOnCancel);
    // A plain message whose confirmation does nothing.
    PopupContent(const QString& title, const QString& text, const QStringList& buttons);

    PopupType type = SHOW_AGAIN_POPUP;
    QStringList buttons;  // index 0 confirms
    QString title;
    QString subject;
    QString text;  // rich text: may hold links
    // The store's top-level key that remembers "Do not show again", one of popupKeys::all.
    QString showAgainKey;
    QString dialogIcon;
    Callback callback;
    // For a popup whose second button is another answer rather than a cancel (such as "Don't
    // Save" beside "Save"): called when the user picks that button. "Do not show again" then
    // remembers which of the two answers the user gave, and a silenced popup gives it again.
    Callback alternativeCallback;
    bool showAgain = true;
    bool inputText = false;
    PopupInfo info;
    bool saveShowAgainOnCancel = false;
};

// Fills the placeholders %1, %2, ... of a popup text (trusted markup, such as a translated text
// with links) with outside texts (file names, messages of other components), escaped so that
// they show as typed and never as markup.
QString popupText(const QString& pattern, std::initializer_list<QString> outsideTexts);

}  // namespace ui::window

Q_DECLARE_METATYPE(ui::window::PopupInfo)
Q_DECLARE_METATYPE(ui::window::PopupContent)
