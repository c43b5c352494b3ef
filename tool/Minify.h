#pragma once

#include "File.h"
#include "Status.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

/// Shrinks C++ text without changing its tokens: six character-level stages, each of which reads
/// its input as the code lexer reads it (so comments are gone from the first stage on).
/// `ParseString` gives what the six run in a row give, from one lexed form of the first stage's
/// result and one pass over it.
class Minify {
public:
    /// Runs the six stages, each after its progress line.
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
};
