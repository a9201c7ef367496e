#pragma once

namespace ui::settings {

// One persisted preference with a default, a confirmed value (in use) and a current value (shown
// in the preferences window). Editing changes the current value only.
class IPropertyController {
public:
    virtual ~IPropertyController() = default;
    // Writes the current value to the settings store.
    virtual void save() const = 0;
    // Reads the stored value into the confirmed and current values.
    virtual void restore() = 0;
    // Makes the current value the confirmed one and announces it.
    virtual void confirm() = 0;
    // Returns the current value to the confirmed one.
    virtual void rollback() = 0;
    // Returns to the default without saving (only when resettable).
    virtual void reset() = 0;
};

}  // namespace ui::settings
