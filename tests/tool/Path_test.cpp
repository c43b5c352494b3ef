/*
 * Checks how Path turns text into segments, and when it folds "." and ".." away. Printing,
 * comparing and CollapseSegments show the collapsed form, while Parent, + and += just append
 * segments, so GetLocalFilename can still see a trailing "..". Assignment and AppendSegments
 * collapse the stored segments themselves. Most tests are tables of cases; the last one compares
 * Path with PathExpectedKeyText, a small second implementation of the same rules, over generated
 * texts.
 */
#include "Path.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

TEST(Path, PrintsCollapsedKeyText) {
    struct Case {
        std::string text;
        std::string keyText;
    };
    // Relative results begin with "./" and absolute ones with "/", so the two kinds cannot be
    // confused. In "a/b/../../../c/./d/.." the first two ".." remove b and a, the third finds
    // nothing to remove and stays, and the last removes d, which leaves "./../c". Under a root
    // such a surplus ".." is dropped instead. A backslash is an ordinary character of a name, not
    // a separator.
    const std::vector<Case> cases = {
        {"", "."},
        {"./", "."},
        {"a/..", "."},
        {"a//b", "./a/b"},
        {"./a/./b", "./a/b"},
        {"src/a.h", "./src/a.h"},
        {"../lib/b.h", "./../lib/b.h"},
        {"a/../../b", "./../b"},
        {"../..", "./../.."},
        {"a/b/../../../c/./d/..", "./../c"},
        {"dir\\x.h", "./dir\\x.h"},
        {"/", "/"},
        {"//", "/"},
        {"/..", "/"},
        {"/a/b/", "/a/b"},
        {"//a//b", "/a/b"},
        {"/usr/include/a.h", "/usr/include/a.h"},
        {"/abs/x/../y.h", "/abs/y.h"},
        {"/abs/../../../y.h", "/y.h"},
        {"/a/./b/..", "/a"},
        {"/abs/../../x/./../y/a.h", "/y/a.h"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Path(c.text).ToString('/'), c.keyText) << "text '" << c.text << "'";
        EXPECT_EQ(std::string(Path(c.text)), c.keyText) << "text '" << c.text << "'";
    }
}

TEST(Path, CollapsesDotDotAgainstEarlierSegments) {
    EXPECT_EQ(Path("a/../../b").CollapseSegments(), (std::vector<std::string>{"..", "b"}));
    EXPECT_EQ(Path("../..").CollapseSegments(), (std::vector<std::string>{"..", ".."}));
    EXPECT_TRUE(Path("a/..").CollapseSegments().empty());
}

TEST(Path, ComparesCollapsedSegments) {
    struct Case {
        std::string left;
        std::string right;
        bool equal;
    };
    // "/" and "" both collapse to no segments at all, so equality has to look at the root as well
    // as at the segments. Names are compared with case.
    const std::vector<Case> cases = {
        {"a//b", "a/b", true},    {"/a/b/", "/a/b", true}, {"./a/./b", "a/b", true},
        {"/a/b", "a/b", false},   {"/", "", false},        {"/..", "/", true},
        {"/../a", "../a", false}, {"/x/../a", "/a", true}, {"", ".", true},
        {"", "x/..", true},       {"A.h", "a.h", false},   {"a/b", "a/b/c", false},
        {"a", "", false},         {"../a", "a", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Path(c.left) == Path(c.right), c.equal) << c.left << " vs " << c.right;
        EXPECT_EQ(Path(c.left) != Path(c.right), !c.equal) << c.left << " vs " << c.right;
    }
}

TEST(Path, ReadsExtensionFromLastSegment) {
    struct Case {
        std::string text;
        std::string extension;
    };
    // The extension is what follows the last dot of the last segment, so the dot in "dir.d/file"
    // does not count. A name ending in a dot and a name without one both give an empty extension,
    // and a leading dot counts like any other.
    const std::vector<Case> cases = {
        {"a.cpp", "cpp"},  {"a.tar.gz", "gz"}, {".hidden", "hidden"}, {"name.", ""},
        {"name", ""},      {"", ""},           {"a.H", "H"},          {"dir.d/file", ""},
        {"dir\\x.h", "h"}, {"x/a.h++", "h++"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Path(c.text).GetExtension(), c.extension) << "text '" << c.text << "'";
    }
}

