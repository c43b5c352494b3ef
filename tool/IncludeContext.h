#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

struct DirectiveLines;

/// How a file guards itself against being read twice.
enum class IncludeGuard : unsigned char {
    /// Nothing stops a second inclusion from adding the text again.
    None,
    /// A `#pragma once` outside every conditional block but the file's own guard block.
    PragmaOnce,
    /// The first directive `#ifndef X` (or `#if !defined X`), the second `#define X`, the `#endif`
    /// matching the first the last directive, and only blanks and comments outside them.
    Classic,
};

/// What surrounds one include directive of a file.
struct IncludeSite {
    /// Conditional blocks open around the include, the file's own classic guard block not counted.
    std::size_t conditionalDepth = 0;
    /// The include stands between an unmatched `{` and its `}` (outside literals and directives).
    bool inBlock = false;
    /// A `#define` comes before the include, the classic guard's own one not counted.
    bool afterDefine = false;
};

/// The guard of a lexed text and the surroundings of its include directives, read from its
/// directive lines in one walk.
struct IncludeContext {
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    IncludeGuard guard = IncludeGuard::None;
    /// With a `PragmaOnce` guard: the positions in the given text from that directive's '#' to
    /// just after its word `once`; npos otherwise.
    std::size_t pragmaBegin = npos;
    std::size_t pragmaEnd = npos;
    /// One per include, in the order of `includeHashes`.
    std::vector<IncludeSite> sites;

    /// The context of the text `lines` were lexed from; `includeHashes` are the stripped positions
    /// of the include directives' '#', ascending, each the start of one of the directives.
    static IncludeContext Of(const DirectiveLines& lines,
                             const std::vector<std::size_t>& includeHashes);

private:
    class Walk;
};
