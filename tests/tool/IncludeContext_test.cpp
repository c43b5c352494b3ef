/*
 * Checks how the lexed directives of a file yield its include guard and the surroundings of each
 * include. Every test goes through one helper, which lexes a text, collects the hash position of
 * each include directive found and hands both to the context builder. The guard verdict comes
 * first in importance: conditionals and defines that make up a file's own guard are left out when
 * the includes are judged. The tables therefore pair guarded texts with near misses, where one
 * stray line turns the guard back into an ordinary conditional block.
 */
#include "IncludeContext.h"

#include "CodeLexer.h"
#include "IncludeDirective.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both steps work on the same lexed lines, so the hash positions fit the lines they are passed
// with. The tests below rely on the sites coming back in the order of the includes in the text,
// one site for each hash.
IncludeContext ContextOf(const std::string& text) {
    const DirectiveLines lines = CodeLexer::LexDirectives(text);
    std::vector<std::size_t> hashes;
    for (const IncludeDirective& directive : IncludeDirective::FindAll(lines)) {
        hashes.push_back(directive.hashPosition);
    }
    return IncludeContext::Of(lines, hashes);
}

// Turns the enumerator into text so that a failed comparison prints a readable name instead of a
// number. The switch has no default, which lets a compiler warn when an enumerator is added; a
// value outside the three named ones ends at the question mark.
const char* GuardName(const IncludeGuard guard) {
    switch (guard) {
    case IncludeGuard::None:
        return "None";
    case IncludeGuard::PragmaOnce:
        return "PragmaOnce";
    case IncludeGuard::Classic:
        return "Classic";
    }
    return "?";
}

} // namespace

TEST(IncludeContext, TellsHowAFileGuardsItself) {
    struct Case {
        std::string text;
        IncludeGuard guard;
    };
    const std::vector<Case> cases = {
        {"int a;\n", IncludeGuard::None},
        {"#pragma once\nint a;\n", IncludeGuard::PragmaOnce},
        {"// note\n  #  pragma   once // why\nint a;\n", IncludeGuard::PragmaOnce},
        {"#pragma once extra\nint a;\n", IncludeGuard::None},
        {"#pragma onceler\nint a;\n", IncludeGuard::None},
        {"/* #pragma once */\nint a;\n", IncludeGuard::None},
        {"#ifdef _MSC_VER\n#pragma once\n#endif\nint a;\n", IncludeGuard::None},
        {"#ifndef A_H\n#define A_H\nint a;\n#endif\n", IncludeGuard::Classic},
        {"/* c */\n#ifndef A_H\n#define A_H 1\nint a;\n#endif // A_H\n\n", IncludeGuard::Classic},
        {"#if !defined A_H\n#define A_H\nint a;\n#endif\n", IncludeGuard::Classic},
        {"#if !defined(A_H)\n#define A_H\nint a;\n#endif\n", IncludeGuard::Classic},
        {"#if !defined ( A_H )\n#define A_H\nint a;\n#endif\n", IncludeGuard::Classic},
        {"#ifndef A_H\n#define B_H\nint a;\n#endif\n", IncludeGuard::None},
        {"#ifndef A_H\nint a;\n#define A_H\n#endif\n", IncludeGuard::Classic},
        {"#ifndef A_H\n#define X\n#define A_H\n#endif\n", IncludeGuard::None},
        {"int before;\n#ifndef A_H\n#define A_H\n#endif\n", IncludeGuard::None},
        {"#ifndef A_H\n#define A_H\n#endif\nint after;\n", IncludeGuard::None},
        {"#ifndef A_H\n#define A_H\n#endif\n#define LATE\n", IncludeGuard::None},
        {"#ifndef A_H\n#define A_H\n#endif\n#ifndef B_H\n#define B_H\n#endif\n",
         IncludeGuard::None},
        {"#ifdef A_H\n#define A_H\n#endif\n", IncludeGuard::None},
        {"#if !defined A_H || B\n#define A_H\n#endif\n", IncludeGuard::None},
        {"#ifndef A_H\n#define A_H\n#if X\n#else\n#endif\nint a;\n#endif\n", IncludeGuard::Classic},
        // Inside its own guard block the pragma holds as the guard does.
        {"#ifndef A_H\n#define A_H\n#pragma once\nint a;\n#endif\n", IncludeGuard::PragmaOnce},
        {"#ifndef A_H\n#define A_H\n#ifdef X\n#pragma once\n#endif\n#endif\n",
         IncludeGuard::Classic},
        {"#ifndef A_H\n#pragma once\n#endif\nint after;\n", IncludeGuard::None},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(GuardName(c.guard), GuardName(ContextOf(c.text).guard)) << c.text;
    }
}

TEST(IncludeContext, PlacesThePragmaFromItsHashToTheEndOfOnce) {
    const std::string text = "int a;\n  # pragma once // why\n";
    const IncludeContext context = ContextOf(text);
    ASSERT_EQ(IncludeGuard::PragmaOnce, context.guard);
    EXPECT_EQ("# pragma once",
              text.substr(context.pragmaBegin, context.pragmaEnd - context.pragmaBegin));

    const std::string spliced = "/* x */ #pragma \\\nonce\n";
    const IncludeContext splicedContext = ContextOf(spliced);
    ASSERT_EQ(IncludeGuard::PragmaOnce, splicedContext.guard);
    EXPECT_EQ("#pragma \\\nonce",
              spliced.substr(splicedContext.pragmaBegin,
                             splicedContext.pragmaEnd - splicedContext.pragmaBegin));
}

