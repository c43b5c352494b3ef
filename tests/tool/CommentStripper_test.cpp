#include "../../fuzz/DirectiveLinesProperties.h"
#include "CommentStripper.h"
#include "IncludeScan.h"
#include "Status.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

std::shared_ptr<File> FileWithContent(const std::string& path, const std::string& content) {
    auto file = std::make_shared<File>();
    file->path = Path(path);
    file->content = content;
    file->Extra().originalContent = content;
    file->type = SOURCE;
    return file;
}

std::string Stripped(const std::string& content) {
    const std::shared_ptr<File> file = FileWithContent("a.cpp", content);
    RecordingStatus status;
    CommentStripper::ParseFile(file, status);
    return file->content;
}

} // namespace

TEST(CommentStripper, RemovesCommentOnlyLinesAndKeepsBlankAndCodeLines) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"int a = 1;\n", "int a = 1;\n"},
        {"int a = 1; // one\n", "int a = 1;  \n"},
        {"// only a comment\nx;\n", "x;\n"},
        {"\n  \t\nx;\n", "\n  \t\nx;\n"},
        {"x = 1; /* a */ y = 2;\n", "x = 1;   y = 2;\n"},
        {"/* one\n   two\n*/\nx;\n", "x;\n"},
        {"/* one\n\n*/\n", " \n"},
        {"s = \"a//b\"; // c\n", "s = \"a//b\";  \n"},
        // Edge cases of whole files.
        {"", ""},
        {"// a\n/* b */\n", ""},
        {"/* never closed\n", ""},
        {"\n\n\n", "\n\n\n"},
        {"int a;", "int a;\n"},
        {"s = \"/*\"; t = 1;\n", "s = \"/*\"; t = 1;\n"},
        {"// a \\\nb;\nc;\n", "c;\n"},
        {"a; // a \\\n\nc;\n", "a;  \n \nc;\n"},
        {"#define A 1 \\\n// note\nint b;\n", "#define A 1 \\\n \nint b;\n"},
        {"#define A 1 \\\n/* a */\n/* b */\nint b;\n", "#define A 1 \\\n \nint b;\n"},
        {"#define A 1 \\\r\n// note\r\nint b;\r\n", "#define A 1 \\\r\n \nint b;\r\n"},
        {"x;\r\n// c\r\n\r\n", "x;\r\n\r\n"},
        {"x; \\\r\n// c\r\n", "x; \\\r\n \n"},
        // Several comments on a line, and lines that begin inside a comment.
        {"a; /* b */ /* c */\n", "a;    \n"},
        {"  // a\n\t/* b */  \nc;\n", "c;\n"},
        {"/* a\n b */ x;\n", "  x;\n"},
        {"a;\n/* b\n   c */ /* d\n*/\n", "a;\n"},
        {"/* a\n\n", " \n"},
        // Literal forms that hold comment openers or quotes.
        {"if (c == '\"') x = \"a//b\"; // c\n", "if (c == '\"') x = \"a//b\";  \n"},
        {"/* say \"hi */ s = \"http://x\";\n", "  s = \"http://x\";\n"},
        {"n = 1'000; // c\nm = 2;\n", "n = 1'000;  \nm = 2;\n"},
        {"c = u8'a'; // c\n", "c = u8'a';  \n"},
        {"s = R\"(\n// kept\n\n\" /* kept\n)\"; // gone\n",
         "s = R\"(\n// kept\n\n\" /* kept\n)\";  \n"},
        {"R = 2; // c\n", "R = 2;  \n"},
        // A block comment read as one blank: a directive goes on after it, on the same line.
        {"#define X 1 /* a\n   b */ + 2\nint y;\n", "#define X 1   + 2\nint y;\n"},
        {"#define X 1 /* a\n\n */ + 2\n", "#define X 1   + 2\n"},
        {"#endif /* a\n */\nx;\n", "#endif  \nx;\n"},
        {"#define X /* open\n", "#define X  \n"},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        EXPECT_EQ(Stripped(cases[row].first), cases[row].second)
            << "row " << row << ": " << cases[row].first;
    }
}

TEST(CommentStripper, ParseFilesStripsEachFileAndLogsItsKeyText) {
    std::vector<std::shared_ptr<File>> files = {FileWithContent("src/../a.cpp", "a; // x\n"),
                                                FileWithContent("b.h", "// y\nb;\n")};
    RecordingStatus status;
    CommentStripper::ParseFiles(files, status);
    EXPECT_EQ(status.Infos(), "[Module: CommentStripper] Stripping comments from file: ./a.cpp\n"
                              "[Module: CommentStripper] Stripping comments from file: ./b.h\n");
    EXPECT_EQ(files[0]->content, "a;  \n");
    EXPECT_EQ(files[1]->content, "b;\n");
    EXPECT_EQ(files[0]->ExtraOrEmpty().originalContent, "a; // x\n");
    EXPECT_EQ(files[1]->ExtraOrEmpty().originalContent, "// y\nb;\n");
}

