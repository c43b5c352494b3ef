/*
 * Maps positions, searches, and jumps forward in a text that the constructor lexes once. The lexed
 * result is only read afterwards; the state of a walk lives in the caller's IteratorData. A jump
 * to a later position ends in GetNextChar, so it leaves the same report as single steps.
 */
#include "CodeParser.h"

#include <algorithm>
#include <stdexcept>

CodeParser::CodeParser(const std::string_view code) : lexed(CodeLexer::Lex(code)) {}

std::size_t CodeParser::StrippedOfComments_To_Raw(const std::size_t strippedPosition) const {
    const std::vector<LexedCode::PositionRun>& runs = lexed.positionRuns;
    // The run before the first one that begins after the position holds it: with runs beginning at
    // 0 and 5, position 4 is in the first and 5 in the second.
    const auto after = std::upper_bound(
        runs.begin(), runs.end(), strippedPosition,
        [](const std::size_t position, const auto& run) { return position < run.stripped; });
    const LexedCode::PositionRun& holder = *(after - 1);
    return holder.raw + (strippedPosition - holder.stripped);
}

bool CodeParser::AdvanceTo(const std::size_t target, IteratorData& data) const {
    const std::string& strippedOfComments = lexed.strippedOfComments;
    std::size_t& position = data.cursor.position;
    // npos is the largest size_t, so without this first step smaller targets would count as behind
    // the walk and throw.
    if (position == npos) {
        GetNextChar(data);
    }
    if (target < position) {
        throw std::runtime_error("Can't advance to a previous position!");
    }
    if (target == position) {
        return true;
    }
    if (target >= strippedOfComments.size()) {
        return false;
    }
    // Jumping is the same as stepping: only the line count depends on the characters passed.
    const auto begin = strippedOfComments.begin();
    // The target's own break is left to GetNextChar: from 3 to 7 this counts 4 to 6, then steps
    // from 6 to 7.
    data.line +=
        static_cast<std::size_t>(std::count(begin + static_cast<std::ptrdiff_t>(position + 1),
                                            begin + static_cast<std::ptrdiff_t>(target), '\n'));
    position = target - 1;
    return GetNextChar(data);
}

bool CodeParser::AdvanceBy(const std::size_t n, IteratorData& data) const {
    // Before the first character the position is npos, so the sum wraps to n - 1.
    return AdvanceTo(data.cursor.position + n, data);
}

std::size_t CodeParser::Find(const std::string& text, const std::size_t start) const {
    return lexed.strippedOfComments.find(text, start);
}

std::size_t CodeParser::Find(const char ch, const std::size_t start) const {
    return lexed.strippedOfComments.find(ch, start);
}

std::size_t CodeParser::Skip(const std::string& text, const std::size_t start) const {
    const std::size_t found = Find(text, start);
    // Adding the length to npos would wrap to a small position that looks like a match.
    return found == npos ? npos : found + text.size();
}

std::size_t CodeParser::Skip(const char ch, const std::size_t start) const {
    const std::size_t found = Find(ch, start);
    return found == npos ? npos : found + 1;
}

std::string CodeParser::Substr(const std::size_t start, const std::size_t length) const {
    return lexed.strippedOfComments.substr(start, length);
}
