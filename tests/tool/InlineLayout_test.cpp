#include "EngineScratch.h"

#include "CommentStripper.h"
#include "FileDictionary.h"
#include "FileLoader.h"
#include "IncludeCuller.h"
#include "InlineLayout.h"

#include <map>
#include <string>
#include <vector>

/// Loads a tree served from memory and culls it as the pipeline does, then merges it in place.
class InlineLayoutTest : public EngineScratch {
protected:
    // Starts from an empty dictionary, so a test may call it repeatedly with different trees. The
    // returned pointers own nothing and must not be used after the next call, which frees the
    // dictionary. They follow the order of the entries, and an entry named twice appears twice.
    std::vector<const File*> Ingest(const std::map<std::string, std::string>& tree,
                                    const std::vector<std::string>& entries,
                                    const bool stripComments = false) {
        FileDictionary::Free();
        ServeFromMemory(tree);
        std::vector<const File*> loaded;
        for (const std::string& entry : entries) {
            FileLoader::LoadFile(Path(entry), status);
            loaded.push_back(FileDictionary::GetFile(Path(entry)).get());
        }
        // Stripping comes before culling because the culler's result refers to the content as it
        // stands at that moment.
        if (stripComments) {
            CommentStripper::ParseFiles(FileDictionary::GetAllFiles(), status);
        }
        IncludeCuller::ParseFiles(FileDictionary::GetAllFiles(), status);
        return loaded;
    }

    // Returns only the merged text; the list of skipped entries that merging also returns is
    // dropped here and tested separately.
    std::string Source(const std::map<std::string, std::string>& tree,
                       const std::vector<std::string>& entries, const bool sourcemap = false,
                       const bool stripComments = false) {
        OutputText merged = OutputText::Kept();
        InlineLayout::MergeSourceFile(merged, Ingest(tree, entries, stripComments), sourcemap,
                                      status);
        return merged.Take();
    }
};

TEST(InlineLayout, OnceMacroIsTheTextsFnv1aHashInUpperCaseHex) {
    struct Case {
        std::string text;
        std::string macro;
    };
    const std::vector<Case> cases = {
        {"", "UNIFOLD_ONCE_CBF29CE484222325"},
        {"a", "UNIFOLD_ONCE_AF63DC4C8601EC8C"},
        {"#pragma once\n", "UNIFOLD_ONCE_F7D74DA2B146BDCB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.macro, InlineLayout::OnceMacro(c.text)) << c.text;
    }
}

TEST_F(InlineLayoutTest, PutsEachIncludeWhereItStands) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> tree;
        std::string merged;
    };
    const std::vector<Case> cases = {
        {"an include between two lines",
         {{"./m.cpp", "int a;\n#include \"x.h\"\nint b;\n"}, {"./x.h", "int x;\n"}},
         "int a;\nint x;\nint b;\n"},
        {"nested includes",
         {{"./m.cpp", "#include \"x.h\"\nint m;\n"},
          {"./x.h", "#include \"y.h\"\nint x;\n"},
          {"./y.h", "int y;\n"}},
         "int y;\nint x;\nint m;\n"},
        {"a comment that ends before the include stays ahead of the included text",
         {{"./m.cpp", "/* a\nb */ #include \"x.h\"\nint m;\n"}, {"./x.h", "int x;\n"}},
         "/* a\nb */ int x;\n\nint m;\n"},
        {"a comment that starts after the include stays after it",
         {{"./m.cpp", "#include \"x.h\" /* a\nb */ int m;\n"}, {"./x.h", "int x;\n"}},
         "int x;\n/* a\nb */ int m;\n"},
        {"an included file ending in a splice does not join the includer's next line",
         {{"./m.cpp", "#include \"x.h\"\nint m;\n"}, {"./x.h", "// x \\"}},
         "// x \\\n\nint m;\n"},
        {"an empty included file adds nothing",
         {{"./m.cpp", "#include \"x.h\"\nint m;\n"}, {"./x.h", ""}},
         "int m;\n"},
        {"a pragma after an include on the line before it",
         {{"./m.cpp", "#include \"x.h\"\n"},
          {"./x.h", "#include \"y.h\"\n#pragma once\nint x;\n"},
          {"./y.h", "int y;\n"}},
         "int y;\n#ifndef " + InlineLayout::OnceMacro("#include \"y.h\"\n#pragma once\nint x;\n") +
             "\n#define " + InlineLayout::OnceMacro("#include \"y.h\"\n#pragma once\nint x;\n") +
             "\nint x;\n#endif\n"},
        {"a file that includes itself", {{"./m.cpp", "#include \"m.cpp\"\nint m;\n"}}, "int m;\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.merged, Source(c.tree, {"m.cpp"})) << c.what;
    }
}

