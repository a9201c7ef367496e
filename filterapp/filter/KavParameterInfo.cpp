/*
 * Fills a parameter descriptor from its core values, with or without a location; the colour, label
 * and format hints keep their in-class defaults until a caller assigns them.
 */
#include "filter/KavParameterInfo.h"

// Passes boost::none, so the location stays disengaged and reads as "none named", which differs
// from an engaged empty string.
KavParameterInfo::KavParameterInfo(const QString& name, const QString& uiName, double minValue,
                                   double maxValue, double defaultValue, const QString& units)
    : KavParameterInfo(name, uiName, minValue, maxValue, defaultValue, units, boost::none) {}

KavParameterInfo::KavParameterInfo(const QString& name, const QString& uiName, double minValue,
                                   double maxValue, double defaultValue, const QString& units,
                                   const boost::optional<QString>& locationInDic)
    : name(name),
      uiName(uiName),
      minValue(minValue),
      maxValue(maxValue),
      defaultValue(defaultValue),
      units(units),
      locationInDic(locationInDic) {}

bool KavParameterInfo::operator==(const KavParameterInfo& other) const {
    return name == other.name;
}
