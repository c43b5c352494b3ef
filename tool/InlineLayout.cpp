#include "InlineLayout.h"

#include "Merger.h"
#include "ParallelFor.h"
#include "SourceMap.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

constexpr std::size_t inlineLayoutNpos = static_cast<std::size_t>(-1);

// Asks for the parts of a file's record that a step reads, ahead of the step: the records of a
// large project are rarely in the cache, and a step that waits for each in turn is slow.
void InlineLayoutPrefetchRecord(const File* file) {
    __builtin_prefetch(&file->includes);
    __builtin_prefetch(&file->culled);
    __builtin_prefetch(&file->content);
    __builtin_prefetch(&file->guard);
    __builtin_prefetch(&file->path);
}

// The same for what the record points to, once the record itself is in the cache: the includes
// and the working text near `offset`, a position in the culled text, which runs close behind.
void InlineLayoutPrefetchTexts(const File* file, const std::size_t offset) {
    __builtin_prefetch(file->includes.data());
    __builtin_prefetch(file->content.data() + std::min(offset, file->content.size()));
}

} // namespace

std::vector<const File*> InlineLayout::MergeSourceFile(OutputText& merged,
                                                       const std::vector<const File*>& entries,
                                                       const bool sourcemap, Status& status,
                                                       const bool lineDirectives) {
    std::vector<const File*> skippedEntries;
    Expansion expansion(merged, sourcemap, lineDirectives, status);
    PerFile<bool> written;
    for (const File* entry : entries) {
        if (written[entry]) {
            continue;
        }
        written[entry] = true;
        if (expansion.WasExpanded(entry)) {
            skippedEntries.push_back(entry);
            continue;
        }
        expansion.Expand(entry);
    }
    return skippedEntries;
}

void InlineLayout::MergeHeaderFile(OutputText& merged, const std::vector<const File*>& entries,
                                   const bool sourcemap, Status& status,
                                   const bool lineDirectives) {
    merged.Append("#pragma once\n");
    Expansion expansion(merged, sourcemap, lineDirectives, status);
    for (const File* header : PublicHeaders(entries)) {
        expansion.Expand(header);
    }
}

std::vector<const File*> InlineLayout::PublicHeaders(const std::vector<const File*>& entries) {
    PerFile<std::size_t> inclusions;
    for (const File* entry : entries) {
        for (const File::IncludeStatement& include : entry->includes) {
            if (include.target != nullptr) {
                ++inclusions[include.target];
            }
        }
    }
    std::vector<const File*> headers;
    // A header listed already is told before its record is read: most includes name one.
    PerFile<bool> listed;
    const auto list = [&](const File* header) {
        if (!listed.Of(header) && header->type == FILE_TYPE::HEADER) {
            listed[header] = true;
            headers.push_back(header);
        }
    };
    for (const File* entry : entries) {
        list(entry);
        for (const File::IncludeStatement& include : entry->includes) {
            const File* target = include.target;
            const bool atFileScope = include.site.conditionalDepth == 0 && !include.site.inBlock;
            if (!atFileScope || target == nullptr || listed.Of(target)) {
                continue;
            }
            const bool repeatable = target->guard == IncludeGuard::None;
            if (!(repeatable && inclusions.Of(target) > 1)) {
                list(target);
            }
        }
    }
    return headers;
}

std::string InlineLayout::OnceMacro(const std::string_view textAsRead) {
    const OnceMacroName name = OnceMacroOf(OnceHash(textAsRead));
    return std::string(name.begin(), name.end());
}

std::uint64_t InlineLayout::OnceHash(const std::string_view textAsRead) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : textAsRead) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

InlineLayout::OnceMacroName InlineLayout::OnceMacroOf(const std::uint64_t hash) {
    static const char prefix[] = "UNIFOLD_ONCE_";
    static const char digits[] = "0123456789ABCDEF";
    OnceMacroName name{};
    const std::size_t prefixSize = sizeof prefix - 1;
    std::copy(prefix, prefix + prefixSize, name.begin());
    for (std::size_t at = prefixSize; at < name.size(); ++at) {
        const std::size_t shift = 4 * (name.size() - 1 - at);
        name[at] = digits[(hash >> shift) & 0xF];
    }
    return name;
}

void InlineLayout::NameOnceMacros(const std::vector<std::shared_ptr<File>>& files,
                                  const unsigned threads) {
    HashFiles(files, threads, false);
}

void InlineLayout::HashTextsAsRead(const std::vector<std::shared_ptr<File>>& files,
                                   const unsigned threads) {
    HashFiles(files, threads, true);
}

void InlineLayout::HashFiles(const std::vector<std::shared_ptr<File>>& files,
                             const unsigned threads, const bool everyFile) {
    // The threads also tell which files to hash: a file's record is rarely in the cache, and
    // reading the records one after another costs as much as the hashing.
    ParallelFor(files.size(), threads, [&files, everyFile](const std::size_t at) {
        File& file = *files[at];
        if (everyFile || file.guard == IncludeGuard::PragmaOnce) {
            file.onceHash = OnceHash(file.TextAsRead());
        }
    });
}

InlineLayout::Expansion::Expansion(OutputText& into, const bool withSourcemap,
                                   const bool withLineDirectives, Status& reportTo)
    : text(into), sourcemap(withSourcemap), lineDirectives(withLineDirectives), status(reportTo) {}

