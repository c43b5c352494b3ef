#include "IncludeCuller.h"

#include "IncludeContext.h"
#include "IncludeDirective.h"
#include "IncludeScan.h"

#include <cstddef>
#include <optional>
#include <utility>

std::vector<IncludeCuller::LineCut> IncludeCuller::linesToSkip;
std::size_t IncludeCuller::pragmaBegin = IncludeCuller::npos;
std::size_t IncludeCuller::pragmaEnd = IncludeCuller::npos;
bool IncludeCuller::keepsLineOrigins = true;

void IncludeCuller::ParseFiles(std::vector<std::shared_ptr<File>>& files, Status& status) {
    for (std::shared_ptr<File>& file : files) {
        ParseFile(file, status);
    }
}

void IncludeCuller::KeepLineOrigins(const bool keep) {
    keepsLineOrigins = keep;
}

void IncludeCuller::ParseFile(std::shared_ptr<File>& file, Status& status) {
    // Asked first so that the message and path are not built when nobody takes them.
    if (status.TakesInfo()) {
        status.Info("[Module: IncludeCuller] Culling includes from file: " +
                    file->path.ToString('/'));
    }
    if (file->cutsKnown == File::CutsKnown::Culled) {
        return;
    }
    FindLinesToCull(file);
    RemoveFoundLines(file);
}

void IncludeCuller::FindLinesToCull(const std::shared_ptr<File>& file) {
    linesToSkip.clear();
    // In the `Lines` state TakeScan has already run on this file, and its cuts can be used as they
    // are.
    if (file->cutsKnown != File::CutsKnown::Lines) {
        IncludeScan scanned;
        if (!file->scanOfContent) {
            scanned = IncludeScan::Of(file->content);
        }
        TakeScan(*file, file->scanOfContent ? *file->scanOfContent : scanned);
    }
    pragmaBegin = file->pragmaBegin;
    pragmaEnd = file->pragmaEnd;
    for (const IncludeCut& cut : file->cuts) {
        const std::size_t firstCut = linesToSkip.size();
        for (std::size_t line = cut.firstLine; line <= cut.lastLine; ++line) {
            linesToSkip.push_back({line, npos, npos});
        }
        linesToSkip[firstCut].keepUntil = cut.keepUntil;
        linesToSkip.back().keepFrom = cut.keepFrom;
        linesToSkip[firstCut].include = cut.include;
    }
}

void IncludeCuller::TakeScan(File& file, const IncludeScan& scan) {
    const std::vector<IncludeDirective>& directives = scan.directives;
    const IncludeContext& context = scan.context;
    file.guard = context.guard;
    file.pragmaBegin = context.pragmaBegin;
    file.pragmaEnd = context.pragmaEnd;
    // The loader's cuts name the same directives (comment stripping keeps every one), in order.
    const bool parsed = file.cutsKnown != File::CutsKnown::None;
    // This refers to the file's own list, so the new cuts are gathered apart and replace it only
    // after the loop.
    const std::vector<IncludeCut>& known = file.cuts;
    std::vector<IncludeCut> cuts;
    cuts.reserve(known.size());
    std::size_t next = 0;
    for (std::size_t index = 0; index < directives.size(); ++index) {
        const IncludeDirective& directive = directives[index];
        std::size_t include = IncludeCut::npos;
        // For the directives already counted in the file, the known cuts decide, whether quoted or
        // angled. Any beyond that count are judged by their delimiter: quoted ones are cut, angled
        // ones stay.
        if (parsed && index < file.includeDirectives) {
            // Both lists ascend, so `next` never goes back. With known cuts for directives 1 and
            // 3, directives 0 and 2 are passed over and stay in the text.
            while (next < known.size() && known[next].directive < index) {
                ++next;
            }
            if (next == known.size() || known[next].directive != index) {
                continue;
            }
            include = known[next].include;
        } else if (directive.angled) {
            continue;
        }
        // An include without a recorded site loses its link to the statement, but its lines are
        // still cut.
        if (include != IncludeCut::npos && index < context.sites.size()) {
            file.includes[include].site = context.sites[index];
        } else {
            include = IncludeCut::npos;
        }
        cuts.push_back(IncludeCut::Of(directive, index, include));
    }
    file.cuts = std::move(cuts);
    file.cutsKnown = File::CutsKnown::Lines;
}

