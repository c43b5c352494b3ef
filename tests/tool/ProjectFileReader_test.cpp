/*
 * Checks how ProjectFileReader opens files, reads their bytes and turns them into stored text.
 * Read gives raw bytes and ReadText the normalised text, each with an identity of the file; Open
 * and ReadOpened split the same work in two, with the failure reason carried between them in the
 * open file. The tests create real files, links and pipes, apart from one that is served from
 * memory.
 */
#include "EngineScratch.h"

#include "ProjectFileReader.h"
#include "StringTools.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

class ProjectFileReaderTest : public EngineScratch {};

TEST_F(ProjectFileReaderTest, ReadsOnlyRegularFilesAndNeverWaits) {
    Write("a.h", "int a;\n");
    Write("empty.h", "");
    std::filesystem::create_directory("dir.h");
    // Nobody writes to this pipe, so an ordinary blocking open for reading would wait forever and
    // hang the test.
    ASSERT_EQ(mkfifo("pipe.h", 0644), 0);
    std::filesystem::create_symlink("a.h", "link.h");
    // The link leads to a device whose data never ends. Links are followed, so the kind of the
    // target decides: link.h is read and this one is refused.
    std::filesystem::create_symlink("/dev/zero", "zero.h");
    struct Case {
        std::string name;
        bool read;
        std::string bytes;
    };
    // The last name has a NUL byte after "a.h". Handed to the system as a C string it would end
    // there and open the existing a.h, so it has to be refused. An empty file is a success with no
    // bytes, which only the return value tells from a failure.
    const std::vector<Case> cases = {
        {"a.h", true, "int a;\n"}, {"./empty.h", true, ""},  {"link.h", true, "int a;\n"},
        {"missing.h", false, ""},  {"dir.h", false, ""},     {"pipe.h", false, ""},
        {"zero.h", false, ""},     {"/dev/null", false, ""}, {std::string("a.h\0.h", 6), false, ""},
    };
    for (const Case& c : cases) {
        std::string bytes;
        std::optional<FileIdentity> identity;
        EXPECT_EQ(ProjectFileReader::Read(c.name, bytes, identity), c.read) << c.name;
        EXPECT_EQ(bytes, c.bytes) << c.name;
        EXPECT_EQ(identity.has_value(), c.read) << c.name;
    }
}

TEST_F(ProjectFileReaderTest, IdentityIsThatOfTheFileBehindTheName) {
    Write("a.h", "int a;\n");
    std::filesystem::create_hard_link("a.h", "hard.h");
    std::string bytes;
    std::optional<FileIdentity> first;
    std::optional<FileIdentity> second;
    // Two empty identities would compare equal as well, so both reads must succeed before the
    // comparison means anything.
    ASSERT_TRUE(ProjectFileReader::Read("a.h", bytes, first));
    ASSERT_TRUE(ProjectFileReader::Read("hard.h", bytes, second));
    EXPECT_TRUE(first == second);
}

// The kernel hands out this file a page or so per read, however much is asked for: a reader that
// took a short read for the end would keep only its first part.
TEST_F(ProjectFileReaderTest, ReadsOnAfterShortReadsToTheEnd) {
    const char* const name = "/proc/cpuinfo";
    std::ifstream stream(name, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string expected((std::istreambuf_iterator<char>(stream)),
                               std::istreambuf_iterator<char>());
    // If the file cannot be opened, `expected` is empty and the test is skipped too.
    if (expected.size() < 3 * 4096) {
        GTEST_SKIP() << name << " is missing or too short to be read in several parts here";
    }
    std::string bytes;
    std::optional<FileIdentity> identity;
    ASSERT_TRUE(ProjectFileReader::Read(name, bytes, identity));
    // Clock rates in it change from read to read; the lines stay.
    EXPECT_EQ(StringTools::CountChar(bytes, '\n'), StringTools::CountChar(expected, '\n'));
}

TEST_F(ProjectFileReaderTest, StoredTextHasLineFeedLineEndsAndNoByteOrderMark) {
    // A byte-order mark goes only at the very start, a lone CR becomes LF, a CR LF pair stays, and
    // a missing last line end is added unless the text is empty. In "a\r\r\n" the first CR stands
    // alone and becomes LF, while the second belongs to the pair.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"int a;", "int a;\n"},
        {"int a;\n", "int a;\n"},
        {"\xEF\xBB\xBFint a;\n", "int a;\n"},
        {"\xEF\xBB\xBF", ""},
        {"a\xEF\xBB\xBF\n", "a\xEF\xBB\xBF\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\rb\r", "a\nb\n"},
        {"a\r\r\n", "a\n\r\n"},
        {"\r", "\n"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ProjectFileReader::ToStoredText(bytes), text) << bytes;
    }
}

TEST_F(ProjectFileReaderTest, ReadTextStoresWhatItReadAndNothingOnFailure) {
    ServeFromMemory({{"crlf.h", "\xEF\xBB\xBFx\ry"}});
    std::string text = "left over";
    std::optional<FileIdentity> identity;
    EXPECT_TRUE(ProjectFileReader::ReadText("crlf.h", text, identity));
    EXPECT_EQ(text, "x\ny\n");
    // `text` still holds the previous file here, and the failed read must clear it.
    EXPECT_FALSE(ProjectFileReader::ReadText("missing.h", text, identity));
    EXPECT_EQ(text, "");
}

// Opening tells the identity before anything is read, and a file that cannot be read fails its
// read with the reason the system gave when it was opened, however long ago that was.
TEST_F(ProjectFileReaderTest, OpeningTellsTheIdentityAndReadingTheReasonOfAFailure) {
    Write("a.h", "int a;");
    std::filesystem::create_directory("dir.h");
    ASSERT_EQ(mkfifo("pipe.h", 0644), 0);
    struct Case {
        std::string name;
        bool identified;
        int error;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"a.h", true, 0, "int a;\n"},
        {"missing.h", false, ENOENT, ""},
        {"dir.h", false, EISDIR, ""},
        {"pipe.h", false, ENXIO, ""},
        {std::string("a.h\0.h", 6), false, ENOENT, ""},
    };
    for (const Case& c : cases) {
        ProjectFileReader::OpenFile file = ProjectFileReader::Open(c.name);
        EXPECT_EQ(file.Identity().has_value(), c.identified) << c.name;
        // Moved, the open file keeps what its opening told.
        ProjectFileReader::OpenFile moved = std::move(file);
        // Cleared after the opening, so that the value checked below must have been set by
        // ReadOpened from the stored reason.
        errno = 0;
        std::string text = "left over";
        EXPECT_EQ(ProjectFileReader::ReadOpened(moved, text), c.error == 0) << c.name;
        // A successful call may leave any value in errno, so it is checked only after a failure.
        if (c.error != 0) {
            EXPECT_EQ(errno, c.error) << c.name;
        }
        EXPECT_EQ(text, c.text) << c.name;
    }
}