TEST(Path, LocalFilenameIsLastSegmentOrDot) {
    EXPECT_EQ(Path("a/b.h").GetLocalFilename(), "b.h");
    // With no segments left there is no name to return, so "." stands in for it.
    EXPECT_EQ(Path("").GetLocalFilename(), ".");
    EXPECT_EQ(Path("a/..").GetLocalFilename(), ".");
    EXPECT_EQ(Path("../..").GetLocalFilename(), "..");
}

TEST(Path, ParentStaysPlainUntilAssigned) {
    const Path file("a/b.h");
    const Path parent = file.Parent();
    EXPECT_EQ(parent.ToString('/'), "./a");
    EXPECT_EQ(parent, Path("a"));
    // The parent still holds a, b.h and "..", so its last segment is the "..", although printing
    // and comparing already show "./a".
    EXPECT_EQ(parent.GetLocalFilename(), "..");
    EXPECT_EQ(parent.GetExtension(), "");

    Path assigned;
    // Assignment collapses what it stores, so the last segment is now a. The assignment from a
    // temporary below must do the same.
    assigned = parent;
    EXPECT_EQ(assigned.GetLocalFilename(), "a");
    Path moved;
    moved = file.Parent();
    EXPECT_EQ(moved.GetLocalFilename(), "a");
}

TEST(Path, SelfAssignmentKeepsThePath) {
    // This is initialisation, not assignment, so the path starts out with its ".." still in place.
    // The self-assignments below then have real collapsing to do while source and target are one
    // object, and must not empty it first.
    Path path = Path("a/b.h").Parent();
    Path& same = path;
    path = same;
    EXPECT_EQ(path.ToString('/'), "./a");
    path = std::move(same);
    EXPECT_EQ(path.ToString('/'), "./a");
}

TEST(Path, SumAppendsSegmentsWithoutCollapsing) {
    // The sum holds src, x, "..", "..", inc and b.h. The first ".." comes from Parent and removes
    // x, the second comes from the right operand and removes src.
    const Path sum = Path("src/x").Parent() + Path("../inc/b.h");
    EXPECT_EQ(sum.CollapseSegments(), (std::vector<std::string>{"inc", "b.h"}));
    EXPECT_EQ(sum.ToString('/'), "./inc/b.h");
    EXPECT_EQ(sum.GetLocalFilename(), "b.h");

    Path appended("a/b");
    appended += Path("..");
    EXPECT_EQ(appended.GetLocalFilename(), "..");
    EXPECT_EQ(appended, Path("a"));

    const Path toParent = Path("a.h") + Path("..");
    EXPECT_EQ(toParent.GetLocalFilename(), "..");
    EXPECT_EQ(toParent.ToString('/'), ".");
}

