/*
 * Checks the text of the merged header and the merged source file. The fixture loads a tree from
 * memory and culls its includes; the merger then works on the shared dictionary, so each test sees
 * what the load left there. Headers come out after the headers they include, with a fixed choice
 * and a warning when a cycle or an included source file makes that impossible, while sources keep
 * their load order. The last tests cover very deep trees and the #line directives that lead back
 * to the original lines.
 */
#include "EngineScratch.h"

#include "CommentStripper.h"
#include "FileDictionary.h"
#include "FileLoader.h"
#include "IncludeCuller.h"
#include "Merger.h"

#include <map>
#include <string>
#include <vector>

/// Loads a tree served from memory through the include walk and culls it, as the pipeline does.
class MergerTest : public EngineScratch {
protected:
    // Entries load in the order of the list, not in that of the map, and the merge order depends
    // on it. Nothing is emptied here, so a test that ingests repeatedly calls FileDictionary::Free
    // first.
    void Ingest(const std::map<std::string, std::string>& tree,
                const std::vector<std::string>& entries) {
        ServeFromMemory(tree);
        for (const std::string& entry : entries) {
            FileLoader::LoadFile(Path(entry), status);
        }
        IncludeCuller::ParseFiles(FileDictionary::GetAllFiles(), status);
    }
};

TEST_F(MergerTest, LaysOutHeadersWithAndWithoutSourceMap) {
    Ingest({{"./a.h", "int a();\n"}, {"./b.h", "#include \"a.h\"\nint b();\n"}}, {"b.h"});
    EXPECT_EQ(Merger::MergeHeaderFile(true, status), "#pragma once\n"
                                                     "\n/*** ./a.h ***/\n\nint a();\n"
                                                     "\n/*** ./b.h ***/\n\nint b();\n");
    EXPECT_EQ(Merger::MergeHeaderFile(false, status), "#pragma once\nint a();\nint b();\n");
}

// The line feed that ends a.h is swallowed by the splice before it, so a second one is needed.
// With only one, `int b();` would become part of the comment.
TEST_F(MergerTest, EndsAHeaderThatEndsInASpliceBeforeTheNextOne) {
    Ingest({{"./a.h", "// note \\"}, {"./b.h", "#include \"a.h\"\nint b();\n"}}, {"b.h"});
    EXPECT_EQ(Merger::MergeHeaderFile(false, status), "#pragma once\n// note \\\n\nint b();\n");
}

TEST_F(MergerTest, SourceMapCommentCannotBeEndedByAFileName) {
    Ingest({{"./x*/*/a.h", "int a;\n"}, {"./m.cpp", "#include \"x*/*/a.h\"\n"}}, {"m.cpp"});
    EXPECT_EQ(Merger::MergeHeaderFile(true, status),
              "#pragma once\n\n/*** ./x*\\/*\\/a.h ***/\n\nint a;\n");
    EXPECT_EQ(Merger::MergeSourceFile(true, Path("out.h")),
              "#include \"out.h\"\n\n/*** ./m.cpp ***/\n\n\n");
}

// The output path is cut to its file name, so build/lib.h is included as "lib.h". The include of
// the tree's own lib.h is culled from a.cpp, which leaves just the generated line at the top.
TEST_F(MergerTest, LaysOutSourcesInLoadOrder) {
    Ingest({{"./src/b.cpp", "int main(){}\n"},
            {"./a.cpp", "#include \"lib.h\"\nint a;\n"},
            {"./lib.h", ""}},
           {"src/b.cpp", "a.cpp"});
    EXPECT_EQ(Merger::MergeSourceFile(true, Path("build/lib.h")),
              "#include \"lib.h\"\n"
              "\n/*** ./src/b.cpp ***/\n\nint main(){}\n\n"
              "\n/*** ./a.cpp ***/\n\nint a;\n\n");
    EXPECT_EQ(Merger::MergeSourceFile(false, Path("build/lib.h")),
              "#include \"lib.h\"\nint main(){}\n\nint a;\n\n");
}

