#include "IncludeDirective.h"

#include "CharacterClass.h"
#include "CodeLexer.h"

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
    return FindAll(CodeLexer::LexDirectives(code));
}

std::vector<IncludeDirective> IncludeDirective::FindAll(const DirectiveLines& lines) {
    // The includes among the directives, found first so that the list is allocated once at its
    // size: it is kept with the file, and grown it would be allocated several times.
    thread_local std::vector<std::pair<const DirectiveLines::Directive*, std::size_t>> openings;
    openings.clear();
    for (const DirectiveLines::Directive& directive : lines.directives) {
        const std::size_t quote = FindOpeningDelimiter(lines.TextOf(directive));
        // A '#' that a block comment's end carries into an earlier directive starts none.
        if (quote != npos && !directive.continuesEarlierDirective) {
            openings.emplace_back(&directive, quote);
        }
    }
    std::vector<IncludeDirective> found;
    found.reserve(openings.size());
    for (const auto& [directive, quote] : openings) {
        Examine(lines, *directive, quote, found);
    }
    return found;
}

void IncludeDirective::Examine(const DirectiveLines& lines,
                               const DirectiveLines::Directive& directive, const std::size_t quote,
                               std::vector<IncludeDirective>& found) {
    const std::string_view text = lines.TextOf(directive);
    IncludeDirective include;
    include.angled = text[quote] == '<';
    if (include.angled) {
        const std::size_t close = text.find('>', quote + 1);
        if (close == std::string_view::npos) {
            return;
        }
        include.quotedText.assign(text.substr(quote + 1, close - quote - 1));
    } else {
        std::size_t end = quote + 1;
        while (end < text.size() && text[end] != '"' &&
               lines.IsInLiteral(directive.textBegin + end)) {
            ++end;
        }
        include.quotedText.assign(text.substr(quote + 1, end - quote - 1));
    }
    // A line break belongs to the line it starts, as the line numbers count. Most directives
    // hold none, which one search tells.
    const bool oneLine = text.find('\n') == std::string_view::npos;
    const auto breaksIn = [&text, oneLine](const std::size_t begin, const std::size_t end) {
        return oneLine ? 0
                       : static_cast<std::size_t>(
                             std::count(text.begin() + static_cast<std::ptrdiff_t>(begin),
                                        text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    };
    include.pathLine = directive.firstLine + breaksIn(0, quote + 1);
    include.firstLine = directive.firstLine;
    include.hashPosition = directive.begin;
    include.lastLine = include.pathLine + breaksIn(quote + 1, text.size());
    // Culling must not cut a comment that crosses into or out of the directive's lines.
    include.trailingCommentStart = directive.commentPastEnd;
    if (directive.startsInsideComment) {
        include.hashAfterOpenComment = lines.ToRaw(directive.textBegin);
    }
    found.push_back(std::move(include));
}
