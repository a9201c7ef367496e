/*
 * Holds the help links for QML, which reads them as a property of a named context object and
 * learns of changes by signal.
 */
#include "common/UrlGenerator.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace ui {

// A missing key yields an empty object at that step, so an incomplete document gives empty links.
UrlGenerator::UrlGenerator(const QJsonDocument& correctionModel)
    : QObject(nullptr),
      links(correctionModel.object()
                .value(QStringLiteral("urls"))
                .toObject()
                .value(QStringLiteral("helpMenu"))
                .toObject()) {}

void UrlGenerator::registerProperties(QQmlApplicationEngine& engine, const QString& name) {
    // The context does not take ownership, so this object must outlive its use by the engine.
    engine.rootContext()->setContextProperty(name, this);
}

QJsonObject UrlGenerator::helpLinks() const { return links; }

void UrlGenerator::setHelpLinks(const QJsonObject& newLinks) {
    if (newLinks == links) return;
    links = newLinks;
    Q_EMIT helpLinksChanged();
}

}  // namespace ui