void InlineLayout::Expansion::Expand(const File* root) {
    Enter(root, 0, nullptr, nullptr);
    while (!stack.empty()) {
        Step();
    }
}

bool InlineLayout::Expansion::WasExpanded(const File* file) const {
    return states.Of(file).expanded;
}

void InlineLayout::Expansion::Enter(const File* file, const std::size_t depth, const File* includer,
                                    const File::IncludeStatement* include) {
    FileState& state = states[file];
    // Most includes of a project name a file that is complete already: told without reading
    // the file's record, which is rarely in the cache by then.
    if (state.complete) {
        return;
    }
    const bool includeOnce = file->guard != IncludeGuard::None;
    if (state.onStack) {
        if (!includeOnce && include != nullptr && warnedCycles.insert(include).second) {
            status.Warning(Merger::IncludeBeforeMergeWarning(includer->path.ToString('/'),
                                                             file->path.ToString('/')));
        }
        return;
    }
    state.onStack = true;
    state.expanded = true;
    state.complete = includeOnce && depth == 0;
    stack.push_back({file, depth, 0, 0, false});
}

void InlineLayout::Expansion::Step() {
    Frame& top = stack.back();
    const File& file = *top.file;
    const std::vector<File::IncludeStatement>& includes = file.includes;
    while (top.nextInclude < includes.size() &&
           (includes[top.nextInclude].culledAt == inlineLayoutNpos ||
            includes[top.nextInclude].target == nullptr)) {
        ++top.nextInclude;
    }
    const std::size_t includeAt =
        top.nextInclude < includes.size() ? includes[top.nextInclude].culledAt : inlineLayoutNpos;
    const std::size_t pragmaAt = file.guard == IncludeGuard::PragmaOnce && !top.pragmaReplaced
                                     ? file.pragmaBegin
                                     : inlineLayoutNpos;
    if (includeAt == inlineLayoutNpos && pragmaAt == inlineLayoutNpos) {
        AppendText(&file, top.offset, file.culled.Size());
        Leave();
        return;
    }
    // An include on the line before the pragma stands first at the same position.
    if (includeAt <= pragmaAt) {
        // The included file's record arrives while this file's text is copied.
        InlineLayoutPrefetchRecord(includes[top.nextInclude].target);
        AppendText(&file, top.offset, includeAt);
        top.offset = includeAt;
        const File::IncludeStatement& include = includes[top.nextInclude++];
        // Entering may grow the stack and move `top`.
        Enter(include.target, top.depth + include.site.conditionalDepth, &file, &include);
        return;
    }
    AppendText(&file, top.offset, pragmaAt);
    const OnceMacroName name =
        OnceMacroOf(file.onceHash != 0 ? file.onceHash : OnceHash(file.TextAsRead()));
    const std::string_view macro(name.data(), name.size());
    Append(&file, "#ifndef ");
    text.Append(macro);
    text.Append("\n#define ");
    text.Append(macro);
    top.offset = file.pragmaEnd;
    top.pragmaReplaced = true;
}

void InlineLayout::Expansion::Leave() {
    const File* file = stack.back().file;
    // A compiler ends an included file that ends in a line splice as if a line break followed.
    if (text.EndsInSplice() && mapped == file) {
        text.Append('\n');
    }
    if (file->guard == IncludeGuard::PragmaOnce) {
        Append(file, "#endif\n");
    }
    states[file].onStack = false;
    stack.pop_back();
    // Going back up a deep stack, each file goes on for one short step: the record of the file
    // after next and the texts of the next one are asked for ahead.
    if (stack.size() >= 2) {
        InlineLayoutPrefetchRecord(stack[stack.size() - 2].file);
    }
    if (!stack.empty()) {
        InlineLayoutPrefetchTexts(stack.back().file, stack.back().offset);
    }
}

void InlineLayout::Expansion::AppendText(const File* from, const std::size_t begin,
                                         const std::size_t end) {
    if (begin >= end) {
        return;
    }
    if (!lineDirectives) {
        MarkSource(from);
        from->culled.ForEachPart(from->content, begin, end,
                                 [this](const std::string_view part) { text.Append(part); });
        return;
    }
    MarkSource(from);
    const bool goesOn = continuedFile == from && continuedAt == begin;
    Merger::AppendWithLineDirectives(text, *from, begin, end, LineAt(from, begin), !goesOn);
    continuedFile = from;
    continuedAt = end;
}

std::size_t InlineLayout::Expansion::LineAt(const File* file, const std::size_t offset) {
    // Texts are mostly read forward, so counting goes on from the last offset asked about.
    std::pair<std::size_t, std::size_t>& last = countedLines[file];
    if (offset < last.first) {
        last = {0, 1};
    }
    file->culled.ForEachPart(
        file->content, last.first, offset, [&last](const std::string_view part) {
            last.second += static_cast<std::size_t>(std::count(part.begin(), part.end(), '\n'));
        });
    last.first = offset;
    return last.second;
}

void InlineLayout::Expansion::Append(const File* from, const std::string_view part) {
    if (part.empty()) {
        return;
    }
    // Text made here (guards for a replaced pragma) comes from no line of the file.
    continuedFile = nullptr;
    MarkSource(from);
    text.Append(part);
}

void InlineLayout::Expansion::MarkSource(const File* from) {
    if (sourcemap && from != mapped) {
        text.Append(SourceMap::Line(from->path));
    }
    mapped = from;
}
