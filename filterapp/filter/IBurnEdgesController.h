#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include "qelframework/Dictionary.h"

class QQmlApplicationEngine;

namespace ui {

// The burn-edges side tool of the finishing panel: darkening of the four image edges, one edge's
// sliders shown at a time. The filter controller always holds one: the real controller when the
// correction model has all four sides, otherwise an inert one.
class IBurnEdgesController : public QObject {
    Q_OBJECT
public:
    // One field of a side's parameter row (the roles of BurnEdgesCorrectionModel).
    virtual QVariant getParameterFieldById(const QString& sideModelName, unsigned int row,
                                           int role) const = 0;
    // Every side's values, keyed by parameter name.
    virtual Qel::Dictionary getDictionary() const = 0;
    // Shows the first side again.
    virtual void resetSelectedSide() = 0;
    virtual void registerProperties(QQmlApplicationEngine& engine, const QString& name) = 0;
    // Every value back to its default.
    virtual void reset() = 0;
    // Takes over the values of the tree whose keys are parameter names.
    virtual void setParameters(const Qel::Dictionary& values) = 0;
    Q_INVOKABLE virtual void setValue(int idx, double value, const QString& modelName) = 0;
    Q_INVOKABLE virtual void selectSide(const QString& sideModelName) = 0;
    // The name under which the sides' values sit in the correction model's tree.
    Q_INVOKABLE virtual QString burnEdgesKey() const = 0;

Q_SIGNALS:
    void valueChanged();
};

}  // namespace ui
