/*
 * Turns arbitrary text into names that can serve as file names. UTF-8 input is decoded strictly,
 * names that cannot be repaired are rejected, and the rest have foreign characters replaced and
 * are cut to length. Numbering and path building work on the result. One character class feeds
 * both regular expressions, so the check and the replacement agree on what is allowed.
 */
#include "preset/PresetName.h"

#include <QRegularExpression>
#include <QTextCodec>

namespace ui::preset {
namespace {

const QString kAllowedClass = QStringLiteral(R"([\w~!@#$&+;', ()\[\]\-])");

const QRegularExpression& fullMatchRule() {
    static const QRegularExpression rule(
        QStringLiteral("^%1{1,%2}$").arg(kAllowedClass).arg(kMaxPresetNameLength),
        QRegularExpression::UseUnicodePropertiesOption);
    return rule;
}

const QRegularExpression& outsideRule() {
    // mid(1) drops the opening bracket of the class and "[^" takes its place, which negates the
    // same set.
    static const QRegularExpression outside(QStringLiteral("[^") + kAllowedClass.mid(1),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return outside;
}

// At most `length` UTF-16 units, never ending inside a surrogate pair.
QString cut(const QString& text, int length) {
    if (text.size() <= length) return text;
    QString shortened = text.left(length);
    // A pair that straddles the limit is dropped whole: with limit 100 and a pair at units 100 and
    // 101, 99 units remain.
    if (!shortened.isEmpty() && QChar(shortened.back()).isHighSurrogate()) shortened.chop(1);
    return shortened;
}

}  // namespace

bool isPresetNameCharacterRuleMet(const QString& name) {
    return fullMatchRule().match(name).hasMatch();
}

QString presetNameWithSafeCharacters(const QString& name) {
    QString safe = name;
    safe.replace(outsideRule(), QStringLiteral("_"));
    return cut(safe, kMaxPresetNameLength);
}

std::optional<QString> safePresetName(const QString& name, PresetNameProblem& problem) {
    problem = PresetNameProblem::None;
    if (name.isEmpty()) {
        problem = PresetNameProblem::Empty;
    } else if (name == QLatin1String(".") || name == QLatin1String("..")) {
        problem = PresetNameProblem::DotName;
    } else if (!name.isValidUtf16()) {
        problem = PresetNameProblem::InvalidText;
    }
    if (problem != PresetNameProblem::None) return std::nullopt;
    return presetNameWithSafeCharacters(name);
}

std::optional<QString> safePresetName(const std::string& utf8Name, PresetNameProblem& problem) {
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QString decoded = QTextCodec::codecForName("UTF-8")->toUnicode(
        utf8Name.data(), static_cast<int>(utf8Name.size()), &state);
    // remainingChars catches text that ends in the middle of a multi-byte character, which
    // invalidChars alone would not report.
    if (state.invalidChars > 0 || state.remainingChars > 0) {
        problem = PresetNameProblem::InvalidText;
        return std::nullopt;
    }
    return safePresetName(decoded, problem);
}

QString uniquePresetName(const QString& name, const std::function<bool(const QString&)>& taken) {
    QString candidate = name;
    for (int n = 1; taken(candidate); ++n) {
        const QString suffix = QStringLiteral("(%1)").arg(n);
        // Each try starts from the original name, giving "A(1)" and then "A(2)", not "A(1)(2)". A
        // name of 100 units keeps 97 of them before "(1)".
        candidate = cut(name, kMaxPresetNameLength - suffix.size()) + suffix;
    }
    return candidate;
}

std::optional<boost::filesystem::path> presetFileIn(const boost::filesystem::path& folder,
                                                    const QString& name) {
    const std::string fileName = (name + QStringLiteral(".json")).toStdString();
    const boost::filesystem::path file = folder / fileName;
    // A separator in the name changes the parent: "a/b" gives the parent folder/a, so nothing is
    // returned.
    if (name.isEmpty() || file.parent_path() != folder || file.filename() != fileName ||
        name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    return file;
}

}  // namespace ui::preset