TEST(Path, AppendSegmentsCollapses) {
    Path path("a/b");
    // The new text is split and folded against the segments already there: a, b, "..", c, d
    // becomes a, c, d.
    path.AppendSegments("../c//d");
    EXPECT_EQ(path.CollapseSegments(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(path.GetLocalFilename(), "d");
    // Parsing replaces the earlier segments rather than adding to them.
    path.ParseSegments("x");
    EXPECT_EQ(path.ToString('/'), "./x");
}

TEST(Path, PrintsWithChosenSeparatorAndToStreams) {
    // The chosen separator is also used after the leading dot.
    EXPECT_EQ(Path("a/b").ToString('\\'), ".\\a\\b");
    std::ostringstream stream;
    stream << Path("x/../y/z.h");
    EXPECT_EQ(stream.str(), "./y/z.h");
}

TEST(Path, AbsolutePathsKeepTheirRootThroughSumsParentsAndAssignment) {
    struct Case {
        Path path;
        std::string keyText;
        bool absolute;
    };
    Path assigned;
    assigned = Path("/abs/src/a.cpp").Parent();
    Path moved;
    moved = Path("/abs/a.cpp").Parent().Parent();
    Path reparsed("/abs/x");
    // Parsing a relative text also takes away the root that the path had before.
    reparsed.ParseSegments("rel/x");
    // A sum keeps the root of its left operand, but an absolute right operand replaces the left
    // one entirely. In the second row Parent removes a.cpp, and the two further ".." stop at the
    // root, which leaves "/x.h".
    const std::vector<Case> cases = {
        {Path("/abs/src/a.cpp").Parent() + Path("../inc/b.h"), "/abs/inc/b.h", true},
        {Path("/a.cpp").Parent() + Path("../../x.h"), "/x.h", true},
        {Path("src/a.cpp").Parent() + Path("/abs/x.h"), "/abs/x.h", true},
        {Path("/abs/a.cpp").Parent() + Path("/x.h"), "/x.h", true},
        {Path("d") + Path("/../."), "/", true},
        {assigned, "/abs/src", true},
        {moved, "/", true},
        {Path(std::string("/") + "abs"), "/abs", true},
        {reparsed, "./rel/x", false},
    };
    int row = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(c.path.ToString('/'), c.keyText) << "row " << row;
        EXPECT_EQ(c.path.IsAbsolute(), c.absolute) << "row " << row;
        // Key text parsed again must give an equal path, root included.
        EXPECT_EQ(c.path, Path(c.keyText)) << "row " << row;
        ++row;
    }
    EXPECT_EQ(Path("/a/b").ToString('\\'), "\\a\\b");
    EXPECT_EQ(Path("/").GetLocalFilename(), ".");
}

namespace {

// The key text of `text` as the rules say it: empty pieces and "." dropped, ".." folded against
// the name before it, and above the root of an absolute path dropped.
std::string PathExpectedKeyText(const std::string& text) {
    const bool absolute = !text.empty() && text[0] == '/';
    std::vector<std::string> kept;
    std::stringstream pieces(text);
    // The piece before a leading slash is empty and gets dropped below, so the root has to be
    // remembered separately in `absolute`.
    for (std::string piece; std::getline(pieces, piece, '/');) {
        if (piece.empty() || piece == ".") {
            continue;
        }
        // A ".." may only remove a name, never another "..": for "../.." both have to stay.
        if (piece == ".." && !kept.empty() && kept.back() != "..") {
            kept.pop_back();
        } else if (piece != ".." || !absolute) {
            kept.push_back(piece);
        }
    }
    // An absolute path without segments leaves this text empty, which the return turns into "/". A
    // relative one has at least the dot.
    std::string keyText = absolute ? "" : ".";
    for (const std::string& segment : kept) {
        keyText += "/" + segment;
    }
    return keyText.empty() ? "/" : keyText;
}

} // namespace

TEST(Path, CollapsesEveryMixOfNamesDotsAndEmptyPiecesAsTheRulesSay) {
    // Names that begin with dots, next to "." and "..", in every order up to five pieces deep.
    const std::vector<std::string> pieces = {"a", "bc", ".", "..", "..x", ".y", ""};
    std::vector<std::string> texts = {""};
    for (std::size_t depth = 0; depth < 5; ++depth) {
        // The copy is needed because `texts` grows inside the loop, which would invalidate
        // iterators into it. Each round keeps every text and adds seven longer ones, so five
        // rounds give 8 * 8 * 8 * 8 * 8 = 32768 texts, some of them repeated.
        const std::vector<std::string> shorter = texts;
        for (const std::string& text : shorter) {
            for (const std::string& piece : pieces) {
                texts.push_back(text + (text.empty() ? "" : "/") + piece);
            }
        }
    }
    for (const std::string& relative : texts) {
        // No generated text begins with a slash, so absolute paths come only from the one added
        // here.
        for (const std::string& text : {relative, "/" + relative}) {
            const Path path(text);
            ASSERT_EQ(PathExpectedKeyText(text), path.ToString('/')) << "text '" << text << "'";
            // Collapsed once, a path stays as it is when collapsed again.
            Path copy;
            copy = path;
            ASSERT_EQ(path.ToString('/'), copy.ToString('/')) << "text '" << text << "'";
            // Sums and parents stay plain until assigned, printed collapsed either way.
            const auto then = [](const std::string& first, const std::string& second) {
                // Joining an empty first text with a slash would turn a relative path into an
                // absolute one.
                return first.empty() ? second : first + "/" + second;
            };
            for (const std::string& base : {std::string(), std::string("x"), std::string("/"),
                                            std::string("/x/.."), std::string("..")}) {
                const bool absolute = !text.empty() && text[0] == '/';
                const std::string joined = absolute ? text : then(base, text);
                const Path sum = Path(base) + path;
                ASSERT_EQ(PathExpectedKeyText(joined), sum.ToString('/'))
                    << "'" << base << "' + '" << text << "'";
                Path assigned;
                assigned = Path(base) + path;
                ASSERT_EQ(sum.ToString('/'), assigned.ToString('/'))
                    << "'" << base << "' + '" << text << "'";
                assigned = sum.Parent();
                ASSERT_EQ(PathExpectedKeyText(then(joined, "..")), assigned.ToString('/'))
                    << "parent of '" << base << "' + '" << text << "'";
            }
        }
    }
}
