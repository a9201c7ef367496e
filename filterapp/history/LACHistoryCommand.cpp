/*
 * Gives a curve edit its history entry name: the constructor takes the name the base class holds
 * and extends it with the translated operation and, where one applies, the channel. Both texts
 * come from constant tables indexed by enumerator value, so each table must keep the order of its
 * enumeration.
 */
#include "history/LACHistoryCommand.h"

#include <QCoreApplication>
#include <cstddef>

namespace ui::history {
namespace {

// Texts by operation value, translated in the context "LACHistoryCommand".
const char* const kOperationTexts[] = {
    QT_TRANSLATE_NOOP("LACHistoryCommand", "Add curve point:"),
    QT_TRANSLATE_NOOP("LACHistoryCommand", "Move curve point:"),
    QT_TRANSLATE_NOOP("LACHistoryCommand", "Delete curve point:"),
    QT_TRANSLATE_NOOP("LACHistoryCommand", "Adjust curve highlights and shadows:"),
    QT_TRANSLATE_NOOP("LACHistoryCommand", "Reset all curves"),
    QT_TRANSLATE_NOOP("LACHistoryCommand", "Reset curve:"),
};

// Channel names by ColorChannel value (R to L), translated in the context "ui::common::UICommon".
const char* const kChannelNames[] = {
    QT_TRANSLATE_NOOP("ui::common::UICommon", "red"),
    QT_TRANSLATE_NOOP("ui::common::UICommon", "green"),
    QT_TRANSLATE_NOOP("ui::common::UICommon", "blue"),
    QT_TRANSLATE_NOOP("ui::common::UICommon", "RGB"),
    QT_TRANSLATE_NOOP("ui::common::UICommon", "luminance"),
};

// N is deduced from the array, so the bound follows the table's length: with six operation texts,
// 5 gives "Reset curve:" while 6 or -1 gives an empty string.
template <std::size_t N>
QString translatedEntry(const char* context, const char* const (&texts)[N], int value) {
    if (value < 0 || static_cast<std::size_t>(value) >= N) return QString();
    return QCoreApplication::translate(context, texts[value]);
}

}  // namespace

LACHistoryCommand::LACHistoryCommand(int id, LACHistoryOperationType operation,
                                     const Qel::Dictionary& afterState,
                                     const Qel::Dictionary& beforeState,
                                     ui::common::UICommon::ColorChannel channel,
                                     std::weak_ptr<ICorrectionController> filterController,
                                     const HistoryCommandController& history)
    : HistoryCommandBase(id, history, std::move(filterController), afterState, beforeState) {
    QString text = name() + operationToText(operation);
    // The reset of all curves concerns no single channel, so its text ends after the operation. A
    // moved point on the channel of value 2 adds "Move curve point: blue channel" before
    // translation.
    if (operation != RESET_ALL_CURVES)
        text += QLatin1Char(' ') + translatedEntry("ui::common::UICommon", kChannelNames, channel) +
                QCoreApplication::translate("LACHistoryCommand", " channel");
    setName(text);
}

QString LACHistoryCommand::operationToText(LACHistoryOperationType operation) {
    return translatedEntry("LACHistoryCommand", kOperationTexts, operation);
}

}  // namespace ui::history
