/*
 * Builds a help address from the first usable link in the configuration, keeping its scheme and
 * host and replacing the rest.
 */
#include "common/HelpAddress.h"

#include <QJsonObject>

#include "common/ApplicationConfiguration.h"

namespace ui::common {

QUrl helpAddress(const QString& path) {
    const QJsonObject links = ApplicationConfiguration::get()
                                  .getGlobalFilterConfig()
                                  .object()
                                  .value(QStringLiteral("urls"))
                                  .toObject()
                                  .value(QStringLiteral("helpMenu"))
                                  .toObject();
    for (const QJsonValue& link : links) {
        QUrl address(link.toString());
        // Entries that are not text, or have no host to borrow, are passed over for the next one.
        if (!address.isValid() || address.host().isEmpty()) continue;
        address.setPath(path);
        // Query and fragment belong to the link's own page and would not fit the new path.
        address.setQuery(QString());
        address.setFragment(QString());
        return address;
    }
    return {};
}

}  // namespace ui::common
