// The key texts that menus show: a standard key gives its first binding (the one an action
// binds), a text sequence its native form, and nothing usable gives no text; the first sequence
// with a key on this platform is the one a menu uses. Standard keys need
// the platform's theme, hence the application.

#include <QKeySequence>
#include <QtTest>

#include "window/KeySequenceText.h"

using ui::window::KeySequenceText;

class KeySequenceTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nativeText_data() {
        QTest::addColumn<QVariant>("sequence");
        QTest::addColumn<QString>("text");
        // Undo and Delete have more than one binding on X11: the first one is shown.
        QTest::newRow("undo") << QVariant(int(QKeySequence::Undo)) << QStringLiteral("Ctrl+Z");
        QTest::newRow("delete") << QVariant(int(QKeySequence::Delete)) << QStringLiteral("Del");
        QTest::newRow("open") << QVariant(int(QKeySequence::Open)) << QStringLiteral("Ctrl+O");
        QTest::newRow("text") << QVariant(QStringLiteral("Ctrl+Shift+G"))
                              << QStringLiteral("Ctrl+Shift+G");
        QTest::newRow("letter") << QVariant(QStringLiteral("B")) << QStringLiteral("B");
        QTest::newRow("empty") << QVariant(QString()) << QString();
        QTest::newRow("unknown standard key")
            << QVariant(int(QKeySequence::UnknownKey)) << QString();
    }

    void nativeText() {
        QFETCH(QVariant, sequence);
        QFETCH(QString, text);
        QCOMPARE(KeySequenceText().nativeText(sequence), text);
    }

    // A standard key without a binding here is passed over for the next sequence.
    void firstBound_data() {
        QTest::addColumn<QVariantList>("sequences");
        QTest::addColumn<QVariant>("bound");
        const QVariant unbound(int(QKeySequence::UnknownKey));
        const QVariant undo(int(QKeySequence::Undo));
        const QVariant text(QStringLiteral("Ctrl+Shift+S"));
        QTest::newRow("first") << QVariantList{undo, text} << undo;
        QTest::newRow("unbound skipped") << QVariantList{unbound, text} << text;
        QTest::newRow("empty text skipped") << QVariantList{QString(), undo} << undo;
        QTest::newRow("none bound") << QVariantList{unbound} << QVariant(QString());
        QTest::newRow("no sequences") << QVariantList{} << QVariant(QString());
    }

    void firstBound() {
        QFETCH(QVariantList, sequences);
        QFETCH(QVariant, bound);
        QCOMPARE(KeySequenceText().firstBound(sequences), bound);
    }
};

QTEST_MAIN(KeySequenceTextTest)
#include "KeySequenceTextTest.moc"
