#include "IncludeCuller.h"

#include "IncludeDirective.h"

#include <utility>

std::vector<IncludeCuller::LineCut> IncludeCuller::linesToSkip;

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
    for (const IncludeDirective& directive : IncludeDirective::FindAll(file->content)) {
        const std::size_t firstCut = linesToSkip.size();
        for (std::size_t line = directive.firstLine; line <= directive.lastLine; ++line) {
            linesToSkip.push_back({line, npos, npos});
        }
        linesToSkip[firstCut].keepUntil = directive.hashAfterOpenComment;
        linesToSkip.back().keepFrom = directive.trailingCommentStart;
    }
}

void IncludeCuller::RemoveFoundLines(std::shared_ptr<File>& file) {
    const std::string& content = file->content;
    std::string kept;
    kept.reserve(content.size());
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
            const LineCut& lineCut = linesToSkip[cut];
            if (lineCut.keepUntil != npos || lineCut.keepFrom != npos) {
                if (lineCut.keepUntil != npos) {
                    kept.append(content, start, lineCut.keepUntil - start);
                }
                if (lineCut.keepFrom != npos) {
                    kept.append(content, lineCut.keepFrom, end - lineCut.keepFrom);
                }
                kept += '\n';
            }
        } else {
            kept.append(content, start, end - start);
            kept += '\n';
        }
        if (lineBreak == std::string::npos) {
            break;
        }
        start = lineBreak + 1;
        ++line;
    }
    file->content = std::move(kept);
}
