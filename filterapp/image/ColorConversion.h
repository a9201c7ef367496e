#pragma once

#include <QColor>

#include "qelframework/Color.h"

namespace ui::common::color {

// The colour's three components as an opaque QColor; its colour space is not looked at.
QColor convertToQColor(const Qel::Color& color);
// An sRGB colour of the QColor's red, green and blue.
Qel::Color convertToQelColor(const QColor& color);

}  // namespace ui::common::color
