#include "CommentStripper.h"

#include "CodeLexer.h"
#include "IncludeCuller.h"
#include "IncludeScan.h"
#include "ParallelFor.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

bool CommentStripperIsSpace(const char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

/// Where the line that holds `at` begins, when only blanks stand on it before `at`; npos when
/// something else does.
std::size_t CommentStripperBlankStart(const std::string& text, std::size_t at) {
    for (; at > 0 && text[at - 1] != '\n'; --at) {
        if (!CommentStripperIsSpace(text[at - 1])) {
            return std::string::npos;
        }
    }
    return at;
}

/// Where the line that holds `at` ends (its line break, or the end of the text), when only
/// blanks stand on it from `at` on; npos when something else does.
std::size_t CommentStripperBlankEnd(const std::string& text, std::size_t at) {
    for (; at < text.size() && text[at] != '\n'; ++at) {
        if (!CommentStripperIsSpace(text[at])) {
            return std::string::npos;
        }
    }
    return at;
}

/// Whether the line that begins at `begin` is a line of `text` that is empty or holds only
/// blanks; a line past the text's end is none.
bool CommentStripperIsBlankLine(const std::string& text, const std::size_t begin) {
    return begin < text.size() && CommentStripperBlankEnd(text, begin) != std::string::npos;
}

/// Whether the line before the one that begins at `begin` ends in a backslash, before a carriage
/// return of a CR LF line end: a splice that joins the two lines.
bool CommentStripperFollowsSplice(const std::string& text, const std::size_t begin) {
    if (begin == 0) {
        return false;
    }
    std::size_t end = begin - 1;
    if (end > 0 && text[end - 1] == '\r') {
        --end;
    }
    return end > 0 && text[end - 1] == '\\';
}

/// From stripped position `from` on, the stripped text's characters stand `chars` earlier in the
/// stripper's result and its lines `lines` earlier: what the lines dropped before them held.
struct CommentStripperShift {
    std::size_t from;
    std::size_t chars;
    std::size_t lines;
};

/// What the stripper leaves out of the stripped text, and where the lines of its result stand
/// against those of the stripped text.
struct CommentStripperEdits {
    /// Stretches [begin, end) of the stripped text left out, in ascending order.
    struct Cut {
        std::size_t begin;
        std::size_t end;
    };
    std::vector<Cut> cuts;
    /// The lines of the stripped text that are not lines of the result, in ascending order.
    std::vector<std::size_t> goneLines;
    std::vector<CommentStripperShift> shifts{{0, 0, 0}};
    /// A directive that a block comment carried over took in later lines.
    bool joinedLines = false;

    /// Line `line`, [begin, end) and its line break, held only comments.
    void Drop(const std::size_t line, const std::size_t begin, const std::size_t end,
              const std::size_t textSize) {
        cuts.push_back({begin, std::min(end + 1, textSize)});
        goneLines.push_back(line);
        CommentStripperShift& last = shifts.back();
        const CommentStripperShift next{end + 1, last.chars + end + 1 - begin, last.lines + 1};
        if (last.from == begin) {
            last = next;
        } else {
            shifts.push_back(next);
        }
    }
    /// Line `line`, which begins at `begin` with the blank of a comment that carries the
    /// directive of the line before over, goes on with that line without the blank.
    void Join(const std::size_t line, const std::size_t begin) {
        cuts.push_back({begin - 1, begin + 1});
        goneLines.push_back(line);
        joinedLines = true;
    }
};

/// Tells, of each line that a comment touches, whether the result drops it, joins it to the line
/// before or keeps it; every other line is kept as it is. A line that held only comments goes,
/// unless it was blank before stripping or a splice joins it to the line before (without it the
/// splice would pull the next line into the line before).
CommentStripperEdits CommentStripperFindEdits(const std::string& raw, const StrippedCode& lexed) {
    const std::string& text = lexed.text;
    const std::vector<std::size_t>& directiveBreaks = lexed.directiveCommentBreaks;
    std::size_t nextBreak = 0;
    CommentStripperEdits edits;
    for (const StrippedCode::CommentLine& commentLine : lexed.commentLines) {
        const bool startsInside = commentLine.rawLineStart != std::string::npos;
        if (startsInside) {
            // A directive that a block comment carries over into later lines stays one line. The
            // line before is never dropped: it holds the directive, goes on with it after a
            // splice, or was joined to it.
            const std::size_t lineBreak = commentLine.blank - 1;
            while (nextBreak < directiveBreaks.size() && directiveBreaks[nextBreak] < lineBreak) {
                ++nextBreak;
            }
            if (nextBreak < directiveBreaks.size() && directiveBreaks[nextBreak] == lineBreak) {
                edits.Join(commentLine.line, commentLine.blank);
                continue;
            }
        }
        const std::size_t begin =
            startsInside ? commentLine.blank : CommentStripperBlankStart(text, commentLine.blank);
        const std::size_t end = begin == std::string::npos
                                    ? std::string::npos
                                    : CommentStripperBlankEnd(text, commentLine.blank);
        // A line that a comment opens on holds its '/' before stripping: only one that begins
        // inside a comment can have been blank.
        const bool wasBlank =
            startsInside && CommentStripperIsBlankLine(raw, commentLine.rawLineStart);
        if (end == std::string::npos || wasBlank || CommentStripperFollowsSplice(text, begin)) {
            continue;
        }
        edits.Drop(commentLine.line, begin, end, text.size());
    }
    return edits;
}

/// Leaves the cuts out of `text`, moving what follows each one up.
void CommentStripperApplyCuts(std::string& text,
                              const std::vector<CommentStripperEdits::Cut>& cuts) {
    if (cuts.empty()) {
        return;
    }
    std::size_t to = cuts.front().begin;
    for (std::size_t cut = 0; cut < cuts.size(); ++cut) {
        const std::size_t from = cuts[cut].end;
        const std::size_t until = cut + 1 < cuts.size() ? cuts[cut + 1].begin : text.size();
        const auto chars = text.begin();
        std::copy(chars + static_cast<std::ptrdiff_t>(from),
                  chars + static_cast<std::ptrdiff_t>(until),
                  chars + static_cast<std::ptrdiff_t>(to));
        to += until - from;
    }
    text.resize(to);
}

/// Tells `origins` the lines of the stripped text, `lines` of them, that the result keeps.
void CommentStripperKeepLines(const std::vector<std::size_t>& goneLines, const std::size_t lines,
                              LineOrigins::Builder& origins) {
    std::size_t next = 1;
    for (const std::size_t gone : goneLines) {
        if (gone > next) {
            origins.KeepLines(next, gone - next);
        }
        next = gone + 1;
    }
    if (lines >= next) {
        origins.KeepLines(next, lines + 1 - next);
    }
}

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
/// go on with the last directive (`endsInDirective`).
std::optional<DirectiveLines> CommentStripperMoveDirectives(DirectiveLines&& lexed,
                                                            const bool endsInDirective,
                                                            const CommentStripperEdits& edits) {
    if (edits.joinedLines || endsInDirective) {
        return std::nullopt;
    }
    DirectiveLines lines = std::move(lexed);
    lines.positionRuns.clear();
    std::size_t shift = 0;
    for (DirectiveLines::Directive& directive : lines.directives) {
        shift = CommentStripperShiftAt(edits.shifts, shift, directive.begin);
        if (CommentStripperShiftAt(edits.shifts, shift, directive.end) != shift) {
            return std::nullopt;
        }
        const CommentStripperShift& moved = edits.shifts[shift];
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
    LineOrigins::Builder origins(file.ExtraOrEmpty().lineOrigins);
    Result stripped = Strip(file.content, origins);
    // The culler takes the result's directive lines from this lex where they can be told from it,
    // and lexes the result anew where they cannot. It takes them now: kept until culling, the
    // scan of every file would stand beside the stripped texts.
    file.ContentRewritten();
    if (stripped.directiveLines) {
        IncludeCuller::TakeScan(file, IncludeScan::Of(*stripped.directiveLines));
    }
    // The text as read holds the result but where comments of many empty lines stood: the
    // result goes into its room. Its memory belongs to the thread that read it, where the other
    // working texts are freed after the merge; a new string made on a worker would keep its
    // thread's memory from them.
    if (stripped.text.size() <= file.content.capacity()) {
        file.content.assign(stripped.text);
    } else {
        file.content = std::move(stripped.text);
    }
    file.Extra().lineOrigins = std::move(origins).Build();
}

CommentStripper::Result CommentStripper::Strip(const std::string& content,
                                               LineOrigins::Builder& origins) {
    // The stripped text has the same line breaks, so its line numbers match; only a comment left
    // open at the end adds a last line, a blank one. Only the lines a comment touches can change,
    // so only they are looked at.
    StrippedCode lexed = CodeLexer::LexStripped(content);
    std::string& text = lexed.text;
    // A splice or a raw string open at the end would take the added line break in.
    const std::vector<DirectiveLines::Directive>& directives = lexed.directiveLines.directives;
    const bool endsInDirective = !directives.empty() && directives.back().end == text.size() &&
                                 (text.back() == '\\' || lexed.endsInRawString);
    const CommentStripperEdits edits = CommentStripperFindEdits(content, lexed);
    CommentStripperKeepLines(edits.goneLines, lexed.lines, origins);
    CommentStripperApplyCuts(text, edits.cuts);
    // Every line written ends with a line break.
    if (!text.empty() && text.back() != '\n') {
        text.push_back('\n');
    }
    std::optional<DirectiveLines> moved =
        CommentStripperMoveDirectives(std::move(lexed.directiveLines), endsInDirective, edits);
    return {std::move(text), std::move(moved)};
}
