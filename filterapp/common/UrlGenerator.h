#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>

class QQmlApplicationEngine;

namespace ui {

// The help menu's web links ("userGuideLink", "faqLink", "onlineSupportLink",
// "qelAcademyLink"), taken from "urls"/"helpMenu" of the filter's correction-model document.
class UrlGenerator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QJsonObject helpLinks READ helpLinks WRITE setHelpLinks NOTIFY helpLinksChanged)
public:
    explicit UrlGenerator(const QJsonDocument& correctionModel);

    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    QJsonObject helpLinks() const;
    void setHelpLinks(const QJsonObject& links);

Q_SIGNALS:
    void helpLinksChanged();

private:
    QJsonObject links;
};

}  // namespace ui
