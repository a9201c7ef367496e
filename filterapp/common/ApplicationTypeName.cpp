/*
 * Turns the configured filter's enum value into its key text through Qt's meta-object data.
 */
#include "common/ApplicationTypeName.h"

#include <QMetaEnum>

#include "common/ApplicationConfiguration.h"

namespace ui::common {

std::string applicationTypeName() {
    const char* name = QMetaEnum::fromType<ApplicationConfiguration::ApplicationType>().valueToKey(
        ApplicationConfiguration::get().type());
    // valueToKey returns null for a value without a key, and a std::string must not be built from
    // null.
    return name != nullptr ? name : std::string();
}

}  // namespace ui::common
