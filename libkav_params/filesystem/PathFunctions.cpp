/*
 * Takes paths apart and builds new ones by scanning bytes through views of the caller's text.
 * Scanning bytes is enough for UTF-8, since the separators, dots, quotes and spaces looked for are
 * ASCII and never occur inside a multi-byte character. extension and truncateExtension share one
 * search for the dot, so their results put together give the path again.
 */
#include "filesystem/PathFunctions.h"

#include <string>
#include <string_view>

#include "Assert.h"
#include "filesystem/TextCopy.h"
#include "text/Utf.h"

namespace kav::filesystem {

namespace {

constexpr uint64_t npos = static_cast<uint64_t>(-1);

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// The view borrows the path's bytes, so the Path must outlive it and stay unchanged meanwhile.
std::string_view view(const Path& path) { return std::string_view(path.data(), path.length()); }

// Position of the dot that starts the last component's extension, or npos.
uint64_t extensionDot(const Path& path) {
    const std::string_view text = view(path);
    // The index is tested before it is decremented, so the unsigned loop reaches 0 without
    // wrapping and skips an empty text. "a.tar.gz" gives 5, the last dot; "a.b/c" meets the slash
    // first and gives npos.
    for (uint64_t i = text.size(); i-- > 0;) {
        if (isSeparator(text[i])) {
            return npos;
        }
        if (text[i] == '.') {
            return i > 0 && !isSeparator(text[i - 1]) ? i : npos;
        }
    }
    return npos;
}

// The text without every backslash that stands directly before c.
std::string unescapeChar(std::string_view text, char c) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash before any other character stays, as does one at the very end of the text.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == c) {
            continue;
        }
        result += text[i];
    }
    return result;
}

}  // namespace

Path leaf(const Path& path) {
    const std::string_view text = view(path);
    for (uint64_t i = text.size(); i-- > 0;) {
        if (isSeparator(text[i])) {
            return Path(path, i + 1);
        }
    }
    return path;
}

Path normalizePathUnix(const Path& path) { return path; }

Path normalizePathWin(const Path& path) {
    std::string text(view(path));
    for (char& c : text) {
        if (c == '/') {
            c = '\\';
        }
    }
    return copyText(text);
}

Path normalizePath(const Path& path) { return normalizePathUnix(path); }

Path pathJoin(const Path& path1, const Path& path2) {
    if (path1.length() == 0 && path2.length() == 0) {
        KAV_ASSERT(!path1.empty() || !path2.empty());
        return Path();
    }
    if (path1.length() == 0) {
        return path2;
    }
    if (path2.length() == 0) {
        return path1;
    }
    std::string_view first = view(path1);
    std::string_view second = view(path2);
    // Both sides are known to be non-empty here, which back() and front() require. Only one slash
    // is dropped per side: "/" and "b" give "/b", while "a//" and "b" give "a//b".
    if (first.back() == '/') {
        first.remove_suffix(1);
    }
    if (second.front() == '/') {
        second.remove_prefix(1);
    }
    std::string joined;
    joined.reserve(first.size() + 1 + second.size());
    joined.append(first).append(1, '/').append(second);
    return copyText(joined);
}

Path folderName(const Path& path) {
    const std::string_view text = view(path);
    uint64_t end = text.size();
    // For "a/b/c/" end stops at 5 and begin at 4, which leaves "c". A path of separators alone
    // brings both to 0 and gives an empty result.
    while (end > 0 && isSeparator(text[end - 1])) {
        --end;
    }
    uint64_t begin = end;
    while (begin > 0 && !isSeparator(text[begin - 1])) {
        --begin;
    }
    return Path(path, begin, end - begin);
}

Path parentPath(const Path& path) {
    const std::string_view text = view(path);
    uint64_t leafBegin = 0;
    // The first byte looked at is the second to last, so a trailing separator does not count: in
    // "a/b/" the slash at 1 is found, leafBegin is 2 and the result is "a".
    for (uint64_t i = text.size() > 1 ? text.size() - 1 : 0; i-- > 0;) {
        if (isSeparator(text[i])) {
            leafBegin = i + 1;
            break;
        }
    }
    if (leafBegin == 0) {
        KAV_ASSERT(leafBegin > 0);
        return path;
    }
    // The only separator before the leaf is the first byte; cutting in front of it would leave an
    // empty path instead of the root.
    if (leafBegin == 1) {
        return Path("/");
    }
    return Path(path, 0, leafBegin - 1);
}

Path extension(const Path& path) {
    const uint64_t dot = extensionDot(path);
    return dot == npos ? Path() : Path(path, dot);
}

Path truncateExtension(const Path& path) {
    const uint64_t dot = extensionDot(path);
    return dot == npos ? path : Path(path, 0, dot);
}

Path replaceSpecialChars(const Path& name, Path replacement) {
    std::string_view text = view(name);
    while (text.size() > 1 && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (text.size() > 1 && text.back() == ' ') {
        text.remove_suffix(1);
    }
    const std::string_view with = view(replacement);
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The positions are those of the trimmed text. With "_" as replacement, ".a.b." becomes
        // "_a.b_"; the inner dot stays.
        const bool edgeDot = c == '.' && (i == 0 || i + 1 == text.size());
        if (edgeDot || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
            result.append(with);
        } else {
            result += c;
        }
    }
    // An empty name, "." or ".." would name the folder the file goes into.
    if (result.empty() || result == "." || result == "..") {
        // An empty replacement can empty the name, as with "*", and a replacement of "." can
        // produce a lone dot, so the check has to follow the loop.
        result.assign(1, '_');
    }
    return copyText(result);
}

std::vector<Path> parseCommandArgument(const Path& commandLine) {
    const std::string_view text = view(commandLine);
    std::vector<Path> arguments;
    // Appends the text of an unquoted argument, if anything is left of it.
    auto appendWord = [&](std::string_view word) {
        const Path trimmed = kav::text::trim(copyText(unescapeChar(word, ' ')));
        if (trimmed.length() > 0) {
            arguments.push_back(trimmed);
        }
    };
    // d is where the current argument starts. In the text a "b c" d, the space at 1 ends a, the
    // quotes at 2 and 6 enclose b c, and the word between 7 and 7 is empty and dropped; d is then
    // 8 for the last word.
    size_t d = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool escaped = i > 0 && text[i - 1] == '\\';
        if (text[i] == '"' && !escaped) {
            if (quoted) {
                // Stored without trimming or a length test, so spaces inside the quotes and an
                // empty pair both survive.
                arguments.push_back(copyText(unescapeChar(text.substr(d, i - d), '"')));
            }
            quoted = !quoted;
            d = i + 1;
        } else if (text[i] == ' ' && !quoted && !escaped) {
            appendWord(text.substr(d, i - d));
            d = i + 1;
        }
    }
    // The last word has no space after it to end it. d is at most the text's length, which substr
    // accepts and answers with an empty view.
    appendWord(text.substr(d));
    KAV_ASSERT(!quoted);
    return arguments;
}

}  // namespace kav::filesystem
