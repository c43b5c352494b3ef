#include "EngineScratch.h"

#include "IncludeCuller.h"
#include "ReadAhead.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class ReadAheadTest : public EngineScratch {
protected:
    /// A project of the shapes real ones have: headers under include/ that declare a type before
    /// including the next, sources under src/ reaching them through "../", configuration macros
    /// before an include, a C file, CR LF line ends, a byte-order mark, an include in a comment.
    void WriteProject() {
        Write("include/lib/types.h", "#pragma once\nstruct Point { int x, y; };\n");
        Write("include/lib/shapes.h", "#pragma once\nstruct Shape;\n#include \"types.h\"\n"
                                      "/* #include \"missing.h\" */\nstruct Shape { Point p; };\n");
        Write("include/lib/config.h", "\xEF\xBB\xBF#pragma once\r\n#define LIB_FAST 1\r\n");
        Write("src/main.cpp", "#define LIB_CONFIG 1\n#include \"../include/lib/config.h\"\n"
                              "#include \"../include/lib/shapes.h\"\nint main() { return 0; }");
        Write("src/area.cpp", "#include \"../include/lib/shapes.h\"\nint Area() { return 1; }\n");
        Write("src/legacy.c", "#include \"../include/lib/types.h\"\nint legacy(void);\n");
    }

    /// Loads the entries with `threads` reading ahead, as the driver does, and describes the
    /// dictionary afterwards: each file's key text, text and includes, in load order.
    static std::vector<std::string>
    LoadWith(unsigned threads, const std::vector<std::string>& entries, RecordingStatus& status) {
        std::vector<std::string> described;
        {
            const ReadAhead readAhead(threads);
            ReadAhead::Request(entries);
            for (const std::string& entry : entries) {
                FileLoader::LoadFile(Path(entry), status);
            }
        }
        for (const std::shared_ptr<File>& file : FileDictionary::GetAllFiles()) {
            std::string text = file->path.ToString('/') + "\n" + file->content;
            for (const File::IncludeStatement& include : file->includes) {
                text += "-> " + include.path.ToString('/') + ":" + std::to_string(include.lineNum);
            }
            described.push_back(text);
        }
        return described;
    }
};

TEST_F(ReadAheadTest, LoadsTheSameFilesInTheSameOrderWithAnyNumberOfThreads) {
    WriteProject();
    const std::vector<std::string> entries = {"./src/main.cpp", "./src/area.cpp", "./src/legacy.c"};
    const std::vector<std::string> alone = LoadWith(1, entries, status);
    ASSERT_EQ(alone.size(), 6u);
    for (const unsigned threads : {2u, 3u, 8u}) {
        FileDictionary::Free();
        EXPECT_EQ(LoadWith(threads, entries, status), alone) << threads << " threads";
    }
}

// More entries than the workers may read ahead of the walk, some of them headers that earlier
// entries include (so the walk never takes what was read ahead for them): the workers must go on
// reading as the walk moves, and the walk must load what it would load alone.
TEST_F(ReadAheadTest, LoadsMoreEntriesThanTheWorkersReadAheadAsWithoutThreads) {
    std::vector<std::string> entries;
    for (int i = 0; i < 400; ++i) {
        const std::string name = "m" + std::to_string(i);
        Write("include/" + name + ".h", "#pragma once\nint " + name + "();\n");
        Write("src/" + name + ".cpp", "#include \"../include/" + name +
                                          ".h\"\n#include \"../include/m" +
                                          std::to_string((i * 7) % 400) + ".h\"\nint " + name +
                                          "() { return " + std::to_string(i) + "; }\n");
        entries.push_back("./src/" + name + ".cpp");
        if (i % 5 == 0) {
            entries.push_back("./include/" + name + ".h");
        }
    }
    const std::vector<std::string> alone = LoadWith(1, entries, status);
    ASSERT_EQ(alone.size(), 800u);
    for (const unsigned threads : {2u, 5u}) {
        FileDictionary::Free();
        EXPECT_EQ(LoadWith(threads, entries, status), alone) << threads << " threads";
    }
}

TEST_F(ReadAheadTest, CullsWithTheDirectivesFoundAhead) {
    WriteProject();
    {
        const ReadAhead readAhead(4);
        ReadAhead::Request({"./src/main.cpp"});
        FileLoader::LoadFile(Path("src/main.cpp"), status);
    }
    const std::shared_ptr<File> main = FileDictionary::GetFile(Path("src/main.cpp"));
    ASSERT_NE(main, nullptr);
    std::shared_ptr<File> culled = main;
    IncludeCuller::ParseFile(culled, status);
    EXPECT_EQ(main->culled.ToString(main->content),
              "#define LIB_CONFIG 1\nint main() { return 0; }\n");
}