TEST_F(MergerTest, EmptyDictionaryGivesOnlyTheFrame) {
    EXPECT_EQ(Merger::MergeHeaderFile(true, status), "#pragma once\n");
    EXPECT_EQ(Merger::MergeSourceFile(true, Path("out.h")), "#include \"out.h\"\n");
}

TEST_F(MergerTest, PutsEachHeaderAfterItsIncludesAndTiesInLoadOrder) {
    struct Case {
        std::map<std::string, std::string> tree;
        std::vector<std::string> entries;
        std::string merged;
    };
    // In the diamond, base.h waits for nothing and comes first, l.h and r.h are then ready and
    // keep their load order, and top.h follows. An include such as <vector> stays in the text and
    // holds nothing back.
    const std::vector<Case> cases = {
        {{{"./c.h", "#include \"b.h\"\nc\n"}, {"./b.h", "#include \"a.h\"\nb\n"}, {"./a.h", "a\n"}},
         {"c.h"},
         "a\nb\nc\n"},
        {{{"./v.h", "#include <vector>\nv\n"}, {"./w.h", "w\n"}},
         {"v.h", "w.h"},
         "#include <vector>\nv\nw\n"},
        {{{"./m.cpp", "#include \"x.h\"\n#include \"y.h\"\n"},
          {"./x.h", "#include \"z.h\"\nx\n"},
          {"./y.h", "y\n"},
          {"./z.h", "z\n"}},
         {"m.cpp"},
         "z\nx\ny\n"},
        {{{"./top.h", "#include \"l.h\"\n#include \"r.h\"\ntop\n"},
          {"./l.h", "#include \"base.h\"\nl\n"},
          {"./r.h", "#include \"base.h\"\nr\n"},
          {"./base.h", "base\n"},
          {"./other.h", "other\n"}},
         {"top.h", "other.h"},
         "base\nl\nr\ntop\nother\n"},
        {{{"./late.h", "#include \"sub/dep.h\"\nlate\n"},
          {"./early.h", "early\n"},
          {"./sub/dep.h", "#include \"../early.h\"\ndep\n"}},
         {"late.h"},
         "early\ndep\nlate\n"},
    };
    for (const Case& c : cases) {
        FileDictionary::Free();
        Ingest(c.tree, c.entries);
        // A separate status for the merge keeps messages from loading and culling out of the
        // comparison.
        RecordingStatus merging;
        EXPECT_EQ(Merger::MergeHeaderFile(false, merging), "#pragma once\n" + c.merged) << c.merged;
        EXPECT_EQ(merging.Warnings(), "") << c.merged;
    }
}

std::string MergeWarning(const std::string& header, const std::string& include) {
    return "[Module: Main] [Warning]: Merging header '" + header + "' before its include '" +
           include + "' (include cycle or included non-header file).\n";
}