TEST_F(InlineLayoutTest, WritesASourceMapLineWhereTheFileChanges) {
    // The empty y.h contributes no text and so gets no line of its own. The return to m.cpp is
    // announced once, just before "int b;", instead of after each include.
    const std::string merged =
        Source({{"./m.cpp", "int a;\n#include \"x.h\"\n#include \"y.h\"\nint b;\n"},
                {"./x.h", "int x;\n"},
                {"./y.h", ""}},
               {"m.cpp"}, true);
    EXPECT_EQ("/*** ./m.cpp ***/\nint a;\n/*** ./x.h ***/\nint x;\n/*** ./m.cpp ***/\nint b;\n",
              merged);
}

TEST_F(InlineLayoutTest, ReplacesThePragmaOfTheStrippedTextAndHashesTheTextAsRead) {
    // Both results use the macro of the unstripped header, although the second no longer contains
    // either comment. The two blanks after the define are the one that stood before "// keep" and
    // the one that replaces the comment.
    const std::string header = "// x\n#pragma once // keep\nint x;\n";
    const std::string macro = InlineLayout::OnceMacro(header);
    const std::map<std::string, std::string> tree{{"./m.cpp", "#include \"x.h\"\n"},
                                                  {"./x.h", header}};
    EXPECT_EQ("// x\n#ifndef " + macro + "\n#define " + macro + " // keep\nint x;\n#endif\n",
              Source(tree, {"m.cpp"}));
    EXPECT_EQ("#ifndef " + macro + "\n#define " + macro + "  \nint x;\n#endif\n",
              Source(tree, {"m.cpp"}, false, true));
}

TEST_F(InlineLayoutTest, NamesTheMacroOfEveryPragmaOnceFileAheadOnAnyNumberOfThreads) {
    std::map<std::string, std::string> tree{{"./m.cpp", ""}, {"./plain.h", "int plain;\n"}};
    // Each header starts with its own name, so all 40 texts differ and every file needs a
    // different macro. A hash stored with the wrong file would show up in the comparison.
    for (int n = 0; n < 40; ++n) {
        const std::string name = "h" + std::to_string(n) + ".h";
        tree["./" + name] = "// " + name + "\n#pragma once\nint v" + std::to_string(n) + ";\n";
        tree["./m.cpp"] += "#include \"" + name + "\"\n";
    }
    tree["./m.cpp"] += "#include \"plain.h\"\n";
    // Together with m.cpp and plain.h there are 42 files, so the counts cover a single thread, an
    // uneven split and more threads than files.
    for (const unsigned threads : {1U, 3U, 64U}) {
        // Loading again in every round discards the hashes of the round before, so each thread
        // count has to produce them itself. Comments are stripped to prove that the text as read
        // is what gets hashed.
        Ingest(tree, {"m.cpp"}, true);
        InlineLayout::NameOnceMacros(FileDictionary::GetAllFiles(), threads);
        for (const std::shared_ptr<File>& file : FileDictionary::GetAllFiles()) {
            const std::string& text = tree.at(file->path.ToString('/'));
            const bool once = text.find("#pragma once") != std::string::npos;
            const std::string named =
                file->onceHash != 0 ? std::string(InlineLayout::OnceMacroOf(file->onceHash).data(),
                                                  InlineLayout::OnceMacroName().size())
                                    : "";
            EXPECT_EQ(once ? InlineLayout::OnceMacro(text) : "", named)
                << file->path.ToString('/') << " on " << threads << " threads";
        }
    }
}

