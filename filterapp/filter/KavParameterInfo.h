#pragma once

#include <QString>
#include <boost/optional.hpp>

// One parameter's descriptor as the correction-model file gives it: the engine key, the texts and
// hints of its slider, its range and default, and where its value lives when that is not the
// model's own place in the tree. Descriptors never change once read; two are equal when their
// names are equal.
struct KavParameterInfo {
    KavParameterInfo() = default;
    KavParameterInfo(const QString& name, const QString& uiName, double minValue, double maxValue,
                     double defaultValue, const QString& units);
    KavParameterInfo(const QString& name, const QString& uiName, double minValue, double maxValue,
                     double defaultValue, const QString& units,
                     const boost::optional<QString>& locationInDic);

    bool operator==(const KavParameterInfo& other) const;

    QString name;
    QString uiName;
    double minValue = 0.0;
    double maxValue = 0.0;
    double defaultValue = 0.0;
    QString units;
    QString colored;
    bool separatorOnTop = false;
    bool gradientType = false;
    QString groupTitle;
    QString leftLabel;
    QString rightLabel;
    QString linkedGroup;
    bool convertToPercents = false;
    bool decimalFormat = false;
    // Engaged exactly when the file named a location, whatever its value.
    boost::optional<QString> locationInDic;
};
