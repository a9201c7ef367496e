/*
 * Collects rules that map a parameter's path in the correction model to a section of the engine's
 * tree, and applies them to a copy of a tree. Paths are split into pieces on entry, and the
 * ordered map fixes the sequence of the moves.
 */
#include "filter/RelocationTable.h"

#include <QStringList>
#include <algorithm>

#include "logic/MoveKey.h"

namespace {

RelocationTable::Path pieces(const QString& path) {
    RelocationTable::Path result;
    // Empty pieces are dropped, so "/A//B/" gives A and B, and "/" gives an empty path, which
    // stands for the root.
    for (const QString& piece : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        result.push_back(piece.toStdString());
    return result;
}

}  // namespace

void RelocationTable::add(const QString& containerPath, const boost::optional<QString>& location,
                          const QString& name) {
    if (!location || !location->contains(QLatin1Char('/'))) return;
    Path source = pieces(containerPath);
    source.push_back(name.toStdString());
    table.emplace(std::move(source), pieces(*location));
}

Qel::Dictionary RelocationTable::apply(const Qel::Dictionary& tree) const {
    Qel::Dictionary result = tree;
    for (const auto& [source, target] : table) {
        const std::string& name = source.back();
        Path section;
        std::copy_if(source.begin(), source.end(), std::back_inserter(section),
                     [&name](const std::string& piece) { return piece != name; });
        // Each move works on the result of the one before, so the table order matters when rules
        // touch the same section. A source of A, B, X moves X out of section A, B.
        result = kav::plugin::common::moveKey(result, name, section, target);
    }
    return result;
}

const std::map<RelocationTable::Path, RelocationTable::Path>& RelocationTable::rules() const {
    return table;
}
