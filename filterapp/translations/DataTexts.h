#pragma once

#include <QString>
#include <vector>

namespace ui::translations {

// A text the program shows from its data rather than from its code: the translation context the
// program looks it up in, the text, and a note that tells translators where it appears.
struct DataText {
    QString context;
    QString source;
    QString note;

    bool operator==(const DataText& other) const = default;
};

// The data texts of every filter the application configuration names, read from `resourceRoot`,
// the folder that ":/res" stands for: the correction models' labels and choice rows, the engine's
// preset lists and grain types that the models name, the history categories and actions, and
// the built-in presets' names and tags. Each (context, text) pair comes once, with the note of
// its first use; a marker the interface compares untranslated is left out. Throws
// std::runtime_error naming the file when a file the configuration names cannot be read.
std::vector<DataText> collectDataTexts(const QString& resourceRoot);

// The texts as C++ source that lupdate reads: one QT_TRANSLATE_NOOP per text, its note as the
// translators' comment.
QString lupdateSource(const std::vector<DataText>& texts);

}  // namespace ui::translations