TEST_F(ReadAheadTest, AFileThatCannotBeReadFailsAsWithoutThreads) {
    Write("src/main.cpp", "#include \"gone.h\"\n");
    const auto failureWith = [this](const unsigned threads) {
        FileDictionary::Free();
        const ReadAhead readAhead(threads);
        ReadAhead::Request({"./src/main.cpp", "./src/absent.cpp"});
        std::vector<std::string> messages;
        for (const char* entry : {"src/main.cpp", "src/absent.cpp"}) {
            messages.push_back(
                RuntimeErrorMessageOf([&] { FileLoader::LoadFile(Path(entry), status); }));
        }
        return messages;
    };
    const std::vector<std::string> alone = failureWith(1);
    EXPECT_EQ(alone[0], "[Module: FileDictionary] Failed to load file: './src/gone.h': Fail! "
                        "Unable to open ifilestream! Path: ./src/gone.h");
    EXPECT_EQ(alone[1], "[Module: FileDictionary] Failed to load file: './src/absent.cpp': "
                        "Fail! Unable to open ifilestream! Path: ./src/absent.cpp");
    EXPECT_EQ(failureWith(4), alone);
}

TEST_F(ReadAheadTest, TakesOnlyWhatWasRequestedAndOnlyOnce) {
    Write("a.h", "#pragma once\r\n#include \"b.h\"\r\n");
    const ReadAhead readAhead(2);
    ReadAhead::Request({"./a.h", "./a.h"});
    ReadAhead::Result result;
    EXPECT_FALSE(ReadAhead::Take("./b.h", result));
    ASSERT_TRUE(ReadAhead::Take("./a.h", result));
    EXPECT_TRUE(result.read);
    EXPECT_EQ(result.text, "#pragma once\r\n#include \"b.h\"\r\n");
    ASSERT_EQ(result.scan.directives.size(), 1u);
    EXPECT_EQ(result.scan.directives[0].quotedText, "b.h");
    EXPECT_EQ(result.scan.context.guard, IncludeGuard::PragmaOnce);
    EXPECT_EQ(result.scan.context.sites.size(), 1u);
    EXPECT_TRUE(result.identity.has_value());
    EXPECT_FALSE(ReadAhead::Take("./a.h", result));
    // Asked for again after it was taken, it is loaded already and not read a second time.
    ReadAhead::Request({"./a.h"});
    EXPECT_FALSE(ReadAhead::Take("./a.h", result));
}

TEST_F(ReadAheadTest, DoesNothingWithoutAPoolOrWithOneThread) {
    Write("a.h", "int a;\n");
    ReadAhead::Result result;
    ReadAhead::Request({"./a.h"});
    EXPECT_FALSE(ReadAhead::Take("./a.h", result));
    const ReadAhead one(1);
    ReadAhead::Request({"./a.h"});
    EXPECT_FALSE(ReadAhead::Take("./a.h", result));
}

// The workers' result carries the identity that tells a second name of a loaded file, so that
// the walk needs no look of its own at the disk for it.
TEST_F(ReadAheadTest, AnEntryReadAheadUnderASecondNameIsTheFileLoadedFirst) {
    Write("src/main.cpp", "#include \"../include/api.h\"\nint main() { return 0; }\n");
    Write("include/api.h", "#pragma once\nint Api();\n");
    std::filesystem::create_hard_link("src/main.cpp", "main.cpp");
    std::filesystem::create_symlink("../include/api.h", "src/api.h");
    const std::vector<std::string> entries = {"./src/main.cpp", "./main.cpp", "./src/api.h"};
    for (const unsigned threads : {1u, 4u}) {
        FileDictionary::Free();
        RecordingStatus recorded;
        const std::vector<std::string> described = LoadWith(threads, entries, recorded);
        EXPECT_EQ(described.size(), 2u) << threads << " threads";
        EXPECT_EQ(recorded.Infos(), "[Module: FileDictionary] Reading file: ./src/main.cpp\n"
                                    "[Module: FileLoader] Looking for includes: ./src/main.cpp\n"
                                    "[Module: FileDictionary] Reading file: ./include/api.h\n"
                                    "[Module: FileLoader] Looking for includes: ./include/api.h\n"
                                    "[Module: FileDictionary] Same file as ./src/main.cpp: "
                                    "./main.cpp\n"
                                    "[Module: FileDictionary] Same file as ./include/api.h: "
                                    "./src/api.h\n")
            << threads << " threads";
    }
}
