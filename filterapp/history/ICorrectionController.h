#pragma once

#include <QString>
#include <QVariant>
#include <memory>

#include "qelframework/Dictionary.h"
#include "qelframework/Progress.h"

namespace ui::history {

// What the history needs of the filter controller: reading and applying whole parameter trees
// and reading one field of a parameter row for the entry texts. The filter controller implements
// it; commands hold it by std::weak_ptr and never keep it alive.
class ICorrectionController {
public:
    virtual ~ICorrectionController() = default;

    // Resets every parameter to its default, sets the tree's values and, with updateEngine,
    // sends the result to the processing engine with the progress.
    virtual void applyCorrections(const Qel::Dictionary& corrections,
                                  const std::shared_ptr<Qel::Progress>& progress,
                                  bool updateEngine) = 0;
    virtual Qel::Dictionary getCorrections(bool withControlPoints) const = 0;
    // The text of one row of a named parameter model for a role (257 the current value, 260 the
    // UI name, 264 the units); an invalid QVariant for an unknown model name.
    virtual QVariant getParameterFieldById(const QString& modelName, unsigned row,
                                           int role) const = 0;
};

}  // namespace ui::history