// With no header ready, the next one is the header that a preprocessor reading the entries in
// order finishes first.
TEST_F(MergerTest, MergesHeadersThatNeverGetReadyWithAWarning) {
    struct Case {
        std::map<std::string, std::string> tree;
        std::vector<std::string> entries;
        std::string merged;
        std::string warnings;
    };
    // In the second case a.h opens first and b.h inside it; b.h asks for a.h, which is already
    // open, so b.h finishes first and gets the warning. An include counts even inside an #ifdef.
    // An included .cpp file is never merged as a header, so x.h cannot become ready, while y.h is
    // ready once x.h is out and needs no warning.
    const std::vector<Case> cases = {
        {{{"./a.h", "#include \"a.h\"\na\n"}}, {"a.h"}, "a\n", MergeWarning("./a.h", "./a.h")},
        {{{"./a.h", "#include \"b.h\"\na\n"}, {"./b.h", "#include \"a.h\"\nb\n"}},
         {"a.h"},
         "b\na\n",
         MergeWarning("./b.h", "./a.h")},
        {{{"./m.cpp", "#include \"a.h\"\n"},
          {"./a.h", "#include \"b.h\"\na\n"},
          {"./b.h", "b\n#ifdef HEADER_ONLY\n#include \"a.h\"\n#endif\n"}},
         {"m.cpp"},
         "b\n#ifdef HEADER_ONLY\n#endif\na\n",
         MergeWarning("./b.h", "./a.h")},
        // Which entry comes first decides where the cycle is entered.
        {{{"./viaA.cpp", "#include \"a.h\"\n"},
          {"./viaB.cpp", "#include \"b.h\"\n"},
          {"./a.h", "#include \"b.h\"\na\n"},
          {"./b.h", "#include \"a.h\"\nb\n"}},
         {"viaB.cpp", "viaA.cpp"},
         "a\nb\n",
         MergeWarning("./a.h", "./b.h")},
        {{{"./x.h", "#include \"ok.h\"\n#include \"impl.cpp\"\nx\n"},
          {"./ok.h", "ok\n"},
          {"./impl.cpp", ""},
          {"./y.h", "#include \"x.h\"\ny\n"}},
         {"y.h"},
         "ok\nx\ny\n",
         MergeWarning("./x.h", "./impl.cpp")},
        {{{"./p.h", "#include \"q.h\"\np\n"},
          {"./q.h", "#include \"r.h\"\n#include \"p.h\"\nq\n"},
          {"./r.h", "r\n"},
          {"./s.h", "#include \"q.h\"\ns\n"}},
         {"p.h", "s.h"},
         "r\nq\np\ns\n",
         MergeWarning("./q.h", "./p.h")},
        // A header over a cycle is finished after it, so it never jumps ahead of the cycle.
        {{{"./all.h", "#include \"a.h\"\nall\n"},
          {"./a.h", "a\n#include \"impl/a_inl.h\"\n"},
          {"./impl/a_inl.h", "#include \"../a.h\"\ninl\n"}},
         {"all.h"},
         "inl\na\nall\n",
         MergeWarning("./impl/a_inl.h", "./a.h")},
        // The preprocessor reads through an included source file too.
        {{{"./p.h", "#include \"impl.cpp\"\np\n"},
          {"./impl.cpp", "#include \"q.h\"\n"},
          {"./q.h", "#include \"p.h\"\nq\n"}},
         {"p.h"},
         "q\np\n",
         MergeWarning("./q.h", "./p.h") + MergeWarning("./p.h", "./impl.cpp")},
    };
    for (const Case& c : cases) {
        FileDictionary::Free();
        Ingest(c.tree, c.entries);
        RecordingStatus merging;
        EXPECT_EQ(Merger::MergeHeaderFile(false, merging), "#pragma once\n" + c.merged) << c.merged;
        EXPECT_EQ(merging.Warnings(), c.warnings) << c.merged;
    }
}

// Each header includes the next, so f100000.h must come first and f0.h last. A walk that recursed
// for each include would nest a hundred thousand calls here.
TEST_F(MergerTest, MergesAHundredThousandDeepChainInsideOut) {
    const int depth = 100000;
    std::map<std::string, std::string> tree;
    for (int i = 0; i < depth; ++i) {
        tree["./f" + std::to_string(i) + ".h"] = "#include \"f" + std::to_string(i + 1) + ".h\"\n";
    }
    tree["./f" + std::to_string(depth) + ".h"] = "";
    Ingest(tree, {"f0.h"});
    ASSERT_EQ(FileDictionary::GetAllHeaderFiles().size(), static_cast<std::size_t>(depth + 1));
    const std::string merged = Merger::MergeHeaderFile(true, status);
    const std::size_t last = merged.find("/*** ./f" + std::to_string(depth) + ".h ***/");
    const std::size_t first = merged.find("/*** ./f0.h ***/");
    // npos is the largest value, so a missing f0.h heading would satisfy the last comparison
    // below. A missing f1.h heading needs no check, because npos then fails that same comparison.
    ASSERT_NE(last, std::string::npos);
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(last, merged.find("/*** ./f1.h ***/"));
    EXPECT_LT(merged.find("/*** ./f1.h ***/"), first);
}

