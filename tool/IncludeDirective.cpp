#include "IncludeDirective.h"

#include "CodeParser.h"

#include <utility>

bool IncludeDirective::IsNameChar(const char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::size_t IncludeDirective::FindOpeningQuote(const std::string& directiveText) {
    const std::size_t length = directiveText.size();
    std::size_t i = 0;
    if (i >= length || directiveText[i] != '#') {
        return npos;
    }
    ++i;
    while (i < length && (directiveText[i] == ' ' || directiveText[i] == '\t')) {
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < length && IsNameChar(directiveText[i])) {
        ++i;
    }
    if (directiveText.compare(nameStart, i - nameStart, "include") != 0) {
        return npos;
    }
    while (i < length) {
        if (directiveText[i] == ' ' || directiveText[i] == '\t') {
            ++i;
        } else if (directiveText[i] == '\\' && i + 1 < length && directiveText[i + 1] == '\n') {
            i += 2;
        } else {
            break;
        }
    }
    return i < length && directiveText[i] == '"' ? i : npos;
}

std::vector<IncludeDirective> IncludeDirective::FindAll(const std::string& code) {
    std::vector<IncludeDirective> found;
    const CodeParser parser(code);
    CodeParser::IteratorData data;
    std::string text;
    std::vector<DirectiveChar> chars;
    // Only directive lines can hold an include, so the walk jumps from one to the next.
    for (const std::size_t start : parser.GetDirectiveStarts()) {
        text.clear();
        chars.clear();
        std::size_t lastPosition = start;
        for (bool more = parser.AdvanceTo(start, data); more && data.isInPreprocessor;
             more = parser.GetNextChar(data)) {
            text += data.c;
            chars.push_back({data.line, data.isInLiteral});
            lastPosition = data.position;
        }
        Examine(parser, text, chars, start, lastPosition, found);
    }
    return found;
}

void IncludeDirective::Examine(const CodeParser& parser, const std::string& text,
                               const std::vector<DirectiveChar>& chars,
                               const std::size_t firstPosition, const std::size_t lastPosition,
                               std::vector<IncludeDirective>& found) {
    const std::size_t quote = FindOpeningQuote(text);
    if (quote == npos) {
        return;
    }
    IncludeDirective directive;
    for (std::size_t i = quote + 1; i < text.size() && text[i] != '"' && chars[i].isInLiteral;
         ++i) {
        directive.quotedText += text[i];
    }
    directive.pathLine = chars[quote].line;
    directive.firstLine = chars.front().line;
    directive.lastLine = chars.back().line;

    // Culling must not cut a comment that crosses into or out of the directive's lines.
    const std::string& stripped = parser.GetStrippedOfComments();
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

bool IncludeDirective::IsInsideComment(const CodeParser& parser, const std::size_t lineBreak) {
    const std::string& stripped = parser.GetStrippedOfComments();
    if (stripped[lineBreak] != '\n' || lineBreak + 1 >= stripped.size()) {
        return false;
    }
    return parser.StrippedOfComments_To_Raw(lineBreak + 1) <
           parser.StrippedOfComments_To_Raw(lineBreak);
}
