#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>
#include <memory>

// A window showing one QML scene given as text, drawn by Qt Quick's software renderer (the
// offscreen platform has no OpenGL), for tests that send it real mouse and key events.
class QuickScene {
public:
    explicit QuickScene(const char* qml) : view(softwareView()) {
        auto* component = new QQmlComponent(view->engine(), view.get());
        component->setData(qml, QUrl());
        if (component->isError()) {
            qWarning("%s", qPrintable(component->errorString()));
        }
        view->setContent(QUrl(), component, component->create());
    }

    // Shows the window and waits until it can take input.
    bool show() {
        if (view->rootObject() == nullptr) return false;
        view->show();
        return QTest::qWaitForWindowExposed(view.get());
    }

    QQuickView* window() const { return view.get(); }
    QQuickItem* root() const { return view->rootObject(); }

    template <typename T = QQuickItem>
    T* item(const char* name) const {
        return root()->objectName() == QLatin1String(name)
                   ? qobject_cast<T*>(root())
                   : root()->findChild<T*>(QLatin1String(name));
    }

    // A point of an item in window coordinates.
    QPoint at(const QQuickItem* item, const QPointF& local) const {
        return item->mapToScene(local).toPoint();
    }

private:
    static std::unique_ptr<QQuickView> softwareView() {
        static const bool software = [] {
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
            return true;
        }();
        Q_UNUSED(software);
        return std::make_unique<QQuickView>();
    }

    std::unique_ptr<QQuickView> view;
};
