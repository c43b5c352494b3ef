#include "Merger.h"

#include "FileDictionary.h"
#include "SourceMap.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <queue>
#include <unordered_set>
#include <utility>
#include <vector>

void Merger::MergeHeaderFile(OutputText& merged, const bool sourcemap, Status& status,
                             const bool lineDirectives) {
    Concatenate(merged, "#pragma once\n", HeaderOrder(status), {sourcemap, lineDirectives, false});
}

std::string Merger::MergeHeaderFile(const bool sourcemap, Status& status,
                                    const bool lineDirectives) {
    OutputText merged = OutputText::Kept();
    MergeHeaderFile(merged, sourcemap, status, lineDirectives);
    return merged.Take();
}

std::vector<const File*> Merger::HeaderOrder(Status& status) {
    const std::vector<std::shared_ptr<HeaderFile>>& headers = FileDictionary::GetAllHeaderFiles();
    const std::size_t count = headers.size();

    const HeaderIndex indexOf(headers);
    // Every include statement counts until its target is merged; targets that are not headers
    // never are.
    std::vector<std::size_t> pendingIncludes(count, 0);
    const Includers includers = IncludersOf(headers, indexOf, pendingIncludes);

    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> ready;
    for (std::size_t i = 0; i < count; ++i) {
        if (pendingIncludes[i] == 0) {
            ready.push(i);
        }
    }

    std::vector<const File*> order;
    order.reserve(count);
    std::vector<bool> emitted(count, false);
    // Worked out only when no header is ready, which most projects never meet.
    std::vector<std::size_t> readingOrder;
    std::size_t readingPosition = 0;
    for (std::size_t done = 0; done < count; ++done) {
        std::size_t next;
        if (!ready.empty()) {
            next = ready.top();
            ready.pop();
        } else {
            if (readingOrder.empty()) {
                readingOrder = ReadingOrder(indexOf);
            }
            while (emitted[readingOrder[readingPosition]]) {
                ++readingPosition;
            }
            next = readingOrder[readingPosition];
            WarnOfFirstUnmergedInclude(*headers[next], indexOf, emitted, status);
        }
        emitted[next] = true;
        order.push_back(headers[next].get());
        for (std::size_t at = includers.start[next]; at < includers.start[next + 1]; ++at) {
            const std::size_t includer = includers.list[at];
            if (--pendingIncludes[includer] == 0 && !emitted[includer]) {
                ready.push(includer);
            }
        }
    }
    return order;
}

Merger::HeaderIndex::HeaderIndex(const std::vector<std::shared_ptr<HeaderFile>>& headerList)
    : headers(headerList) {
    std::size_t loadNumbers = 0;
    for (const std::shared_ptr<HeaderFile>& header : headers) {
        loadNumbers = std::max(loadNumbers, std::size_t{header->loadNumber} + 1);
    }
    byLoadNumber.assign(loadNumbers, none);
    for (std::size_t i = 0; i < headers.size(); ++i) {
        byLoadNumber[headers[i]->loadNumber] = static_cast<std::uint32_t>(i);
    }
}

std::size_t Merger::HeaderIndex::Of(const File* const file) const {
    if (file == nullptr || file->loadNumber >= byLoadNumber.size()) {
        return npos;
    }
    const std::uint32_t index = byLoadNumber[file->loadNumber];
    // A file from outside the list must not pass for the header that has its load number.
    return index != none && headers[index].get() == file ? index : npos;
}

Merger::Includers Merger::IncludersOf(const std::vector<std::shared_ptr<HeaderFile>>& headers,
                                      const HeaderIndex& indexOf,
                                      std::vector<std::size_t>& pendingIncludes) {
    const std::size_t count = headers.size();
    // One list for all instead of one per header, sorted by target in two counting passes over
    // the includes, so that no list of the edges is held beside it.
    Includers includers;
    includers.start.assign(count + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        for (const File::IncludeStatement& include : headers[i]->includes) {
            ++pendingIncludes[i];
            const std::size_t target = indexOf.Of(include.target);
            if (target != HeaderIndex::npos) {
                ++includers.start[target];
            }
        }
    }
    // Each target's entry becomes the end of its stretch of the list; the filling below, from
    // the last includer back, moves it to the stretch's start, the includers in ascending order.
    for (std::size_t i = 1; i < count; ++i) {
        includers.start[i] += includers.start[i - 1];
    }
    const std::size_t edges = count == 0 ? 0 : includers.start[count - 1];
    includers.start[count] = edges;
    includers.list.resize(edges);
    for (std::size_t i = count; i-- > 0;) {
        const std::vector<File::IncludeStatement>& includes = headers[i]->includes;
        for (auto include = includes.rbegin(); include != includes.rend(); ++include) {
            const std::size_t target = indexOf.Of(include->target);
            if (target != HeaderIndex::npos) {
                includers.list[--includers.start[target]] = i;
            }
        }
    }
    return includers;
}