void IncludeCuller::RemoveFoundLines(std::shared_ptr<File>& file) {
    const std::string& content = file->content;
    CulledText culled;
    const IncludeGuard guard = file->guard;
    file->pragmaBegin = npos;
    file->pragmaEnd = npos;
    // Only line marks read the origins; without them the culled lines need not be told.
    std::optional<LineOrigins::Builder> origins;
    if (keepsLineOrigins) {
        origins.emplace(file->ExtraOrEmpty().lineOrigins);
        origins->ExpectCuts(linesToSkip.size());
    }
    std::size_t line = 1;
    std::size_t start = 0;
    for (const LineCut& lineCut : linesToSkip) {
        // The lines up to the cut stay as they are, in one stretch.
        std::size_t cutStart = start;
        std::size_t cutLine = line;
        // Lines are counted from 1, and `cutStart` ends at the first character of the line to cut,
        // or at the text's end if that comes first.
        while (cutLine < lineCut.line && cutStart < content.size()) {
            const std::size_t lineBreak = content.find('\n', cutStart);
            cutStart = lineBreak == std::string::npos ? content.size() : lineBreak + 1;
            ++cutLine;
        }
        KeepLines(*file, start, cutStart, culled);
        if (origins) {
            origins->KeepLines(line, cutLine - line);
        }
        line = cutLine;
        start = cutStart;
        // A cut past the text's end, or on a line already passed, removes nothing.
        if (line != lineCut.line || start >= content.size()) {
            continue;
        }
        const std::size_t lineBreak = content.find('\n', start);
        const std::size_t end = lineBreak == std::string::npos ? content.size() : lineBreak;
        // CutLine stands first in the condition because it must run even when no origins are kept.
        // A line of which a part stays still needs its origin.
        if (CutLine(*file, lineCut, start, end, culled) && origins) {
            origins->Keep(line);
        }
        start = lineBreak == std::string::npos ? content.size() : lineBreak + 1;
        ++line;
    }
    if (start < content.size()) {
        KeepLines(*file, start, content.size(), culled);
        if (origins) {
            origins->KeepTheRest(line);
        }
    }
    file->culled = std::move(culled);
    file->scanOfContent.reset();
    // Kept until every file is culled, the cuts would stand beside the culled texts through the
    // merge, where memory peaks.
    std::vector<IncludeCut>().swap(file->cuts);
    // From here on ParseFile returns early for this file.
    file->cutsKnown = File::CutsKnown::Culled;
    if (origins) {
        file->Extra().lineOrigins = std::move(*origins).Build();
    }
    // A pragma that could not be placed in the culled text cannot be replaced there either.
    if (guard == IncludeGuard::PragmaOnce &&
        (file->pragmaBegin == npos || file->pragmaEnd == npos)) {
        file->guard = IncludeGuard::None;
    }
    pragmaBegin = npos;
    pragmaEnd = npos;
}

bool IncludeCuller::CutLine(File& file, const LineCut& lineCut, const std::size_t start,
                            const std::size_t end, CulledText& culled) {
    if (lineCut.keepUntil != npos) {
        culled.Keep(start, lineCut.keepUntil - start);
    }
    // The comment that ends before the '#' must close before the included text begins.
    if (lineCut.include != npos) {
        // The size at this moment is the place between the two kept parts, so this must come after
        // the first and before the second.
        file.includes[lineCut.include].culledAt = culled.Size();
    }
    if (lineCut.keepFrom != npos) {
        culled.Keep(lineCut.keepFrom, end - lineCut.keepFrom);
    }
    // With no part kept, the line break goes as well and no empty line is left behind.
    if (lineCut.keepUntil == npos && lineCut.keepFrom == npos) {
        return false;
    }
    KeepLineBreak(file, end, culled);
    return true;
}

void IncludeCuller::KeepLines(File& file, const std::size_t start, const std::size_t end,
                              CulledText& culled) {
    // Adjacent cuts leave an empty stretch between them; it must not gain a line break, and `end -
    // 1` would be out of range at 0.
    if (start >= end) {
        return;
    }
    // The stretch is whole lines, each with its line break but perhaps the text's last.
    const bool endsWithBreak = file.content[end - 1] == '\n';
    if (pragmaBegin >= start && pragmaBegin < end) {
        file.pragmaBegin = culled.Size() + (pragmaBegin - start);
    }
    // This position is just past `once`, so it may equal `end` when the text stops right there.
    // After a line break the same position would belong to the next stretch.
    if (pragmaEnd >= start && (pragmaEnd < end || (pragmaEnd == end && !endsWithBreak))) {
        file.pragmaEnd = culled.Size() + (pragmaEnd - start);
    }
    // Added only after the positions are moved, since they count from the size before this
    // stretch.
    culled.Keep(start, end - start);
    if (!endsWithBreak) {
        culled.AddLineBreak();
    }
}

void IncludeCuller::KeepLineBreak(const File& file, const std::size_t end, CulledText& culled) {
    // `end` is either the index of the line break or the text's size.
    if (end < file.content.size()) {
        culled.Keep(end, 1);
    } else {
        culled.AddLineBreak();
    }
}
