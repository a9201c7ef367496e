#include "history/LACHistoryCommand.h"

#include <QCoreApplication>

namespace ui::history {
namespace {

QString channelName(ui::common::UICommon::ColorChannel channel) {
    using ui::common::UICommon;
    const char* name = nullptr;
    switch (channel) {
        case UICommon::R:
            name = QT_TRANSLATE_NOOP("ui::common::UICommon", "red");
            break;
        case UICommon::G:
            name = QT_TRANSLATE_NOOP("ui::common::UICommon", "green");
            break;
        case UICommon::B:
            name = QT_TRANSLATE_NOOP("ui::common::UICommon", "blue");
            break;
        case UICommon::RGB:
            name = QT_TRANSLATE_NOOP("ui::common::UICommon", "RGB");
            break;
        case UICommon::L:
            name = QT_TRANSLATE_NOOP("ui::common::UICommon", "luminance");
            break;
        default:
            return QString();
    }
    return QCoreApplication::translate("ui::common::UICommon", name);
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
    if (operation != RESET_ALL_CURVES)
        text += QLatin1Char(' ') + channelName(channel) +
                QCoreApplication::translate("LACHistoryCommand", " channel");
    setName(text);
}

QString LACHistoryCommand::operationToText(LACHistoryOperationType operation) {
    const char* text = nullptr;
    switch (operation) {
        case ADD_POINT:
            text = QT_TRANSLATE_NOOP("LACHistoryCommand", "Adjust curve add point");
            break;
        case MOVE_POINT:
            text = QT_TRANSLATE_NOOP("LACHistoryCommand", "Adjust curve move point");
            break;
        case DELETE_POINT:
            text = QT_TRANSLATE_NOOP("LACHistoryCommand", "Adjust curve delete point");
            break;
        case HIGHLIGHTS_AND_SHADOWS:
            text = QT_TRANSLATE_NOOP("LACHistoryCommand", "Adjust curve highlights and shadows");
            break;
        case RESET_ALL_CURVES:
            text = QT_TRANSLATE_NOOP("LACHistoryCommand", "Reset curve(s) all");
            break;
        case RESET_CURVE:
            text = QT_TRANSLATE_NOOP("LACHistoryCommand", "Reset curve");
            break;
        default:
            return QString();
    }
    return QCoreApplication::translate("LACHistoryCommand", text);
}

}  // namespace ui::history
