#include "CommentStripper.h"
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
    file->originalContent = content;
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
    EXPECT_EQ(files[0]->originalContent, "a; // x\n");
    EXPECT_EQ(files[1]->originalContent, "// y\nb;\n");
}