TEST(IncludeContext, TellsWhatSurroundsEachInclude) {
    struct Case {
        std::string text;
        std::vector<std::size_t> depths;
        std::vector<bool> inBlock;
        std::vector<bool> afterDefine;
    };
    // The three lists run parallel, one entry for each include. Both branches of a conditional
    // have the same depth, hence 1, 1, 0 for the includes before "#else", after it and after
    // "#endif". A block ends with its brace, so "after.h" is outside again, and the braces of
    // extern "C" count like those of a function.
    const std::vector<Case> cases = {
        {"#include \"a.h\"\n", {0}, {false}, {false}},
        {"#ifdef X\n#include \"a.h\"\n#else\n#include \"b.h\"\n#endif\n#include \"c.h\"\n",
         {1, 1, 0},
         {false, false, false},
         {false, false, false}},
        {"#if A\n#if B\n#include \"a.h\"\n#endif\n#endif\n", {2}, {false}, {false}},
        // The file's own guard block does not count, its define is no configuration.
        {"#ifndef A_H\n#define A_H\n#include \"a.h\"\n#ifdef X\n#include \"b.h\"\n#endif\n#endif\n",
         {0, 1},
         {false, false},
         {false, false}},
        {"#define CONFIG 1\n#include \"a.h\"\n", {0}, {false}, {true}},
        {"#include \"a.h\"\n#define LATER\n#include \"b.h\"\n",
         {0, 0},
         {false, false},
         {false, true}},
        {"void f() {\n#include \"body.h\"\n}\n#include \"after.h\"\n",
         {0, 0},
         {true, false},
         {false, false}},
        {"extern \"C\" {\n#include \"c.h\"\n}\n", {0}, {true}, {false}},
        // Braces in literals, comments and directives open no block.
        {"char c = '{'; const char* s = \"{{\"; /* { */ // {\n#include \"a.h\"\n",
         {0},
         {false},
         {false}},
        {"#if 0\n#endif\nint x[] = {1};\n#include \"a.h\"\n", {0}, {false}, {false}},
    };
    for (const Case& c : cases) {
        const IncludeContext context = ContextOf(c.text);
        // A wrong number of sites has to end the test, because the loop indexes the sites by the
        // expected count.
        ASSERT_EQ(c.depths.size(), context.sites.size()) << c.text;
        for (std::size_t i = 0; i < c.depths.size(); ++i) {
            EXPECT_EQ(c.depths[i], context.sites[i].conditionalDepth) << c.text << " #" << i;
            EXPECT_EQ(c.inBlock[i], context.sites[i].inBlock) << c.text << " #" << i;
            EXPECT_EQ(c.afterDefine[i], context.sites[i].afterDefine) << c.text << " #" << i;
        }
    }
}

TEST(IncludeContext, TellsIncludesInConditionalBlocksApartFromThoseInTheIncludeGuard) {
    struct Case {
        std::string code;
        std::vector<bool> inConditionalBlock;
    };
    // An include under a broken guard is conditional: with "int after;" behind the "#endif", the
    // "#ifndef A_H" counts as an ordinary block and the depth becomes 1. An unmatched "#endif"
    // leaves the following include at file level. Conditionals spelled inside a raw string, or
    // names such as IF_X, open nothing.
    const std::vector<Case> cases = {
        {"#include \"a.h\"\n", {false}},
        {"#ifdef X\n#include \"a.h\"\n#endif\n#include \"b.h\"\n", {true, false}},
        {"#if 0\n#elif 1\n#include \"a.h\"\n#else\n#include \"b.h\"\n#endif\n", {true, true}},
        {"#ifndef X\n#include \"a.h\"\n#endif\n", {true}},
        {"#ifndef A_H\n#define A_H\n#include \"a.h\"\n#endif\n", {false}},
        {"// guard\n#ifndef A_H\n#define A_H\n#include \"a.h\"\n#endif /* A_H */\n\n", {false}},
        {"#ifndef A_H\n#define A_H\n#ifdef X\n#include \"a.h\"\n#endif\n#endif\n", {true}},
        {"#ifndef A_H\n#define A_H\n#include \"a.h\"\n#endif\nint after;\n", {true}},
        {"int before;\n#ifndef A_H\n#define A_H\n#include \"a.h\"\n#endif\n", {true}},
        {"#ifndef A_H\n#define B_H\n#include \"a.h\"\n#endif\n", {true}},
        {"#ifndef A_H\n#define A_H\n#endif\n#ifndef B\n#include \"a.h\"\n#endif\n", {true}},
        {"#ifndef A_H\n#define A_H\n#endif\n#include \"a.h\"\n", {false}},
        {"#endif\n#include \"a.h\"\n", {false}},
        {"#  if defined(X)\n#  include <x.h>\n#  endif\n", {true}},
        {"#define IF_X\n#include \"a.h\"\n", {false}},
        {"auto s = R\"(\n#ifdef X\n)\";\n#include \"a.h\"\n", {false}},
    };
    for (const Case& c : cases) {
        std::vector<bool> found;
        for (const IncludeSite& site : ContextOf(c.code).sites) {
            found.push_back(site.conditionalDepth > 0);
        }
        // Comparing whole vectors also catches an include that was missed or found twice, since
        // the lengths then differ.
        EXPECT_EQ(found, c.inConditionalBlock) << c.code;
    }
}
