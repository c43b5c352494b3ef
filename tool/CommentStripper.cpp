#include "CommentStripper.h"

#include "CodeLexer.h"
#include "IncludeScan.h"
#include "ParallelFor.h"

#include <memory>
#include <optional>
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

/// From stripped position `from` on, the stripped text's characters stand `chars` earlier in the
/// stripper's result and its lines `lines` earlier: what the lines dropped before them held.
struct CommentStripperShift {
    std::size_t from;
    std::size_t chars;
    std::size_t lines;
};

/// The stripper's result and where its lines stand against those of the stripped text.
struct CommentStripperResult {
    std::string text;
    std::vector<CommentStripperShift> shifts{{0, 0, 0}};
    /// A directive that a block comment carried over took in later lines.
    bool joinedLines = false;

    void Drop(const std::size_t begin, const std::size_t end) {
        CommentStripperShift& last = shifts.back();
        const CommentStripperShift next{end + 1, last.chars + end + 1 - begin, last.lines + 1};
        if (last.from == begin) {
            last = next;
        } else {
            shifts.push_back(next);
        }
    }
};

/// The shift that holds stripped position `position`, searched from `shift` on.
std::size_t CommentStripperShiftAt(const std::vector<CommentStripperShift>& shifts,
                                   std::size_t shift, const std::size_t position) {
    while (shift + 1 < shifts.size() && shifts[shift + 1].from <= position) {
        ++shift;
    }
    return shift;
}

/// The directive lines of the stripper's result, made from those of the stripped text: each
/// directive stands where the dropped lines before it leave it, with no comment around it, as
/// a lex of the result finds it. None where that lex could read the result otherwise: where
/// lines were joined, a dropped line split a directive, or the line break added at the end could
/// go on with the last directive.
std::optional<DirectiveLines> CommentStripperMoveDirectives(StrippedCode&& lexed,
                                                            const CommentStripperResult& result) {
    DirectiveLines lines = std::move(lexed.directiveLines);
    const std::string& stripped = lexed.text;
    // A splice or a raw string open at the end would take the added line break in.
    const bool endsInDirective = !lines.directives.empty() &&
                                 lines.directives.back().end == stripped.size() &&
                                 (stripped.back() == '\\' || lexed.endsInRawString);
    if (result.joinedLines || endsInDirective) {
        return std::nullopt;
    }
    lines.positionRuns.clear();
    std::size_t shift = 0;
    for (DirectiveLines::Directive& directive : lines.directives) {
        shift = CommentStripperShiftAt(result.shifts, shift, directive.begin);
        if (CommentStripperShiftAt(result.shifts, shift, directive.end) != shift) {
            return std::nullopt;
        }
        const CommentStripperShift& moved = result.shifts[shift];
        directive.begin -= moved.chars;
        directive.end -= moved.chars;
        directive.firstLine -= moved.lines;
        directive.continuesEarlierDirective = false;
        directive.startsInsideComment = false;
        directive.commentPastEnd = DirectiveLines::npos;
        // The line break after each directive stands between it and the next, so each one's
        // characters are a stretch of their own.
        lines.positionRuns.push_back({directive.textBegin, directive.begin});
    }
    return lines;
}

} // namespace

void CommentStripper::ParseFiles(std::vector<std::shared_ptr<File>>& files, Status& status,
                                 const unsigned threads) {
    // Stripping tells nothing but the line before each file, so the lines can all go first, in
    // the files' order, and the files be stripped in any order after them.
    for (const std::shared_ptr<File>& file : files) {
        TellStripping(*file, status);
    }
    ParallelFor(files.size(), threads, [&files](const std::size_t at) { Rewrite(*files[at]); });
}

void CommentStripper::ParseFile(const std::shared_ptr<File>& file, Status& status) {
    TellStripping(*file, status);
    Rewrite(*file);
}

void CommentStripper::TellStripping(const File& file, Status& status) {
    if (status.TakesInfo()) {
        status.Info("[Module: CommentStripper] Stripping comments from file: " +
                    file.path.ToString('/'));
    }
}

void CommentStripper::Rewrite(File& file) {
    LineOrigins::Builder origins(file.lineOrigins);
    Result stripped = Strip(file.content, origins);
    // The culler reads the result's directive lines from this lex where they can be told from it,
    // and lexes the result anew where they cannot.
    file.scanOfContent.reset();
    if (stripped.directiveLines) {
        file.scanOfContent =
            std::make_unique<IncludeScan>(IncludeScan::Of(*stripped.directiveLines));
    }
    file.content = std::move(stripped.text);
    file.lineOrigins = std::move(origins).Build();
}

CommentStripper::Result CommentStripper::Strip(const std::string& content,
                                               LineOrigins::Builder& origins) {
    // Index i holds whether line i + 1 was blank before stripping.
    std::vector<bool> linesToKeep;
    CommentStripperForEachLine(content, [&](const std::size_t begin, const std::size_t end) {
        linesToKeep.push_back(CommentStripperIsBlank(content, begin, end));
    });

    // The stripped text has the same line breaks, so its line numbers match; only a comment left
    // open at the end adds a last line, a blank one.
    StrippedCode lexed = CodeLexer::LexStripped(content);
    const std::string& stripped = lexed.text;
    const std::vector<std::size_t>& directiveBreaks = lexed.directiveCommentBreaks;
    std::size_t nextBreak = 0;
    CommentStripperResult result;
    result.text.reserve(stripped.size() + 1);
    std::size_t line = 0;
    // A directive that a block comment carries over into later lines stays one line: those lines
    // join it without the comment's blank at their start.
    bool continuesDirective = false;
    // A line that a splice joins to the line before it stays, even when only a comment was on it:
    // without it the splice would pull the next line into the line before.
    bool continuesSplice = false;
    CommentStripperForEachLine(stripped, [&](const std::size_t begin, const std::size_t end) {
        const bool wasBlank = line < linesToKeep.size() && linesToKeep[line];
        while (nextBreak < directiveBreaks.size() && directiveBreaks[nextBreak] < end) {
            ++nextBreak;
        }
        const bool endsInsideDirectiveComment =
            nextBreak < directiveBreaks.size() && directiveBreaks[nextBreak] == end;
        ++line;
        if (continuesDirective) {
            result.text.append(stripped, begin + 1, end - begin - 1);
            result.joinedLines = true;
        } else if (wasBlank || continuesSplice || !CommentStripperIsBlank(stripped, begin, end)) {
            result.text.append(stripped, begin, end - begin);
            origins.Keep(line);
        } else {
            result.Drop(begin, end);
            return;
        }
        continuesSplice = CommentStripperEndsInSplice(stripped, begin, end);
        continuesDirective = endsInsideDirectiveComment;
        if (!continuesDirective) {
            result.text.push_back('\n');
        }
    });
    std::optional<DirectiveLines> moved = CommentStripperMoveDirectives(std::move(lexed), result);
    return {std::move(result.text), std::move(moved)};
}