TEST_F(MergerTest, MergesAHundredThousandDeepCycleFromItsFarEnd) {
    const int depth = 100000;
    std::map<std::string, std::string> tree;
    for (int i = 0; i < depth; ++i) {
        // The remainder closes the ring: f99999.h includes f0.h. Entered at f0.h, the walk
        // finishes f99999.h first, and that is the one header merged before its include.
        tree["./f" + std::to_string(i) + ".h"] =
            "#include \"f" + std::to_string((i + 1) % depth) + ".h\"\n";
    }
    Ingest(tree, {"f0.h"});
    RecordingStatus merging;
    const std::string merged = Merger::MergeHeaderFile(true, merging);
    EXPECT_EQ(merging.Warnings(), MergeWarning("./f" + std::to_string(depth - 1) + ".h", "./f0.h"));
    const std::size_t last = merged.find("/*** ./f" + std::to_string(depth - 1) + ".h ***/");
    const std::size_t first = merged.find("/*** ./f0.h ***/");
    ASSERT_NE(last, std::string::npos);
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(last, merged.find("/*** ./f1.h ***/"));
    EXPECT_LT(merged.find("/*** ./f1.h ***/"), first);
    EXPECT_EQ(merged.find("#pragma once\n\n/*** ./f" + std::to_string(depth - 1) + ".h ***/"), 0u);
}

TEST_F(MergerTest, LineDirectivesNameEveryStretchAfterRemovedLines) {
    struct Case {
        std::string content;
        bool stripComments;
        std::string merged;
    };
    const std::vector<Case> cases = {
        {"int a;\nint b;\n", false, "#line 1 \"./m.h\"\nint a;\nint b;\n"},
        {"#include \"x.h\"\nint a;\n", false, "#line 2 \"./m.h\"\nint a;\n"},
        {"int a;\n#include \"x.h\"\n#include \"y.h\"\nint b;\n", false,
         "#line 1 \"./m.h\"\nint a;\n#line 4 \"./m.h\"\nint b;\n"},
        {"#include \\\n  \"x.h\"\nint a;\n", false, "#line 3 \"./m.h\"\nint a;\n"},
        {"// one\n/* two\n three */\nint a; // four\n\nint b;\n", true,
         "#line 4 \"./m.h\"\nint a;  \n\nint b;\n"},
        {"int a;\n// gone\n#include \"x.h\"\nint b;\n", true,
         "#line 1 \"./m.h\"\nint a;\n#line 4 \"./m.h\"\nint b;\n"},
        // The stripper keeps a comment line that a splice joins to the line before, so nothing is
        // renumbered there.
        {"#define A 1 \\\n// c\nint y;\nint z;\n", true,
         "#line 1 \"./m.h\"\n#define A 1 \\\n \nint y;\nint z;\n"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        FileDictionary::Free();
        ServeFromMemory({{"./m.h", c.content}, {"./x.h", ""}, {"./y.h", ""}});
        FileLoader::LoadFile(Path("m.h"), status);
        if (c.stripComments) {
            CommentStripper::ParseFiles(FileDictionary::GetAllFiles(), status);
        }
        IncludeCuller::ParseFiles(FileDictionary::GetAllFiles(), status);
        const std::string merged = Merger::MergeHeaderFile(false, status, true);
        // x.h and y.h are empty: they add no text and no directive.
        EXPECT_EQ(merged, "#pragma once\n" + c.merged);
    }
}

TEST_F(MergerTest, LineDirectivesQuoteTheKeyTextAndRestartForEveryFile) {
    Ingest({{"./a \"q\"\\b.cpp", "int a;\n"}, {"./c.cpp", "int c;\n"}},
           {"a \"q\"\\b.cpp", "c.cpp"});
    EXPECT_EQ(Merger::MergeSourceFile(true, Path("out.h"), true),
              "#include \"out.h\"\n"
              "\n/*** ./a \"q\"\\b.cpp ***/\n\n#line 1 \"./a \\\"q\\\"\\\\b.cpp\"\nint a;\n\n"
              "\n/*** ./c.cpp ***/\n\n#line 1 \"./c.cpp\"\nint c;\n\n");
}
