/*
 * Walks a text's directives once to learn how the file is guarded and what surrounds each include.
 * Run matches directives against the include positions and hands the others to Read, which keeps
 * the conditional depth and gathers evidence for a guard. Whether the first block guards the whole
 * file shows only at the last directive, so Conclude settles the guard and then corrects the
 * depths already recorded.
 */
#include "IncludeContext.h"

#include "CharacterClass.h"
#include "DirectiveLines.h"

#include <string>
#include <utility>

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
        // A splice goes in two steps: its backslash is skipped here because a line break follows,
        // then the line break is skipped as a blank.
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
        // The order of the calls matters, as each takes a word: `!defined(X)` comes as `!`,
        // `defined`, `(`, `X`, `)`.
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
    // A word left over, as in `#if !defined X && Y`, means the condition tests more than the
    // macro. Other conditionals such as `#ifdef` leave `macro` empty and fail here too.
    if (!IncludeContextIsName(macro) || !words.Next().empty()) {
        return "";
    }
    return std::string(macro);
}

} // namespace

/// One walk over a lexed text's directives, in order.
class IncludeContext::Walk {
public:
    Walk(const DirectiveLines& lexed, const std::vector<std::size_t>& hashes)
        : lines(lexed), includeHashes(hashes) {}

    IncludeContext Run() {
        const std::vector<DirectiveLines::Directive>& directives = lines.directives;
        context.sites.reserve(includeHashes.size());
        for (std::size_t index = 0; index < directives.size(); ++index) {
            const DirectiveLines::Directive& directive = directives[index];
            // The number of sites recorded so far is also the index of the next include awaited,
            // so one comparison per directive is enough; this relies on both lists being in
            // ascending order.
            if (context.sites.size() < includeHashes.size() &&
                includeHashes[context.sites.size()] == directive.begin) {
                // The depth still counts a guard block, which Conclude takes off. Includes skip
                // Read but keep their place in the count, so one standing before the guard's
                // `#define` makes that `#define` index 2 and rules out a classic guard.
                context.sites.push_back({depth, directive.bracesOpen > 0, sawDefine});
                continue;
            }
            Read(index, directive);
        }
        Conclude(directives.size());
        // A member is not moved by a plain return; the walk is spent after this.
        return std::move(context);
    }

private:
    void Read(const std::size_t index, const DirectiveLines::Directive& directive) {
        // Position 0 holds the '#', so the words start at 1.
        IncludeContextDirectiveWords words(lines.TextOf(directive), 1);
        const std::string_view name = words.Next();
        if (name == "if" || name == "ifdef" || name == "ifndef") {
            if (index == 0) {
                guardMacro = IncludeContextGuardedMacro(name, words);
            }
            ++depth;
        } else if (name == "endif") {
            // An `#endif` without an open block must not wrap the unsigned depth. Only the first
            // return to depth 0 is noted: when the first directive opens a block, that is its
            // matching `#endif`.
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
            // The end is taken before the next call to Next, which would move it past `once`.
            const std::size_t end = words.End();
            if (words.Next().empty()) {
                ReadPragmaOnce(directive.textBegin, directive.textBegin + end);
            }
        }
    }

    /// `hash` and `afterOnce` are positions in the directive lines' text.
    void ReadPragmaOnce(const std::size_t hash, const std::size_t afterOnce) {
        // Inside the block a classic guard may open, the pragma holds as soon as that guard does.
        const bool outside = depth == 0;
        // Depth 1 alone could be a later block; `guardEnd` still unset tells that the first one is
        // open.
        const bool inGuardBlock = depth == 1 && !guardMacro.empty() && guardEnd == npos;
        std::size_t& begin = outside ? pragmaBegin : pragmaInGuardBegin;
        if ((outside || inGuardBlock) && begin == npos) {
            // The end is found by mapping the last letter of `once` and adding one, so that it
            // stays right behind the word even where the next lexed character comes from farther
            // on in the raw text.
            begin = lines.ToRaw(hash);
            (outside ? pragmaEnd : pragmaInGuardEnd) = lines.ToRaw(afterOnce - 1) + 1;
        }
    }

    void Conclude(const std::size_t directiveCount) {
        // For `#ifndef`, `#define`, `#endif` the end is index 2 and 2 + 1 equals the count of 3.
        // An unset `guardEnd` wraps to 0, which cannot match, because `guardDefined` implies at
        // least two directives.
        const bool classic = guardDefined && guardEnd + 1 == directiveCount &&
                             !lines.codeBeforeFirst && !lines.codeAfterLast;
        if (classic) {
            // Here every include lies inside the guard block, so each depth is at least 1 and
            // cannot wrap.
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

    const DirectiveLines& lines;
    const std::vector<std::size_t>& includeHashes;
    IncludeContext context;
    std::size_t depth = 0;
    bool sawDefine = false;
    std::string guardMacro;
    bool guardDefined = false;
    // Index of the directive that first closed all open blocks.
    std::size_t guardEnd = npos;
    std::size_t pragmaBegin = npos;
    std::size_t pragmaEnd = npos;
    // Candidate positions, held apart until Conclude knows whether the block is a guard.
    std::size_t pragmaInGuardBegin = npos;
    std::size_t pragmaInGuardEnd = npos;
};

IncludeContext IncludeContext::Of(const DirectiveLines& lines,
                                  const std::vector<std::size_t>& includeHashes) {
    return Walk(lines, includeHashes).Run();
}
