#include "IncludeContext.h"

#include "CharacterClass.h"
#include "CodeParser.h"

#include <string>

namespace {

bool IncludeContextIsBlank(const char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// The words of one directive (comments already blanks): names, and every other character on its
/// own; blanks and line splices only separate them.
class IncludeContextDirectiveWords {
public:
    IncludeContextDirectiveWords(std::string_view directiveText, std::size_t start)
        : text(directiveText), at(start) {}

    /// The next word, empty at the end of the directive.
    std::string_view Next() {
        while (at < text.size() &&
               (IncludeContextIsBlank(text[at]) ||
                (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == '\n'))) {
            ++at;
        }
        const std::size_t begin = at;
        if (at < text.size() && CharacterClass::IsNameChar(text[at])) {
            while (at < text.size() && CharacterClass::IsNameChar(text[at])) {
                ++at;
            }
        } else if (at < text.size()) {
            ++at;
        }
        return text.substr(begin, at - begin);
    }

    /// Where the word read last ends, relative to the directive's start.
    std::size_t End() const { return at; }

private:
    std::string_view text;
    std::size_t at;
};

bool IncludeContextIsName(const std::string_view word) {
    return !word.empty() && CharacterClass::IsNameStart(word[0]);
}

/// The macro X of `#ifndef X`, `#if !defined X` or `#if !defined(X)`, the rest of the directive
/// after its name being read from `words`; empty for any other condition.
std::string IncludeContextGuardedMacro(const std::string_view name,
                                       IncludeContextDirectiveWords& words) {
    std::string_view macro;
    if (name == "ifndef") {
        macro = words.Next();
    } else if (name == "if") {
        if (words.Next() != "!" || words.Next() != "defined") {
            return "";
        }
        macro = words.Next();
        if (macro == "(") {
            macro = words.Next();
            if (words.Next() != ")") {
                return "";
            }
        }
    }
    if (!IncludeContextIsName(macro) || !words.Next().empty()) {
        return "";
    }
    return std::string(macro);
}

} // namespace

/// One walk over a parsed text's directives, in order, with the braces between them.
class IncludeContext::Walk {
public:
    Walk(const CodeParser& parsed, const std::vector<std::size_t>& hashes)
        : parser(parsed), stripped(parsed.GetStrippedOfComments()), includeHashes(hashes) {}

    IncludeContext Run() {
        const std::vector<CodeParser::Span>& directives = parser.GetDirectives();
        for (std::size_t index = 0; index < directives.size(); ++index) {
            const CodeParser::Span& span = directives[index];
            if (context.sites.size() < includeHashes.size()) {
                CountBraces(span.begin);
                scanned = span.end;
            }
            if (context.sites.size() < includeHashes.size() &&
                includeHashes[context.sites.size()] == span.begin) {
                context.sites.push_back({depth, braceDepth > 0, sawDefine});
                continue;
            }
            Read(index, span);
        }
        Conclude(directives);
        return context;
    }

private:
    void CountBraces(const std::size_t until) {
        for (; scanned < until; ++scanned) {
            const char c = stripped[scanned];
            if ((c != '{' && c != '}') || parser.IsInLiteral(scanned)) {
                continue;
            }
            if (c == '{') {
                ++braceDepth;
            } else if (braceDepth > 0) {
                --braceDepth;
            }
        }
    }

    void Read(const std::size_t index, const CodeParser::Span& span) {
        const std::string_view text(stripped.data() + span.begin, span.end - span.begin);
        IncludeContextDirectiveWords words(text, 1);
        const std::string_view name = words.Next();
        if (name == "if" || name == "ifdef" || name == "ifndef") {
            if (index == 0) {
                guardMacro = IncludeContextGuardedMacro(name, words);
            }
            ++depth;
        } else if (name == "endif") {
            if (depth > 0 && --depth == 0 && guardEnd == npos) {
                guardEnd = index;
            }
        } else if (name == "define") {
            const std::string_view macro = words.Next();
            if (index == 1 && !guardMacro.empty() && macro == guardMacro) {
                guardDefined = true;
            } else {
                sawDefine = true;
            }
        } else if (name == "pragma" && words.Next() == "once") {
            const std::size_t end = words.End();
            if (words.Next().empty()) {
                ReadPragmaOnce(span.begin, span.begin + end);
            }
        }
    }

    void ReadPragmaOnce(const std::size_t hash, const std::size_t afterOnce) {
        // Inside the block a classic guard may open, the pragma holds as soon as that guard does.
        const bool outside = depth == 0;
        const bool inGuardBlock = depth == 1 && !guardMacro.empty() && guardEnd == npos;
        std::size_t& begin = outside ? pragmaBegin : pragmaInGuardBegin;
        if ((outside || inGuardBlock) && begin == npos) {
            begin = parser.StrippedOfComments_To_Raw(hash);
            (outside ? pragmaEnd : pragmaInGuardEnd) =
                parser.StrippedOfComments_To_Raw(afterOnce - 1) + 1;
        }
    }

    void Conclude(const std::vector<CodeParser::Span>& directives) {
        const bool classic = guardDefined && guardEnd + 1 == directives.size() &&
                             IsBlank(0, directives.front().begin) &&
                             IsBlank(directives.back().end, stripped.size());
        if (classic) {
            for (IncludeSite& site : context.sites) {
                --site.conditionalDepth;
            }
            if (pragmaBegin == npos) {
                pragmaBegin = pragmaInGuardBegin;
                pragmaEnd = pragmaInGuardEnd;
            }
        }
        context.pragmaBegin = pragmaBegin;
        context.pragmaEnd = pragmaEnd;
        if (pragmaBegin != npos) {
            context.guard = IncludeGuard::PragmaOnce;
        } else if (classic) {
            context.guard = IncludeGuard::Classic;
        }
    }

    bool IsBlank(const std::size_t begin, const std::size_t end) const {
        for (std::size_t at = begin; at < end; ++at) {
            if (!IncludeContextIsBlank(stripped[at])) {
                return false;
            }
        }
        return true;
    }

    const CodeParser& parser;
    const std::string& stripped;
    const std::vector<std::size_t>& includeHashes;
    IncludeContext context;
    std::size_t depth = 0;
    std::size_t braceDepth = 0;
    std::size_t scanned = 0;
    bool sawDefine = false;
    std::string guardMacro;
    bool guardDefined = false;
    std::size_t guardEnd = npos;
    std::size_t pragmaBegin = npos;
    std::size_t pragmaEnd = npos;
    std::size_t pragmaInGuardBegin = npos;
    std::size_t pragmaInGuardEnd = npos;
};

IncludeContext IncludeContext::Of(const CodeParser& parser,
                                  const std::vector<std::size_t>& includeHashes) {
    return Walk(parser, includeHashes).Run();
}
