#pragma once

#include "File.h"
#include "Status.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Shrinks C++ text without changing its tokens: six character-level stages, each reading its
/// input through its own CodeParser (so comments are gone from the first stage on).
class Minify {
public:
    /// Runs the six stages in order, each after its progress line.
    static std::string ParseString(std::string code, Status& status);

    /// Replaces the file's working text by its minified form.
    static void ParseFile(const std::shared_ptr<File>& file, Status& status);
    static void ParseFiles(std::vector<std::shared_ptr<File>>& files, Status& status);

    /// Drops every carriage return before a line feed and turns every other one into a line feed
    /// (a lone carriage return ends a line, as compilers read it, in literals too), then strips
    /// the comments. Drops the line breaks inside a block comment on a directive line, which the
    /// directive goes on after.
    static std::string StripCarriageReturn(const std::string& code);
    /// Drops lines made only of blanks and tabs, except a line of a raw string and the line after
    /// one that ends in a backslash; each kept line break travels in front of the line after it.
    static std::string StripBlankLines(const std::string& code);
    /// Joins lines: a line break outside directives becomes a blank (a backslash-continued one
    /// vanishes with its backslash); directives keep their lines, raw strings their breaks, and a
    /// string or character literal left open on its line the break that ends it.
    static std::string StripLinebreaks(const std::string& code);
    /// Turns every tab outside literals into a blank.
    static std::string TabsToSpaces(const std::string& code);
    /// Shrinks runs of blanks outside literals to one and drops blanks at the start.
    static std::string RemovePackedSpaces(const std::string& code);
    /// Drops blanks outside literals next to a symbol-breaking character, unless the neighbours
    /// would fuse into another token or the blank separates a macro name from its body's '('.
    static std::string RemoveUnnecessarySpaces(const std::string& code);

    /// Whether `c` is one of the 27 characters that end an identifier or keyword: blank, tab,
    /// line feed and `.-><+*&,!:(){}[]/^|~%;=?`.
    static bool IsCharSymbolBreaking(char c);

private:
    /// StripCarriageReturn of a text whose lone carriage returns are line feeds already.
    static std::string StripCarriageReturnBeforeLineFeeds(std::string_view code);
    /// Whether a line splice (a backslash directly before a line break) starts at `at`.
    static bool IsSpliceAt(std::string_view text, std::size_t at);
    /// Position of the character that stands at `at` once the splices from there on are joined.
    static std::size_t JoinedAfter(std::string_view text, std::size_t at);
    /// Position of the character right before `end` once the splices before it are joined; npos
    /// when there is none.
    static std::size_t JoinedBefore(std::string_view text, std::size_t end);
    /// Whether the text written so far followed directly by `right` would read as different tokens.
    static bool WouldFuse(std::string_view written, char right);
    /// Whether the token starting at `start` is a number: a digit, or '.' and a digit.
    static bool IsNumberAt(std::string_view text, std::size_t start);
    /// Whether `text` ends in a number (starting at `tokenStart`) that `next` would continue: a
    /// '.', a letter, digit or '_', a quote (a digit separator), or a sign after an exponent
    /// letter.
    static bool NumberWouldContinueWith(std::string_view text, std::size_t tokenStart, char next);
    /// Position right after the macro name of a `#define` whose '#' is at `hash`, or npos.
    static std::size_t MacroNameEnd(const std::string& text, std::size_t hash);
    /// Position after the blanks and splices from `at` on.
    static std::size_t SkipJoinedBlanks(const std::string& text, std::size_t at);
    /// Position after the name characters and splices from `at` on; appends the characters to
    /// `name`.
    static std::size_t SkipJoinedName(const std::string& text, std::size_t at, std::string& name);
};
