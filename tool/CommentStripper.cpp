#include "CommentStripper.h"

#include "CodeParser.h"

#include <string>
#include <utility>
#include <vector>

namespace {

/// Calls `visit(begin, end)` for every line of `text` (a final line break starts no further line).
template <typename Visit>
void CommentStripperForEachLine(const std::string& text, Visit visit) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t lineBreak = text.find('\n', begin);
        const std::size_t end = lineBreak == std::string::npos ? text.size() : lineBreak;
        visit(begin, end);
        begin = end + 1;
    }
}

bool CommentStripperIsBlank(const std::string& text, const std::size_t begin,
                            const std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            return false;
        }
    }
    return true;
}

/// Whether the line ends in a backslash, before a carriage return of a CR LF line end.
bool CommentStripperEndsInSplice(const std::string& text, const std::size_t begin,
                                 std::size_t end) {
    if (end > begin && text[end - 1] == '\r') {
        --end;
    }
    return end > begin && text[end - 1] == '\\';
}

} // namespace

void CommentStripper::ParseFiles(std::vector<std::shared_ptr<File>>& files, Status& status) {
    for (const std::shared_ptr<File>& file : files) {
        ParseFile(file, status);
    }
}

void CommentStripper::ParseFile(const std::shared_ptr<File>& file, Status& status) {
    status.Info("[Module: CommentStripper] Stripping comments from file: " +
                file->path.ToString('/'));
    const std::string& content = file->content;
    // Index i holds whether line i + 1 was blank before stripping.
    std::vector<bool> linesToKeep;
    CommentStripperForEachLine(content, [&](const std::size_t begin, const std::size_t end) {
        linesToKeep.push_back(CommentStripperIsBlank(content, begin, end));
    });

    // The stripped text has the same line breaks, so its line numbers match; only a comment left
    // open at the end adds a last line, a blank one.
    const CodeParser parser(content);
    const std::string& stripped = parser.GetStrippedOfComments();
    std::string result;
    result.reserve(stripped.size() + 1);
    std::size_t line = 0;
    LineOrigins::Builder origins(file->lineOrigins);
    // A directive that a block comment carries over into later lines stays one line: those lines
    // join it without the comment's blank at their start.
    bool continuesDirective = false;
    // A line that a splice joins to the line before it stays, even when only a comment was on it:
    // without it the splice would pull the next line into the line before.
    bool continuesSplice = false;
    CommentStripperForEachLine(stripped, [&](const std::size_t begin, const std::size_t end) {
        const bool wasBlank = line < linesToKeep.size() && linesToKeep[line];
        const bool endsInsideDirectiveComment =
            end < stripped.size() && parser.BreaksInsideDirectiveComment(end);
        ++line;
        if (continuesDirective) {
            result.append(stripped, begin + 1, end - begin - 1);
        } else if (wasBlank || continuesSplice || !CommentStripperIsBlank(stripped, begin, end)) {
            result.append(stripped, begin, end - begin);
            origins.Keep(line);
        } else {
            return;
        }
        continuesSplice = CommentStripperEndsInSplice(stripped, begin, end);
        continuesDirective = endsInsideDirectiveComment;
        if (!continuesDirective) {
            result.push_back('\n');
        }
    });
    file->content = std::move(result);
    file->scanOfContent.reset();
    file->lineOrigins = std::move(origins).Build();
}