TEST_F(InlineLayoutTest, TextsHashedBeforeStrippingNameTheMacrosWithoutBeingKept) {
    // Headers whose comments stripping removes, one not guarded, one included twice.
    const std::string once = "// once\n#pragma once /* x */\nint once;\n";
    const std::string other = "/* other */\n#pragma once\n#include \"once.h\"\nint other;\n";
    const std::map<std::string, std::string> tree{
        {"./m.cpp", "#include \"once.h\"\n#include \"other.h\"\n#include \"plain.h\"\n"},
        {"./once.h", once},
        {"./other.h", other},
        {"./plain.h", "// plain\nint plain;\n"}};
    const std::string onceMacro = InlineLayout::OnceMacro(once);
    const std::string otherMacro = InlineLayout::OnceMacro(other);
    const std::string expected = "#ifndef " + onceMacro + "\n#define " + onceMacro +
                                 "  \nint once;\n#endif\n#ifndef " + otherMacro + "\n#define " +
                                 otherMacro + "\nint other;\n#endif\nint plain;\n";
    for (const unsigned threads : {1U, 3U}) {
        FileDictionary::Free();
        // With the texts as read not kept, the hashes must be taken after loading and before
        // stripping; afterwards the original comments are gone and the names would come out
        // differently.
        FileDictionary::KeepTextsAsRead(false);
        ServeFromMemory(tree);
        FileLoader::LoadFile(Path("m.cpp"), status);
        InlineLayout::HashTextsAsRead(FileDictionary::GetAllFiles(), threads);
        CommentStripper::ParseFiles(FileDictionary::GetAllFiles(), status);
        IncludeCuller::ParseFiles(FileDictionary::GetAllFiles(), status);
        OutputText merged = OutputText::Kept();
        InlineLayout::MergeSourceFile(merged, {FileDictionary::GetFile(Path("m.cpp")).get()}, false,
                                      status);
        EXPECT_EQ(expected, merged.Take()) << "on " << threads << " threads";
    }
}

TEST_F(InlineLayoutTest, WritesEachEntryOnceAndNoneThatAnIncludeMerged) {
    const std::map<std::string, std::string> tree{{"./m.cpp", "#include \"impl.cpp\"\nint m;\n"},
                                                  {"./impl.cpp", "int impl;\n"},
                                                  {"./other.cpp", "int other;\n"}};
    // The order matters: m.cpp is merged first and pulls in impl.cpp, so that entry has nothing
    // left to write and is reported as skipped. The repeated other.cpp is written once too, but is
    // not reported.
    const std::vector<const File*> entries =
        Ingest(tree, {"m.cpp", "impl.cpp", "other.cpp", "other.cpp"});
    OutputText merged = OutputText::Kept();
    const std::vector<const File*> skipped =
        InlineLayout::MergeSourceFile(merged, entries, false, status);
    EXPECT_EQ("int impl;\nint m;\nint other;\n", merged.Take());
    ASSERT_EQ(1U, skipped.size());
    EXPECT_EQ("./impl.cpp", skipped[0]->path.ToString('/'));
}

TEST_F(InlineLayoutTest, HeaderHoldsTheHeadersTheEntriesIncludeAtFileScope) {
    // Of the includes in m.cpp, "opt.h" is left out as conditional and "rows.h" as standing inside
    // braces. The unguarded "table.h" is included twice and left out, while "plain.h", unguarded
    // but included once, is taken. An entry that is itself a header joins the list after those
    // found through m.cpp.
    const std::map<std::string, std::string> tree{
        {"./m.cpp", "#include \"api.h\"\n#include \"plain.h\"\n#ifdef X\n#include \"opt.h\"\n"
                    "#endif\n#include \"table.h\"\nint t[] = {\n#include \"rows.h\"\n};\n"
                    "#include \"table.h\"\n"},
        {"./api.h", "#pragma once\nint api();\n"},
        {"./plain.h", "int plain();\n"},
        {"./opt.h", "#pragma once\nint opt();\n"},
        {"./table.h", "ROW\n"},
        {"./rows.h", "1,\n"},
        {"./entry.h", "int entry();\n"}};
    const std::vector<const File*> entries = Ingest(tree, {"m.cpp", "entry.h"});
    std::vector<std::string> keys;
    for (const File* header : InlineLayout::PublicHeaders(entries)) {
        keys.push_back(header->path.ToString('/'));
    }
    EXPECT_EQ((std::vector<std::string>{"./api.h", "./plain.h", "./entry.h"}), keys);
}
