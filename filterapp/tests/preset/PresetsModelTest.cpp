// The presets model under Qt's model tester: filters of the panel sections, recently used lists,
// categories, and the changes the controller makes.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "LogCapture.h"
#include "PresetQtTests.h"
#include "preset/Category.h"
#include "preset/PresetsModel.h"

using ui::preset::Preset;
using ui::preset::PresetsModel;

namespace {

// The number tells trees apart, as when an update replaces tree(1) by tree(7). The tree is never
// empty, which matters because getPresetParameters() throws for a preset without parameters.
Qel::Dictionary tree(int n) { return Qel::Dictionary{{"n", Qel::Value(n)}}; }

// All presets made here share tree(1), so a test that must see a change of parameters builds its
// Preset directly.
Preset preset(const QString& name, Preset::Type type, const QStringList& tags = {}) {
    return Preset(name, tree(1), type, tags);
}

}  // namespace

// Every test begins with build(), which creates a fresh model and attaches Qt's model tester to
// it. The tester listens to the model's signals, so each insert, removal and change is also
// checked for consistent rows and notifications without further code in the tests. The tests
// themselves check the filters, the lists and the model's own signals.
class PresetsModelTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PresetsModel> model;
    // Declared after the model, so it is destroyed first and does not outlive the model it
    // watches.
    std::unique_ptr<QAbstractItemModelTester> tester;

    void build(std::vector<Preset> presets) {
        // The old tester goes before the old model is replaced. One test object serves all test
        // functions, so the pair from the previous test is still here at this point.
        tester.reset();
        model = std::make_unique<PresetsModel>(std::move(presets));
        // In this mode an inconsistency is reported as a failure of the running test instead of a
        // warning or an abort.
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // Reads through getItem(), by role name. A row past the end gives an empty map and so an
    // invalid value, which toBool() turns into false.
    QVariant role(int row, const char* name) const {
        return model->getItem(row).value(QLatin1String(name));
    }
    bool visible(int row) const { return role(row, "ui_visible").toBool(); }
    // Read straight from the row's flags, because none of the item roles carries this one. The row
    // must exist, as the access is not range-checked.
    bool recent(int row) const {
        return model->getCurrentPresetData()[static_cast<size_t>(row)].masks.test(
            ui::preset::RecentAppliedMask);
    }
    // The model keeps rows, oldest first. They are turned into names so that expectations still
    // read the same after removals have shifted the rows.
    QStringList recentNames(Preset::Type section) const {
        QStringList names;
        for (int row : model->getRecentlyUsedGroups().at(section))
            names.append(model->getCurrentPresetData()[static_cast<size_t>(row)].name);
        return names;
    }

private Q_SLOTS:
    void rolesAndItems() {
        build({Preset(QStringLiteral("a"), QStringLiteral("A shown"), tree(1), Preset::DEFAULT,
                      {QStringLiteral("All"), QStringLiteral("Classic")}),
               preset(QStringLiteral("b"), Preset::CUSTOM)});
        // Custom roles begin after Qt::UserRole, which is 256. The first is therefore 257, and the
        // sixth and last is 262.
        QCOMPARE(model->roleNames().value(257), QByteArray("preset_name"));
        QCOMPARE(model->roleNames().value(262), QByteArray("is_favorite"));
        const QVariantMap first = model->getItem(0);
        QCOMPARE(first.value(QStringLiteral("preset_name")).toString(), QStringLiteral("a"));
        QCOMPARE(first.value(QStringLiteral("preset_ui_name")).toString(),
                 QStringLiteral("A shown"));
        // The type is exposed as a plain number, 0 for built-in and 1 for custom, so the order of
        // the enum is part of what users of the model see.
        QCOMPARE(first.value(QStringLiteral("preset_type")).toInt(), 0);
        QCOMPARE(first.value(QStringLiteral("preset_tags")).toStringList(),
                 (QStringList{QStringLiteral("All"), QStringLiteral("Classic")}));
        QCOMPARE(first.value(QStringLiteral("ui_visible")).toBool(), true);
        QCOMPARE(first.value(QStringLiteral("is_favorite")).toBool(), false);
        QCOMPARE(role(1, "preset_type").toInt(), 1);

        LogCapture log;
        // A row past the end gives an empty map and a log message, whereas -1 gives a map with all
        // six keys and invalid values.
        QVERIFY(model->getItem(2).isEmpty());
        QCOMPARE(log.count("Preset item doesn't exist for provided row number!"), 1);
        const QVariantMap negative = model->getItem(-1);
        QCOMPARE(negative.size(), 6);
        for (const QVariant& value : negative) QVERIFY(!value.isValid());
    }

    // The two filters are set for the built-in section. When both are on, a row has to satisfy
    // both, so one built-in row remains; the custom row stays visible throughout because its
    // section has no filter.
    void maskCombinations_data() {
        QTest::addColumn<bool>("favorite");
        QTest::addColumn<bool>("recentMask");
        QTest::addColumn<QList<bool>>("shown");
        // Rows: favourite and recent, favourite, recent, neither; then a custom favourite.
        QTest::newRow("no filter") << false << false << QList<bool>{true, true, true, true, true};
        QTest::newRow("favourites") << true << false << QList<bool>{true, true, false, false, true};
        QTest::newRow("recent") << false << true << QList<bool>{true, false, true, false, true};
        QTest::newRow("both") << true << true << QList<bool>{true, false, false, false, true};
    }

    void maskCombinations() {
        QFETCH(bool, favorite);
        QFETCH(bool, recentMask);
        QFETCH(QList<bool>, shown);
        // The names spell the flags that each row is given below, and the order has to match the
        // lists in the data rows.
        build({preset(QStringLiteral("fr"), Preset::DEFAULT),
               preset(QStringLiteral("f"), Preset::DEFAULT),
               preset(QStringLiteral("r"), Preset::DEFAULT),
               preset(QStringLiteral("none"), Preset::DEFAULT),
               preset(QStringLiteral("custom"), Preset::CUSTOM)});
        // makeFavorite() is a toggle that goes by name, so each is called once; makeRecentlyUsed()
        // goes by row and section.
        model->makeFavorite(QStringLiteral("fr"));
        model->makeFavorite(QStringLiteral("f"));
        model->makeFavorite(QStringLiteral("custom"));
        model->makeRecentlyUsed(0, Preset::DEFAULT);
        model->makeRecentlyUsed(2, Preset::DEFAULT);

        // Attached after the flags are set, so it counts just the two applyMask() calls.
        QSignalSpy changed(model.get(), &PresetsModel::maskAppliedChanged);
        model->applyMask(ui::preset::FavoriteAppliedMask, favorite);
        model->applyMask(ui::preset::RecentAppliedMask, recentMask);
        // The signal follows each call, even one that sets a filter to the value it already has,
        // as in the "no filter" row.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(model->isMaskApplied(ui::preset::FavoriteAppliedMask), favorite);
        QCOMPARE(model->isMaskApplied(ui::preset::RecentAppliedMask), recentMask);
        for (int row = 0; row < 5; ++row) QCOMPARE(visible(row), shown[row]);

        // The other sections apply nothing.
        model->updateCurrentPresetSection(Preset::CUSTOM);
        QVERIFY(!model->isMaskApplied(ui::preset::FavoriteAppliedMask));
    }

    void favoriteToggleUnderTheFavoriteFilter() {
        build({preset(QStringLiteral("a"), Preset::DEFAULT),
               preset(QStringLiteral("b"), Preset::DEFAULT)});
        QSignalSpy changed(model.get(), &PresetsModel::maskAppliedChanged);
        // Two calls cancel out. No filter is on, so no row appears or disappears and the signal
        // stays silent.
        model->makeFavorite(QStringLiteral("a"));
        model->makeFavorite(QStringLiteral("a"));
        QCOMPARE(role(0, "is_favorite").toBool(), false);
        QCOMPARE(changed.count(), 0);

        // From here a change of the favourite flag also changes what is visible, so the toggles
        // below must be announced.
        model->applyMask(ui::preset::FavoriteAppliedMask, true);
        QVERIFY(!visible(0));
        model->makeFavorite(QStringLiteral("a"));
        QVERIFY(visible(0));
        QVERIFY(role(0, "is_favorite").toBool());
        model->makeFavorite(QStringLiteral("a"));
        QVERIFY(!visible(0));
        // One signal for switching the filter on and one for each of the two toggles.
        QCOMPARE(changed.count(), 3);
        // An unknown name changes nothing and is not announced.
        model->makeFavorite(QStringLiteral("unknown"));
        QCOMPARE(changed.count(), 3);
    }

    // A section remembers ten presets. Rows 0 to 10 are applied in turn, so the eleventh pushes
    // out row 0, and row 11 is never used.
    void eleventhRecentEvictsTheFirst() {
        std::vector<Preset> presets;
        for (int i = 0; i < 12; ++i) presets.push_back(preset(QString::number(i), Preset::DEFAULT));
        build(presets);
        for (int row = 0; row < 11; ++row) model->makeRecentlyUsed(row, Preset::DEFAULT);
        // Eviction has to clear the row's flag as well as its list entry, or the recent filter
        // would go on showing it.
        QVERIFY(!recent(0));
        for (int row = 1; row < 11; ++row) QVERIFY(recent(row));
        QCOMPARE(recentNames(Preset::DEFAULT).first(), QStringLiteral("1"));
        QCOMPARE(recentNames(Preset::DEFAULT).size(), 10);

        // Applying one already listed moves it to the newest place and leaves its flags.
        QSignalSpy rowChanges(model.get(), &QAbstractItemModel::dataChanged);
        // The list goes from 1, 2, 3, ... 10 to 1, 2, 4, ... 10, 3. Its length stays ten, so
        // nothing is evicted.
        model->makeRecentlyUsed(3, Preset::DEFAULT);
        // No flag changed on any row, so views have nothing to redraw.
        QCOMPARE(rowChanges.count(), 0);
        QCOMPARE(recentNames(Preset::DEFAULT).last(), QStringLiteral("3"));
        QCOMPARE(recentNames(Preset::DEFAULT).size(), 10);
        QVERIFY(recentNames(Preset::CUSTOM).isEmpty());
    }

    void modelIndexesNewestFirstUnderTheRecentFilter() {
        build({preset(QStringLiteral("A"), Preset::DEFAULT),
               preset(QStringLiteral("B"), Preset::DEFAULT),
               preset(QStringLiteral("C"), Preset::DEFAULT),
               preset(QStringLiteral("D"), Preset::CUSTOM)});
        model->makeRecentlyUsed(0, Preset::DEFAULT);
        model->makeRecentlyUsed(1, Preset::DEFAULT);
        model->makeRecentlyUsed(2, Preset::DEFAULT);
        model->makeRecentlyUsed(3, Preset::CUSTOM);
        // Without the recent filter all rows come in model order, whatever order they were applied
        // in.
        QCOMPARE(model->getModelIndexes(), (QVariantList{0, 1, 2, 3}));
        model->applyMask(ui::preset::RecentAppliedMask, true);
        // Under the filter the list is reversed to show the newest first, and it holds the current
        // section's rows only, so D on row 3 is absent.
        QCOMPARE(model->getModelIndexes(), (QVariantList{2, 1, 0}));
        // The custom section has no filter of its own, so the full list comes back.
        model->updateCurrentPresetSection(Preset::CUSTOM);
        QCOMPARE(model->getModelIndexes(), (QVariantList{0, 1, 2, 3}));
    }

    // A mask of -1 means no filter. A new preset is neither favourite nor recent, so a filter in
    // the custom or imported section hides it and it is not announced; a built-in one is announced
    // even with the filter on.
    void insertAnnouncesRowsItsSectionShows_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("announced");
        QTest::newRow("custom, no filter") << int(Preset::CUSTOM) << -1 << true;
        QTest::newRow("custom, favourites")
            << int(Preset::CUSTOM) << int(ui::preset::FavoriteAppliedMask) << false;
        QTest::newRow("imported, recent")
            << int(Preset::IMPORTED) << int(ui::preset::RecentAppliedMask) << false;
        QTest::newRow("built-in, favourites")
            << int(Preset::DEFAULT) << int(ui::preset::FavoriteAppliedMask) << true;
    }

    void insertAnnouncesRowsItsSectionShows() {
        QFETCH(int, type);
        QFETCH(int, mask);
        QFETCH(bool, announced);
        build({preset(QStringLiteral("first"), Preset::DEFAULT)});
        if (mask >= 0) {
            // A filter is applied to the current section, hence the switch there and back. The
            // insert then has to consult the section of the new preset, not the one being shown.
            model->updateCurrentPresetSection(static_cast<Preset::Type>(type));
            model->applyMask(static_cast<ui::preset::PresetMask>(mask), true);
            model->updateCurrentPresetSection(Preset::DEFAULT);
        }
        QSignalSpy added(model.get(), &PresetsModel::presetAdded);
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        model->insert(preset(QStringLiteral("new"), static_cast<Preset::Type>(type)));
        // The row itself is inserted and signalled in all cases, which Qt's model rules require.
        // Only the model's own presetAdded depends on the filter.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(role(1, "preset_name").toString(), QStringLiteral("new"));
        QCOMPARE(added.count(), announced ? 1 : 0);
        if (announced) QCOMPARE(added.first().first().toInt(), type);
    }

    // The signal carries the present name first and the former name second. After a plain update
    // the second is empty, since the name did not change.
    void updateAndRenameAnnounceTheOldName() {
        build({preset(QStringLiteral("a"), Preset::CUSTOM),
               preset(QStringLiteral("b"), Preset::CUSTOM)});
        QSignalSpy updated(model.get(), &PresetsModel::presetUpdated);
        model->update(Preset(QStringLiteral("b"), tree(7), Preset::CUSTOM, {}));
        QCOMPARE(model->getPresetParameters(QStringLiteral("b")), tree(7));
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated[0][0].toString(), QStringLiteral("b"));
        // Empty but not null: a null string would pass the next check and fail this one.
        QVERIFY(!updated[0][1].toString().isNull());
        QVERIFY(updated[0][1].toString().isEmpty());

        // Renaming also replaces the shown name and the file path, so all three move together.
        model->rename(QStringLiteral("a"), QStringLiteral("c"), "/x/c.json");
        QCOMPARE(updated.count(), 2);
        QCOMPARE(updated[1][0].toString(), QStringLiteral("c"));
        QCOMPARE(updated[1][1].toString(), QStringLiteral("a"));
        QCOMPARE(role(0, "preset_ui_name").toString(), QStringLiteral("c"));
        QCOMPARE(model->getCurrentPresetData()[0].file, boost::filesystem::path("/x/c.json"));

        LogCapture log;
        model->update(preset(QStringLiteral("none"), Preset::CUSTOM));
        model->rename(QStringLiteral("none"), QStringLiteral("x"), {});
        model->remove(QStringLiteral("none"), Preset::CUSTOM);
        // update() has its own message, while rename() and remove() share one, hence one and two.
        // None of the three calls signals or changes a row.
        QCOMPARE(log.count("Failed to update PresetsModel element"), 1);
        QCOMPARE(log.count("Failed to rename PresetsModel element"), 2);
        QCOMPARE(updated.count(), 2);
        QCOMPARE(model->rowCount(), 2);
    }

    // The uniqueness check ignores case but the lookup does not: "street" is refused as a new
    // name, yet it is not found as a preset.
    void namesAreUniqueIgnoringCase() {
        build({preset(QStringLiteral("Street"), Preset::DEFAULT)});
        QVERIFY(!model->isPresetNameUnique(QStringLiteral("Street")));
        QVERIFY(!model->isPresetNameUnique(QStringLiteral("sTREET")));
        // Part of a name or a longer name is no clash; the whole text has to match.
        QVERIFY(model->isPresetNameUnique(QStringLiteral("Stree")));
        QVERIFY(model->isPresetNameUnique(QStringLiteral("Street 2")));
        QCOMPARE(model->getIndexForPresetName(QStringLiteral("street")), -1);
        QCOMPARE(model->getIndexForPresetName(QStringLiteral("Street")), 0);
    }

    void categoriesAllFirstThenByTextWithCounts() {
        const QString all = QStringLiteral("All");
        build({preset(QStringLiteral("1"), Preset::DEFAULT, {all, QStringLiteral("Vintage")}),
               preset(QStringLiteral("2"), Preset::DEFAULT,
                      {all, QStringLiteral("25th Anniversary")}),
               preset(QStringLiteral("3"), Preset::DEFAULT, {all, QStringLiteral("En Vogue")}),
               preset(QStringLiteral("4"), Preset::DEFAULT, {all, QStringLiteral("Classic")}),
               preset(QStringLiteral("5"), Preset::DEFAULT, {all, QStringLiteral("Vintage")}),
               preset(QStringLiteral("6"), Preset::DEFAULT, {all}),
               preset(QStringLiteral("7"), Preset::CUSTOM)});
        const auto listed = [&] {
            QStringList entries;
            for (QObject* object : model->getCategories()) {
                const auto* category = qobject_cast<ui::preset::category::Category*>(object);
                entries.append(category->name() + QLatin1Char('=') +
                               QString::number(category->count()));
                // The model must be the parent so that it deletes its categories. An extra entry
                // makes the comparison fail with a readable reason.
                if (category->parent() != model.get()) entries.append(QStringLiteral("not owned"));
            }
            return entries;
        };
        // "Vintage" is on presets 1 and 5, so it counts 2. "All" counts the six tagged presets,
        // and the untagged custom one adds nothing. The digits of "25th" sort before letters.
        const QStringList expected{QStringLiteral("All=6"), QStringLiteral("25th Anniversary=1"),
                                   QStringLiteral("Classic=1"), QStringLiteral("En Vogue=1"),
                                   QStringLiteral("Vintage=2")};
        QCOMPARE(listed(), expected);
        // The categories stay as they were when the model was built: this insert brings in a new
        // tag and the removal takes one "Vintage" away, yet the list still shows no "Modern" and
        // "Vintage=2".
        model->insert(
            preset(QStringLiteral("8"), Preset::DEFAULT, {all, QStringLiteral("Modern")}));
        model->remove(QStringLiteral("1"), Preset::DEFAULT);
        QCOMPARE(listed(), expected);
    }

    void categoryPropertiesNotifyOnlyOnChange() {
        ui::preset::category::Category category(QStringLiteral("Classic"), 2, nullptr);
        QSignalSpy names(&category, &ui::preset::category::Category::nameChanged);
        QSignalSpy counts(&category, &ui::preset::category::Category::countChanged);
        // setProperty() returns true when the property exists and takes the value, whether or not
        // the value differs, so the signals have to be counted separately.
        QVERIFY(category.setProperty("category_name", QStringLiteral("Classic")));
        QVERIFY(category.setProperty("category_count", 2));
        QCOMPARE(names.count() + counts.count(), 0);
        QVERIFY(category.setProperty("category_name", QStringLiteral("Modern")));
        QVERIFY(category.setProperty("category_count", 3));
        QCOMPARE(names.count(), 1);
        QCOMPARE(counts.count(), 1);
        QCOMPARE(category.property("category_name").toString(), QStringLiteral("Modern"));
    }

    // The lists hold row numbers, so a removal has to lower each number behind the removed row, in
    // the lists of all sections.
    void recentListsFollowRemovals() {
        build({preset(QStringLiteral("A"), Preset::DEFAULT),
               preset(QStringLiteral("B"), Preset::DEFAULT),
               preset(QStringLiteral("C"), Preset::DEFAULT),
               preset(QStringLiteral("D"), Preset::DEFAULT),
               preset(QStringLiteral("E"), Preset::CUSTOM),
               preset(QStringLiteral("F"), Preset::CUSTOM)});
        for (int row : {0, 2, 3}) model->makeRecentlyUsed(row, Preset::DEFAULT);
        model->makeRecentlyUsed(5, Preset::CUSTOM);

        // B was on row 1 and was never applied. The built-in list goes from 0, 2, 3 to 0, 1, 2,
        // and the custom entry F from 5 to 4.
        model->remove(QStringLiteral("B"), Preset::DEFAULT);
        QCOMPARE(recentNames(Preset::DEFAULT),
                 (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")}));
        QCOMPARE(recentNames(Preset::CUSTOM), QStringList{QStringLiteral("F")});

        // C is in the list, so its entry disappears too, and D moves down to row 1.
        model->remove(QStringLiteral("C"), Preset::DEFAULT);
        QCOMPARE(recentNames(Preset::DEFAULT),
                 (QStringList{QStringLiteral("A"), QStringLiteral("D")}));
        // The flag has to travel with the preset to its new row.
        QVERIFY(recent(1));  // D
        model->applyMask(ui::preset::RecentAppliedMask, true);
        // Newest first: D on row 1, then A on row 0.
        QCOMPARE(model->getModelIndexes(), (QVariantList{1, 0}));
    }

    // Tells two cases apart: an unknown name is logged and gives an empty dictionary, while a
    // preset that exists but has no parameters throws.
    void presetParametersOfUnknownAndEmptyPresets() {
        build({preset(QStringLiteral("full"), Preset::DEFAULT),
               Preset(QStringLiteral("empty"), Qel::Dictionary(), Preset::CUSTOM, {})});
        QCOMPARE(model->getPresetParameters(QStringLiteral("full")), tree(1));
        LogCapture log;
        QCOMPARE(model->getPresetParameters(QStringLiteral("nothing")).Count(), size_t(0));
        QCOMPARE(log.count("Failed to update PresetsModel element"), 1);
        QVERIFY_EXCEPTION_THROWN(model->getPresetParameters(QStringLiteral("empty")),
                                 std::runtime_error);
        QCOMPARE(model->getPresetType(1), Preset::CUSTOM);
    }
};

// Like its counterpart for the controller, this returns 0 when all tests pass and leaves the
// application object to the caller.
int runPresetsModelTest(int argc, char** argv) {
    PresetsModelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PresetsModelTest.moc"