std::vector<std::size_t> Merger::ReadingOrder(const HeaderIndex& indexOf) {
    std::vector<std::size_t> order;
    order.reserve(indexOf.Count());
    std::unordered_set<const File*> reached;
    struct Reading {
        const File* file;
        std::size_t nextInclude;
    };
    // An explicit stack: include chains can be far deeper than the call stack.
    std::vector<Reading> stack;
    const auto startReading = [&](const File* file) {
        if (file != nullptr && reached.insert(file).second) {
            stack.push_back({file, 0});
        }
    };
    // The loader walks from each entry in command-line order, and the first file that a walk
    // loads is its entry; so walking from every file in load order that no earlier walk reached
    // reads the files as the loader did, entries that load nothing new being reached already.
    for (const std::shared_ptr<File>& root : FileDictionary::GetAllFiles()) {
        startReading(root.get());
        while (!stack.empty()) {
            Reading& top = stack.back();
            if (top.nextInclude < top.file->includes.size()) {
                const File* included = top.file->includes[top.nextInclude++].target;
                startReading(included);
                continue;
            }
            const std::size_t header = indexOf.Of(top.file);
            if (header != HeaderIndex::npos) {
                order.push_back(header);
            }
            stack.pop_back();
        }
    }
    return order;
}

void Merger::WarnOfFirstUnmergedInclude(const File& header, const HeaderIndex& indexOf,
                                        const std::vector<bool>& emitted, Status& status) {
    for (const File::IncludeStatement& include : header.includes) {
        const std::size_t target = indexOf.Of(include.target);
        if (target == HeaderIndex::npos || !emitted[target]) {
            status.Warning(
                IncludeBeforeMergeWarning(header.path.ToString('/'), include.path.ToString('/')));
            return;
        }
    }
}

void Merger::MergeSourceFile(OutputText& merged, const bool sourcemap, const Path& headerPath,
                             const bool lineDirectives) {
    Concatenate(merged, "#include \"" + headerPath.GetLocalFilename() + "\"\n", SourceOrder(),
                {sourcemap, lineDirectives, true});
}

std::string Merger::MergeSourceFile(const bool sourcemap, const Path& headerPath,
                                    const bool lineDirectives) {
    OutputText merged = OutputText::Kept();
    MergeSourceFile(merged, sourcemap, headerPath, lineDirectives);
    return merged.Take();
}

void Merger::MergeSourceFiles(OutputText& merged, const bool sourcemap, const bool lineDirectives) {
    Concatenate(merged, "", SourceOrder(), {sourcemap, lineDirectives, true});
}

std::vector<const File*> Merger::SourceOrder() {
    std::vector<const File*> sources;
    for (const std::shared_ptr<SourceFile>& source : FileDictionary::GetAllSourceFiles()) {
        sources.push_back(source.get());
    }
    return sources;
}

void Merger::Concatenate(OutputText& merged, const std::string& opening,
                         const std::vector<const File*>& files, const Marks marks) {
    merged.Append(opening);
    for (const File* file : files) {
        if (marks.sourcemap) {
            merged.Append(SourceMapComment(file->path));
        }
        const CulledText& culled = file->culled;
        if (marks.lineDirectives) {
            AppendWithLineDirectives(merged, *file, 0, culled.Size(), 1, true);
        } else {
            culled.ForEachPart(file->content, 0, culled.Size(),
                               [&merged](const std::string_view part) { merged.Append(part); });
        }
        // A compiler reads a file that ends in a line splice as if one more line break followed;
        // without it the splice would pull the next file's first line into this file's last.
        if (marks.breakAfterEach || culled.EndsInSplice(file->content)) {
            merged.Append('\n');
        }
    }
}

void Merger::AppendWithLineDirectives(OutputText& merged, const File& file, const std::size_t begin,
                                      const std::size_t end, const std::size_t firstLine,
                                      bool directiveDue) {
    const std::string keyText = file.path.ToString('/');
    std::size_t line = firstLine;
    bool startsLine = begin == 0 || file.culled.At(file.content, begin - 1) == '\n';
    file.culled.ForEachPart(file.content, begin, end, [&](const std::string_view part) {
        std::size_t at = 0;
        while (at < part.size()) {
            if (startsLine && line > 1 &&
                file.ExtraOrEmpty().lineOrigins.OriginalLineOf(line) !=
                    file.ExtraOrEmpty().lineOrigins.OriginalLineOf(line - 1) + 1) {
                directiveDue = true;
            }
            // A directive stands on a line of its own, and not after a splice that would join
            // it.
            if (directiveDue && startsLine && merged.AtLineStart() && !merged.EndsInSplice()) {
                merged.Append(
                    LineDirective(file.ExtraOrEmpty().lineOrigins.OriginalLineOf(line), keyText));
                directiveDue = false;
            }
            const std::size_t lineBreak = part.find('\n', at);
            const std::size_t next =
                lineBreak == std::string_view::npos ? part.size() : lineBreak + 1;
            merged.Append(part.substr(at, next - at));
            // A part can end inside a line; the next part then goes on with it.
            startsLine = lineBreak != std::string_view::npos;
            if (startsLine) {
                ++line;
            }
            at = next;
        }
    });
}

std::string Merger::LineDirective(const std::size_t line, const std::string& keyText) {
    std::string quoted;
    for (const char c : keyText) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        if (c == '\n') {
            quoted += "\\n";
        } else {
            quoted += c;
        }
    }
    return "#line " + std::to_string(line) + " \"" + quoted + "\"\n";
}

std::string Merger::SourceMapComment(const Path& path) {
    return "\n" + SourceMap::Line(path) + "\n";
}

std::string Merger::IncludeBeforeMergeWarning(const std::string& headerKey,
                                              const std::string& includeKey) {
    return "[Module: Main] [Warning]: Merging header '" + headerKey + "' before its include '" +
           includeKey + "' (include cycle or included non-header file).";
}
