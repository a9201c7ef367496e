// The QML side of the program in Qt Quick Test: the types the application registers, the
// slider keyboard rule, and the popup and progress windows over the real controllers.

#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "QuickTestSetup.h"
#include "app/UiController.h"
#include "window/PopupController.h"
#include "window/ProgressBarPopupController.h"
#include "window/ScalingProvider.h"

// What the QML tests queue and observe, and the progress they report.
class PopupFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int confirmations MEMBER confirmations NOTIFY confirmationsChanged)
    Q_PROPERTY(QString confirmedText MEMBER confirmedText NOTIFY confirmationsChanged)
public:
    PopupFixture(QSettings& store, ui::window::ProgressBarPopupController& progress)
        : store(store), progress(progress) {}

    // Queues a popup whose confirmation is counted.
    Q_INVOKABLE void queue(int type, const QString& title, const QString& text,
                           const QString& showAgainKey, const QStringList& buttons,
                           const QString& checkBoxText) {
        ui::window::PopupController::instance().displayPopup(ui::window::PopupContent(
            static_cast<ui::window::PopupContent::PopupType>(type), title, text, showAgainKey,
            buttons,
            [this](const ui::window::PopupInfo& info) {
                ++confirmations;
                confirmedText = info.userText;
                Q_EMIT confirmationsChanged();
            },
            checkBoxText, false));
    }
    // The stored "show again" choice of a key; undefined when none was stored.
    Q_INVOKABLE QVariant stored(const QString& key) const { return store.value(key); }

    // Shows the progress popup as the long operations do, then reports `value`.
    Q_INVOKABLE void showProgress(const QString& text, double value, bool autoHide) {
        progress.displayProgressBar(text, autoHide);
        progress.setProgress(static_cast<float>(value));
    }

Q_SIGNALS:
    void confirmationsChanged();

private:
    QSettings& store;
    ui::window::ProgressBarPopupController& progress;
    int confirmations = 0;
    QString confirmedText;
};

class Setup : public kavtest::QuickTestSetup {
protected:
    void prepare() override { ui::UiController::registerQmlTypes(); }

    void publish(QQmlEngine& engine) override {
        ui::window::PopupController::instance().setStorage(store);
        QQmlContext* root = engine.rootContext();
        root->setContextProperty(QStringLiteral("ScalingProvider"), &scaling);
        root->setContextProperty(QStringLiteral("PopupController"),
                                 &ui::window::PopupController::instance());
        root->setContextProperty(QStringLiteral("ProgressBarPopupController"), &progress);
        root->setContextProperty(QStringLiteral("PopupFixture"), &fixture);
    }

private:
    QTemporaryDir folder;
    QSettings store{folder.filePath(QStringLiteral("store.ini")), QSettings::IniFormat};
    ui::window::ScalingProvider scaling{3.0, 1.5};
    ui::window::ProgressBarPopupController progress;
    PopupFixture fixture{store, progress};
};

kavtest::QuickTestProgram kavtest::quickTestProgram() {
    return {"app_qml_test", QUICK_TEST_SOURCE_DIR, std::make_unique<Setup>()};
}

#include "QmlTest.moc"