// The directive lines of the stripped text come from the lex that strips it, moved up past the
// dropped lines; only where the stripped text could read otherwise is it lexed anew.
TEST(CommentStripper, TellsTheStrippedTextsDirectiveLinesAsItsOwnLexFindsThem) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"// c\n#include \"a.h\"\nint x;\n", true},
        {"/* a\n b */\n#ifndef G\n#define G\n{\n// c\n#include \"in.h\"\n}\n#endif\n", true},
        {"x;\n// c\n\n#pragma once\n", true},
        {"// c\r\n#include \"a.h\"\r\n/* d */\r\n#include \"b.h\"\r\n", true},
        {"#define A \\\n// c\n#define B\n", true},
        {"\"open\n// c\n#define A\n", true},
        {"auto r = R\"(\n// kept\n)\";\n// gone\n#include \"a.h\"\n", true},
        {"// c\n#include \"a.h\"", true},
        {"// c\n#define A \"open", true},
        {"", true},
        // A block comment carries a directive over: the lines join.
        {"// c\n#define X 1 /* a\n b */ + 2\n#include \"a.h\"\n", false},
        {"#define X /* a\n */ #include \"a.h\"\n", false},
        {"/* a\n b */ #include \"a.h\" /* c\n d */ int e;\n", false},
        // The line break added at the end would go on with the directive.
        {"// c\n#define X R\"(open", false},
        {"// c\n#define X \\", false},
        {"// c\n#define X \"a\\", false},
        {"// c\n#define X R\"(closed)\" R\"(open\"", false},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        const LineOrigins unchanged;
        LineOrigins::Builder origins(unchanged);
        const CommentStripper::Result result = CommentStripper::Strip(cases[row].first, origins);
        EXPECT_EQ(result.directiveLines.has_value(), cases[row].second)
            << "row " << row << ": " << cases[row].first;
        try {
            DirectiveLinesProperties::CheckStripped(cases[row].first);
        } catch (const PropertyViolation& violation) {
            ADD_FAILURE() << "row " << row << ": " << violation.what();
        }
    }
}

// The stripper hands the culler the include lines of the stripped text as it strips, instead of
// keeping its scan until culling; they are the lines a fresh scan of the result finds.
TEST(CommentStripper, HandsTheCullerTheIncludeLinesOfTheStrippedText) {
    const std::string content = "// c\n#include \"a.h\"\n/* d\n */\n#include \"b.h\"\n";
    const std::shared_ptr<File> file = FileWithContent("a.cpp", content);
    RecordingStatus status;
    CommentStripper::ParseFile(file, status);
    EXPECT_EQ(file->scanOfContent, nullptr);
    ASSERT_EQ(file->cutsKnown, File::CutsKnown::Lines);
    const IncludeScan scan = IncludeScan::Of(file->content);
    ASSERT_EQ(file->cuts.size(), 2u);
    ASSERT_EQ(scan.directives.size(), 2u);
    for (std::size_t index = 0; index < 2; ++index) {
        EXPECT_EQ(file->cuts[index].firstLine, scan.directives[index].firstLine);
        EXPECT_EQ(file->cuts[index].lastLine, scan.directives[index].lastLine);
    }
    EXPECT_EQ(file->cuts[1].firstLine, 2u);
}

// Each file is stripped on one thread while the progress lines keep the files' order, so any
// number of threads gives what one gives.
TEST(CommentStripper, ParseFilesGivesTheSameTextsAndLinesOnAnyNumberOfThreads) {
    const std::vector<std::string> texts = {
        "a; // x\n",
        "// y\nb;\n",
        "/* c\n d */\n#include \"c.h\"\nint c;\n",
        "#define E 1 /* e\n */ + 2\n",
        "",
        "f(); /* open",
        "\n\n// g\n\n",
        "s = \"//\"; // h\n",
        "#define I \\\n// i\nint i;\n",
    };
    const auto strip = [&texts](const unsigned threads, RecordingStatus& status) {
        std::vector<std::shared_ptr<File>> files;
        for (std::size_t at = 0; at < texts.size(); ++at) {
            files.push_back(FileWithContent("f" + std::to_string(at) + ".cpp", texts[at]));
        }
        CommentStripper::ParseFiles(files, status, threads);
        return files;
    };
    RecordingStatus alone;
    const std::vector<std::shared_ptr<File>> one = strip(1, alone);
    for (const unsigned threads : {2U, 3U, 8U, 32U}) {
        RecordingStatus status;
        const std::vector<std::shared_ptr<File>> many = strip(threads, status);
        EXPECT_EQ(status.Infos(), alone.Infos()) << threads << " threads";
        for (std::size_t at = 0; at < texts.size(); ++at) {
            EXPECT_EQ(many[at]->content, one[at]->content) << threads << " threads, file " << at;
            EXPECT_EQ(many[at]->content, Stripped(texts[at])) << threads << " threads, file " << at;
            EXPECT_EQ(many[at]->cutsKnown, one[at]->cutsKnown);
            EXPECT_EQ(many[at]->cuts.size(), one[at]->cuts.size());
            EXPECT_EQ(many[at]->ExtraOrEmpty().lineOrigins.Stretches().size(),
                      one[at]->ExtraOrEmpty().lineOrigins.Stretches().size());
        }
    }
}

namespace {

/// A quiet run's status: it reads no progress lines and counts those it is told anyway.
class QuietStatus final : public Status {
public:
    void Info(const std::string& /*line*/) override { ++infos; }
    bool TakesInfo() const override { return false; }
    void Warning(const std::string& /*line*/) override {}
    void Error(const std::string& /*line*/) override {}

    int infos = 0;
};

} // namespace

TEST(CommentStripper, BuildsNoProgressLineForAQuietRun) {
    std::vector<std::shared_ptr<File>> files = {FileWithContent("a.cpp", "a; // x\n"),
                                                FileWithContent("b.h", "// y\nb;\n")};
    QuietStatus status;
    CommentStripper::ParseFiles(files, status, 2);
    CommentStripper::ParseFile(files[0], status);
    EXPECT_EQ(status.infos, 0);
    EXPECT_EQ(files[1]->content, "b;\n");
}
