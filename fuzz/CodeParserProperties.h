#pragma once

#include "../tool/CodeParser.h"
#include "PropertyCheck.h"

#include <cstddef>
#include <string>
#include <vector>

/// What stripping and iterating must keep for any text: the raw line breaks exactly, a map into
/// the raw text that moves forward over kept characters and maps each to itself (a comment's blank
/// to the comment's opening '/'), and an iteration that visits every stripped character once.
inline void CheckCodeParserProperties(const std::string& raw) {
    const CodeParser parser(raw);
    const std::string& stripped = parser.GetStrippedOfComments();

    std::vector<std::size_t> rawBreaks;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\n') {
            rawBreaks.push_back(i);
        }
    }
    std::vector<std::size_t> strippedBreaks;
    std::size_t lastKept = 0;
    bool anyKept = false; // whether lastKept holds a position yet
    for (std::size_t i = 0; i < stripped.size(); ++i) {
        const std::size_t at = parser.StrippedOfComments_To_Raw(i);
        Require(at < raw.size(), "map leaves the raw text at " + std::to_string(i));
        const bool isCommentBlank = stripped[i] == ' ' && raw[at] == '/' && at + 1 < raw.size() &&
                                    (raw[at + 1] == '/' || raw[at + 1] == '*');
        if (isCommentBlank) {
            // A comment that goes on over a line break puts one more blank on the new line, mapped
            // back to where it opened: so a blank maps before whatever follows it, not after it.
            const std::size_t next =
                i + 1 < stripped.size() ? parser.StrippedOfComments_To_Raw(i + 1) : raw.size();
            Require(at < next, "comment blank maps past what follows it at " + std::to_string(i));
            continue;
        }
        Require(raw[at] == stripped[i], "kept character differs at " + std::to_string(i));
        Require(!anyKept || at > lastKept, "map goes backwards at " + std::to_string(i));
        lastKept = at;
        anyKept = true;
        if (stripped[i] == '\n') {
            strippedBreaks.push_back(at);
        }
    }
    Require(rawBreaks == strippedBreaks, "line breaks differ from the raw text's");

    CodeParser::IteratorData data;
    std::size_t visited = 0;
    while (parser.GetNextChar(data)) {
        Require(data.position == visited, "iteration skips or repeats a character");
        Require(data.c == stripped[visited], "iteration reports another character");
        Require(data.rawPosition == parser.StrippedOfComments_To_Raw(visited),
                "iteration reports another raw position");
        ++visited;
    }
    Require(visited == stripped.size(), "iteration ends early");
    Require(data.line == 1 + rawBreaks.size(), "iteration miscounts line breaks");
    Require(!parser.GetNextChar(data), "iteration goes on after the end");

    // Jumping lands where stepping does.
    if (!stripped.empty()) {
        CodeParser::IteratorData jumped;
        const std::size_t target = stripped.size() / 2;
        Require(parser.AdvanceTo(target, jumped), "AdvanceTo fails inside the text");
        std::size_t linesBefore = 1;
        for (std::size_t i = 0; i <= target; ++i) {
            linesBefore += stripped[i] == '\n';
        }
        Require(jumped.position == target && jumped.line == linesBefore,
                "AdvanceTo disagrees with stepping");
    }
}
