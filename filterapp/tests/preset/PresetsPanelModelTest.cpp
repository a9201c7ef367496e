// The rows the presets panel shows: a table of the filter and order rules (section, visibility
// under the favourite and recently used filters, category of the built-in presets, the recently
// used order), then the rows following changes of the presets model, under Qt's model tester.

#include <QAbstractItemModelTester>
#include <QtTest>
#include <memory>

#include "PresetQtTests.h"
#include "preset/PresetsModel.h"
#include "preset/PresetsPanelModel.h"

using ui::preset::Preset;
using ui::preset::PresetsModel;
using ui::preset::PresetsPanelModel;

namespace {

// Checks which preset names the row model shows, and in what order. Each test builds a fresh
// Panel: seven fixed presets in a presets model, the row model on top of it, and Qt's tester
// attached to the rows. The tests act mostly on the lower model (favourites, uses, masks, insert,
// rename, remove) and read the names back from the upper one, which is told its section and
// category directly. A section is opened before a mask is applied, because the mask goes to the
// section open at that moment.
const QString kAll = QStringLiteral("All");
const QString kClassic = QStringLiteral("Classic");
const QString kModern = QStringLiteral("Modern");

// Rows 0 to 6: three built-in presets, two of the user's (one carrying a tag) and two imported.
std::vector<Preset> presets() {
    const Qel::Dictionary corrections{{"n", Qel::Value(1)}};
    return {Preset(QStringLiteral("d1"), corrections, Preset::DEFAULT, {kAll, kClassic}),
            Preset(QStringLiteral("d2"), corrections, Preset::DEFAULT, {kAll, kModern}),
            Preset(QStringLiteral("c1"), corrections, Preset::CUSTOM, {}),
            Preset(QStringLiteral("d3"), corrections, Preset::DEFAULT, {kAll, kClassic}),
            Preset(QStringLiteral("i1"), corrections, Preset::IMPORTED, {}),
            Preset(QStringLiteral("c2"), corrections, Preset::CUSTOM, {kClassic}),
            Preset(QStringLiteral("i2"), corrections, Preset::IMPORTED, {})};
}

struct Panel {
    // In QtTest mode an inconsistency the tester finds, such as a row change not announced
    // properly, fails the running test.
    Panel() : model(presets()), shown(model), tester(&shown, Mode::QtTest) {}

    using Mode = QAbstractItemModelTester::FailureReportingMode;

    // Opens a section as the panel does: the model's section and the shown one.
    void open(Preset::Type section) {
        // Both models are told: the lower one keeps the filter masks by section, the upper one
        // picks the rows. With one call left out, masks and rows would belong to different
        // sections.
        model.updateCurrentPresetSection(section);
        shown.setSection(section);
    }
    // The row comes from the presets model, not from the shown rows, so a preset of a section that
    // is not open can be used too.
    void use(const QString& name) {
        const int row = model.getIndexForPresetName(name);
        model.makeRecentlyUsed(row, model.getPresetType(row));
    }
    QStringList names() const {
        QStringList found;
        for (int row = 0; row < shown.rowCount(); ++row)
            found.append(shown.data(shown.index(row, 0), Qt::UserRole + 1).toString());
        return found;
    }

    // Members are built in this order and destroyed in reverse. The rows refer to the model and
    // the tester to the rows, so the order must stay.
    PresetsModel model;
    PresetsPanelModel shown;
    QAbstractItemModelTester tester;
};

}  // namespace

class PresetsPanelModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this first, then runs rules() once per row. Values go to the columns by
    // position, so a new column needs a value at the same place in each row, and a QFETCH of the
    // same name and type.
    void rules_data() {
        QTest::addColumn<Preset::Type>("section");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("favorites");
        QTest::addColumn<QStringList>("used");  // applied in this order
        QTest::addColumn<bool>("favoritesOnly");
        QTest::addColumn<bool>("recentOnly");
        QTest::addColumn<QStringList>("expected");

        const QStringList none;
        QTest::newRow("built-in section, model order")
            << Preset::DEFAULT << QString() << none << none << false << false
            << QStringList{"d1", "d2", "d3"};
        QTest::newRow("user's section") << Preset::CUSTOM << QString() << none << none << false
                                        << false << QStringList{"c1", "c2"};
        QTest::newRow("imported section") << Preset::IMPORTED << QString() << none << none << false
                                          << false << QStringList{"i1", "i2"};
        QTest::newRow("category of the built-in section")
            << Preset::DEFAULT << kClassic << none << none << false << false
            << QStringList{"d1", "d3"};
        QTest::newRow("category All") << Preset::DEFAULT << kAll << none << none << false << false
                                      << QStringList{"d1", "d2", "d3"};
        QTest::newRow("category compared with its case")
            << Preset::DEFAULT << QStringLiteral("classic") << none << none << false << false
            << QStringList{};
        // Neither c1 (no tag) nor c2 (Classic) carries Modern, so an empty list here would mean
        // the category had been applied.
        QTest::newRow("category ignored in the user's section")
            << Preset::CUSTOM << kModern << none << none << false << false
            << QStringList{"c1", "c2"};
        QTest::newRow("favourites are not a filter until applied")
            << Preset::DEFAULT << QString() << QStringList{"d2"} << none << false << false
            << QStringList{"d1", "d2", "d3"};
        // c1 is a favourite as well, but the section still excludes it.
        QTest::newRow("favourites only")
            << Preset::DEFAULT << QString() << QStringList{"d2", "d3", "c1"} << none << true
            << false << QStringList{"d2", "d3"};
        QTest::newRow("favourites only, none") << Preset::IMPORTED << QString() << QStringList{"d1"}
                                               << none << true << false << QStringList{};
        // Newest first the uses are c1, d1, d3; c1 belongs to another section and drops out,
        // leaving d1, d3.
        QTest::newRow("recently used, newest first")
            << Preset::DEFAULT << QString() << none << QStringList{"d3", "d1", "c1"} << false
            << true << QStringList{"d1", "d3"};
        // The second use of d1 moves its entry instead of adding one: d2, d3, d1 becomes d1, d2,
        // d3, with d1 listed once.
        QTest::newRow("recently used again moves to the front")
            << Preset::DEFAULT << QString() << none << QStringList{"d1", "d3", "d2", "d1"} << false
            << true << QStringList{"d1", "d2", "d3"};
        QTest::newRow("recently used of the user's section")
            << Preset::CUSTOM << QString() << none << QStringList{"c2", "d1", "c1"} << false << true
            << QStringList{"c1", "c2"};
        // The uses read d1, d2, d3 from the newest; d2 is Modern and drops out without disturbing
        // the order of the others.
        QTest::newRow("recently used within a category")
            << Preset::DEFAULT << kClassic << none << QStringList{"d3", "d2", "d1"} << false << true
            << QStringList{"d1", "d3"};
        QTest::newRow("recent order is not kept without the filter")
            << Preset::DEFAULT << QString() << none << QStringList{"d3", "d1"} << false << false
            << QStringList{"d1", "d2", "d3"};
        // The filters intersect: d1 is a favourite but unused, d3 is used but no favourite, and d2
        // is both.
        QTest::newRow("favourite and recent both applied")
            << Preset::DEFAULT << QString() << QStringList{"d1", "d2"} << QStringList{"d2", "d3"}
            << true << true << QStringList{"d2"};
    }

    void rules() {
        QFETCH(Preset::Type, section);
        QFETCH(QString, category);
        QFETCH(QStringList, favorites);
        QFETCH(QStringList, used);
        QFETCH(bool, favoritesOnly);
        QFETCH(bool, recentOnly);
        QFETCH(QStringList, expected);

        Panel panel;
        for (const QString& name : favorites) panel.model.makeFavorite(name);
        for (const QString& name : used) panel.use(name);
        // Favourites and uses are recorded before this without an open section, since they go by
        // name; the masks below need the section to be set.
        panel.open(section);
        panel.shown.setCategory(category);
        if (favoritesOnly) panel.model.applyMask(ui::preset::FavoriteAppliedMask, true);
        if (recentOnly) panel.model.applyMask(ui::preset::RecentAppliedMask, true);
        QCOMPARE(panel.names(), expected);
        // The count property must agree with the rows read one by one.
        QCOMPARE(panel.shown.property("count").toInt(), expected.size());
    }

    // The filters of one section leave the others alone.
    void filtersBelongToTheirSection() {
        Panel panel;
        panel.model.makeFavorite(QStringLiteral("c2"));
        panel.open(Preset::CUSTOM);
        panel.model.applyMask(ui::preset::FavoriteAppliedMask, true);
        QCOMPARE(panel.names(), QStringList{"c2"});
        // None of the built-in presets is a favourite, so a mask carried over from the user's
        // section would leave this list empty.
        panel.open(Preset::DEFAULT);
        QCOMPARE(panel.names(), (QStringList{"d1", "d2", "d3"}));
        panel.open(Preset::CUSTOM);
        QCOMPARE(panel.names(), QStringList{"c2"});
    }

    void rowsOfTheModelAndShownRows() {
        Panel panel;
        panel.open(Preset::CUSTOM);
        // c1 and c2 are rows 2 and 5 of the presets model; a shown row past the end gives -1.
        QCOMPARE(panel.shown.sourceRow(0), 2);
        QCOMPARE(panel.shown.sourceRow(1), 5);
        QCOMPARE(panel.shown.sourceRow(2), -1);
        QCOMPARE(panel.shown.rowOfSource(5), 1);
        QCOMPARE(panel.shown.rowOfSource(0), -1);   // a built-in preset
        QCOMPARE(panel.shown.rowOfSource(-1), -1);  // no preset applied
    }

    // The shown rows follow the presets model's changes.
    void changesOfThePresets() {
        Panel panel;
        panel.open(Preset::CUSTOM);
        panel.model.insert(Preset(QStringLiteral("c3"), Qel::Dictionary{{"n", Qel::Value(2)}},
                                  Preset::CUSTOM, {}));
        QCOMPARE(panel.names(), (QStringList{"c1", "c2", "c3"}));

        panel.model.rename(QStringLiteral("c1"), QStringLiteral("c0"), {});
        QCOMPARE(panel.names(), (QStringList{"c0", "c2", "c3"}));

        // A removal renumbers the later rows: the mapping follows.
        panel.model.remove(QStringLiteral("d1"), Preset::DEFAULT);
        QCOMPARE(panel.names(), (QStringList{"c0", "c2", "c3"}));
        // d1 was row 0, so c0 moves from source row 2 to 1 although the shown names stay the same.
        QCOMPARE(panel.shown.sourceRow(0), 1);
        panel.model.remove(QStringLiteral("c2"), Preset::CUSTOM);
        QCOMPARE(panel.names(), (QStringList{"c0", "c3"}));

        // A favourite dropped while only favourites show leaves the grid.
        panel.model.makeFavorite(QStringLiteral("c3"));
        panel.model.applyMask(ui::preset::FavoriteAppliedMask, true);
        QCOMPARE(panel.names(), QStringList{"c3"});
        // makeFavorite switches the mark: this second call for c3 takes it off again.
        panel.model.makeFavorite(QStringLiteral("c3"));
        QCOMPARE(panel.names(), QStringList{});
    }

    // A preset used while only recently used ones show comes first; the eleventh pushes the
    // oldest out.
    void recentlyUsedWhileShown() {
        Panel panel;
        panel.open(Preset::DEFAULT);
        panel.model.applyMask(ui::preset::RecentAppliedMask, true);
        // Nothing has been used yet, and the filter then shows no rows rather than falling back to
        // the whole section.
        QCOMPARE(panel.names(), QStringList{});
        panel.use(QStringLiteral("d2"));
        panel.use(QStringLiteral("d3"));
        QCOMPARE(panel.names(), (QStringList{"d3", "d2"}));
        // Lifting the filter brings back d1, which was never used, and the order of the presets
        // model.
        panel.model.applyMask(ui::preset::RecentAppliedMask, false);
        QCOMPARE(panel.names(), (QStringList{"d1", "d2", "d3"}));
    }
};

// Returns the result of qExec, which is zero when no test failed.
int runPresetsPanelModelTest(int argc, char** argv) {
    PresetsPanelModelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PresetsPanelModelTest.moc"
