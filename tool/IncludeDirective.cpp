#include "IncludeDirective.h"

#include "CharacterClass.h"
#include "CodeParser.h"

#include <algorithm>
#include <utility>

std::size_t IncludeDirective::FindOpeningDelimiter(const std::string_view directiveText) {
    const std::size_t length = directiveText.size();
    std::size_t i = 0;
    if (i >= length || directiveText[i] != '#') {
        return npos;
    }
    ++i;
    while (i < length && CharacterClass::IsBlank(directiveText[i])) {
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < length && CharacterClass::IsNameChar(directiveText[i])) {
        ++i;
    }
    if (directiveText.compare(nameStart, i - nameStart, "include") != 0) {
        return npos;
    }
    while (i < length) {
        if (CharacterClass::IsBlank(directiveText[i])) {
            ++i;
        } else if (directiveText[i] == '\\' && i + 1 < length && directiveText[i + 1] == '\n') {
            i += 2;
        } else {
            break;
        }
    }
    return i < length && (directiveText[i] == '"' || directiveText[i] == '<') ? i : npos;
}

std::vector<IncludeDirective> IncludeDirective::FindAll(const std::string& code) {
    return FindAll(CodeParser(code));
}

std::vector<IncludeDirective> IncludeDirective::FindAll(const CodeParser& parser) {
    std::vector<IncludeDirective> found;
    const std::string& stripped = parser.GetStrippedOfComments();
    CodeParser::IteratorData data;
    // Only directive lines can hold an include, so the search looks at those alone, and moves
    // the iterator only to learn the line of an include's '#'.
    for (const CodeParser::Span& span : parser.GetDirectives()) {
        const std::string_view text(stripped.data() + span.begin, span.end - span.begin);
        const std::size_t quote = FindOpeningDelimiter(text);
        if (quote != npos && !GoesOnFromAnEarlierLine(parser, span)) {
            parser.AdvanceTo(span.begin, data);
            Examine(parser, span, quote, data.line, found);
        }
    }
    return found;
}

void IncludeDirective::Examine(const CodeParser& parser, const CodeParser::Span& span,
                               const std::size_t quote, const std::size_t firstLine,
                               std::vector<IncludeDirective>& found) {
    const std::string& stripped = parser.GetStrippedOfComments();
    IncludeDirective directive;
    directive.angled = stripped[span.begin + quote] == '<';
    if (directive.angled) {
        if (!ReadAngled(stripped, span, span.begin + quote, directive.quotedText)) {
            return;
        }
    } else {
        for (std::size_t at = span.begin + quote + 1;
             at < span.end && stripped[at] != '"' && parser.IsInLiteral(at); ++at) {
            directive.quotedText += stripped[at];
        }
    }
    // A line break belongs to the line it starts, as the iterator counts.
    const auto lineOf = [&](const std::size_t position) {
        const auto begin = stripped.begin();
        return firstLine + static_cast<std::size_t>(
                               std::count(begin + static_cast<std::ptrdiff_t>(span.begin),
                                          begin + static_cast<std::ptrdiff_t>(position) + 1, '\n'));
    };
    directive.pathLine = lineOf(span.begin + quote);
    directive.firstLine = firstLine;
    directive.hashPosition = span.begin;
    directive.lastLine = lineOf(span.end - 1);
    const std::size_t firstPosition = span.begin;
    const std::size_t lastPosition = span.end - 1;

    // Culling must not cut a comment that crosses into or out of the directive's lines.
    const std::size_t lineBreak = lastPosition + 1;
    if (lineBreak < stripped.size() && IsInsideComment(parser, lineBreak)) {
        directive.trailingCommentStart = parser.StrippedOfComments_To_Raw(lineBreak + 1);
    }
    // Only blanks and tabs stand between the line start and the '#' in the stripped text.
    const std::size_t previousBreak =
        firstPosition == 0 ? npos : stripped.rfind('\n', firstPosition - 1);
    if (previousBreak != npos && IsInsideComment(parser, previousBreak)) {
        directive.hashAfterOpenComment = parser.StrippedOfComments_To_Raw(firstPosition);
    }
    found.push_back(std::move(directive));
}

bool IncludeDirective::ReadAngled(const std::string& stripped, const CodeParser::Span& span,
                                  const std::size_t open, std::string& text) {
    const std::size_t close = stripped.find('>', open + 1);
    if (close == std::string::npos || close >= span.end) {
        return false;
    }
    text.assign(stripped, open + 1, close - open - 1);
    return true;
}

bool IncludeDirective::GoesOnFromAnEarlierLine(const CodeParser& parser,
                                               const CodeParser::Span& span) {
    if (span.begin == 0) {
        return false;
    }
    const std::size_t previousBreak = parser.GetStrippedOfComments().rfind('\n', span.begin - 1);
    return previousBreak != npos && parser.BreaksInsideDirectiveComment(previousBreak);
}

bool IncludeDirective::IsInsideComment(const CodeParser& parser, const std::size_t lineBreak) {
    const std::string& stripped = parser.GetStrippedOfComments();
    if (stripped[lineBreak] != '\n' || lineBreak + 1 >= stripped.size()) {
        return false;
    }
    return parser.StrippedOfComments_To_Raw(lineBreak + 1) <
           parser.StrippedOfComments_To_Raw(lineBreak);
}
