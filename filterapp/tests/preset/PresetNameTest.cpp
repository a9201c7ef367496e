// Names that become file names: the safe form of every name, the names refused, the "(n)"
// suffix and the file a name leads to.

#include <gtest/gtest.h>

#include <QString>
#include <set>

#include "preset/PresetName.h"

namespace {

using ui::preset::PresetNameProblem;

// Characters are replaced one for one, so length changes only by the cut: "../../autostart/x" has
// six dots and slashes before the "a", hence six underscores. Letters and digits of other scripts
// pass, while the rose, two UTF-16 units long, becomes a single underscore.
TEST(PresetName, UnsafeCharactersBecomeUnderscoresAndTheNameIsCut) {
    // Exactly at the limit, which is counted in UTF-16 units. With "b" added it is 101 long and
    // loses the last one; 99 letters plus a two-unit character are also 101, but a cut at 100
    // would leave half a character, so 99 remain.
    const QString hundred(100, QLatin1Char('a'));
    const struct {
        QString given;
        QString safe;
    } cases[] = {
        {QStringLiteral("Street - Old Vintage"), QStringLiteral("Street - Old Vintage")},
        {QStringLiteral("~!@#$&+;', ()[]-_"), QStringLiteral("~!@#$&+;', ()[]-_")},
        {QStringLiteral("../../autostart/x"), QStringLiteral("______autostart_x")},
        {QStringLiteral("a\\b:c*d?e\"f<g>h|i%j^k{l}m.n"),
         QStringLiteral("a_b_c_d_e_f_g_h_i_j_k_l_m_n")},
        {QStringLiteral("tab\there\nnewline"), QStringLiteral("tab_here_newline")},
        {QStringLiteral("Café Über Ñandú 東京 ٣"), QStringLiteral("Café Über Ñandú 東京 ٣")},
        {QStringLiteral("rose 🌹 red"), QStringLiteral("rose _ red")},
        {QStringLiteral("."), QStringLiteral("_")},
        {hundred + QStringLiteral("b"), hundred},
        // Cut before a character of two UTF-16 units rather than through it.
        {QString(99, QLatin1Char('a')) + QStringLiteral("𝒜"), QString(99, QLatin1Char('a'))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::preset::presetNameWithSafeCharacters(c.given), c.safe)
            << c.given.toStdString();
        // Whatever the replacement returns must also pass the check, so the two functions cannot
        // drift apart.
        EXPECT_TRUE(ui::preset::isPresetNameCharacterRuleMet(c.safe)) << c.safe.toStdString();
    }
    // An empty name breaks the rule although it holds no forbidden character.
    EXPECT_FALSE(ui::preset::isPresetNameCharacterRuleMet(QString()));
    EXPECT_FALSE(ui::preset::isPresetNameCharacterRuleMet(hundred + QStringLiteral("a")));
    EXPECT_FALSE(ui::preset::isPresetNameCharacterRuleMet(QStringLiteral("a/b")));
}

// "." is refused here although the replacement alone would turn it into "_", so the dot names have
// to be recognised before characters are replaced.
TEST(PresetName, EmptyDotNamesAndInvalidTextAreRefused) {
    const struct {
        std::string utf8;
        PresetNameProblem problem;
    } refused[] = {
        {"", PresetNameProblem::Empty},
        {".", PresetNameProblem::DotName},
        {"..", PresetNameProblem::DotName},
        {"bad \xff byte", PresetNameProblem::InvalidText},
        {"cut \xc3", PresetNameProblem::InvalidText},
        {"surrogate \xed\xa0\x80", PresetNameProblem::InvalidText},
        {"overlong \xc0\xaf", PresetNameProblem::InvalidText},
    };
    for (const auto& c : refused) {
        // Set back for each row, so that a problem left by the row before cannot pass for this
        // one's.
        PresetNameProblem problem = PresetNameProblem::None;
        EXPECT_FALSE(ui::preset::safePresetName(c.utf8, problem)) << c.utf8;
        EXPECT_EQ(problem, c.problem) << c.utf8;
    }
    PresetNameProblem problem = PresetNameProblem::None;
    // Half of a surrogate pair, which a QString can hold but valid Unicode text cannot; this goes
    // through the QString overload.
    const QChar lone(0xD800);
    EXPECT_FALSE(ui::preset::safePresetName(QStringLiteral("x") + lone, problem));
    EXPECT_EQ(problem, PresetNameProblem::InvalidText);

    // Only a name that is nothing but "." or ".." is refused: here the slash and three dots give
    // four underscores. The variable still holds InvalidText from the call above, so the last
    // check shows that success sets it to None.
    EXPECT_EQ(ui::preset::safePresetName(std::string("Café/..."), problem),
              QStringLiteral("Café____"));
    EXPECT_EQ(problem, PresetNameProblem::None);
}

TEST(PresetName, TakenNamesGetTheFirstFreeSuffix) {
    std::set<QString> taken{QStringLiteral("Street"), QStringLiteral("Street(1)")};
    // Captures the set by reference, so the later assignment to it changes what counts as taken.
    const auto isTaken = [&](const QString& name) { return taken.count(name) > 0; };
    EXPECT_EQ(ui::preset::uniquePresetName(QStringLiteral("Road"), isTaken),
              QStringLiteral("Road"));
    EXPECT_EQ(ui::preset::uniquePresetName(QStringLiteral("Street"), isTaken),
              QStringLiteral("Street(2)"));

    // The suffix keeps the name within the length limit.
    const QString hundred(100, QLatin1Char('n'));
    taken = {hundred};
    // "(1)" needs three of the 100 places, so 97 letters of the name are kept.
    EXPECT_EQ(ui::preset::uniquePresetName(hundred, isTaken),
              QString(97, QLatin1Char('n')) + QStringLiteral("(1)"));
}

TEST(PresetName, FileOfANameStaysInTheFolder) {
    const boost::filesystem::path folder = "/presets/UserPresets";
    EXPECT_EQ(ui::preset::presetFileIn(folder, QStringLiteral("Street - Old")),
              folder / "Street - Old.json");
    // Unsafe names give no path at all; they are not repaired into another file's name.
    for (const char* unsafe : {"", ".", "..", "../x", "a/b", "/etc/passwd"})
        EXPECT_FALSE(ui::preset::presetFileIn(folder, QString::fromUtf8(unsafe))) << unsafe;
}

}  // namespace
