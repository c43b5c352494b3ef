#include "IncludeCuller.h"

#include "IncludeContext.h"
#include "IncludeDirective.h"
#include "IncludeScan.h"

#include <utility>

std::vector<IncludeCuller::LineCut> IncludeCuller::linesToSkip;
std::size_t IncludeCuller::pragmaBegin = IncludeCuller::npos;
std::size_t IncludeCuller::pragmaEnd = IncludeCuller::npos;

void IncludeCuller::ParseFiles(std::vector<std::shared_ptr<File>>& files, Status& status) {
    for (std::shared_ptr<File>& file : files) {
        ParseFile(file, status);
    }
}

void IncludeCuller::ParseFile(std::shared_ptr<File>& file, Status& status) {
    status.Info("[Module: IncludeCuller] Culling includes from file: " + file->path.ToString('/'));
    FindLinesToCull(file);
    RemoveFoundLines(file);
}

void IncludeCuller::FindLinesToCull(const std::shared_ptr<File>& file) {
    linesToSkip.clear();
    // The loader's scan describes the text as long as no stage rewrote it.
    IncludeScan scanned;
    if (!file->scanOfContent) {
        scanned = IncludeScan::Of(file->content);
    }
    const IncludeScan& scan = file->scanOfContent ? *file->scanOfContent : scanned;
    const std::vector<IncludeDirective>& directives = scan.directives;
    const IncludeContext& context = scan.context;
    file->guard = context.guard;
    pragmaBegin = context.pragmaBegin;
    pragmaEnd = context.pragmaEnd;

    // The loader recorded the same directives (comment stripping keeps every one) but those with
    // empty quotes and those naming no project file, so its statements follow these in order.
    const std::vector<bool>& projectIncludes = file->projectIncludes;
    std::size_t include = 0;
    for (std::size_t index = 0; index < directives.size(); ++index) {
        const IncludeDirective& directive = directives[index];
        const bool named =
            index < projectIncludes.size() ? projectIncludes[index] : !directive.angled;
        if (!named) {
            continue;
        }
        const std::size_t firstCut = linesToSkip.size();
        for (std::size_t line = directive.firstLine; line <= directive.lastLine; ++line) {
            linesToSkip.push_back({line, npos, npos});
        }
        linesToSkip[firstCut].keepUntil = directive.hashAfterOpenComment;
        linesToSkip.back().keepFrom = directive.trailingCommentStart;
        if (include < file->includes.size() && file->includes[include].directive == index &&
            index < context.sites.size()) {
            file->includes[include].site = context.sites[index];
            linesToSkip[firstCut].include = include++;
        }
    }
}

void IncludeCuller::RemoveFoundLines(std::shared_ptr<File>& file) {
    const std::string& content = file->content;
    CulledText culled;
    const IncludeGuard guard = file->guard;
    file->pragmaBegin = npos;
    file->pragmaEnd = npos;
    LineOrigins::Builder origins(file->lineOrigins);
    std::size_t cut = 0;
    std::size_t line = 1;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t lineBreak = content.find('\n', start);
        const std::size_t end = lineBreak == std::string::npos ? content.size() : lineBreak;
        while (cut < linesToSkip.size() && linesToSkip[cut].line < line) {
            ++cut;
        }
        if (cut < linesToSkip.size() && linesToSkip[cut].line == line) {
            if (CutLine(*file, linesToSkip[cut], start, end, culled)) {
                origins.Keep(line);
            }
        } else {
            KeepLine(*file, start, end, culled);
            origins.Keep(line);
        }
        if (lineBreak == std::string::npos) {
            break;
        }
        start = lineBreak + 1;
        ++line;
    }
    file->culled = std::move(culled);
    file->scanOfContent.reset();
    file->lineOrigins = std::move(origins).Build();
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
        file.includes[lineCut.include].culledAt = culled.Size();
    }
    if (lineCut.keepFrom != npos) {
        culled.Keep(lineCut.keepFrom, end - lineCut.keepFrom);
    }
    if (lineCut.keepUntil == npos && lineCut.keepFrom == npos) {
        return false;
    }
    KeepLineBreak(file, end, culled);
    return true;
}

void IncludeCuller::KeepLine(File& file, const std::size_t start, const std::size_t end,
                             CulledText& culled) {
    if (pragmaBegin >= start && pragmaBegin < end) {
        file.pragmaBegin = culled.Size() + (pragmaBegin - start);
    }
    if (pragmaEnd >= start && pragmaEnd <= end) {
        file.pragmaEnd = culled.Size() + (pragmaEnd - start);
    }
    culled.Keep(start, end - start);
    KeepLineBreak(file, end, culled);
}

void IncludeCuller::KeepLineBreak(const File& file, const std::size_t end, CulledText& culled) {
    if (end < file.content.size()) {
        culled.Keep(end, 1);
    } else {
        culled.AddLineBreak();
    }
}
