/*
 * Runs small file trees through loading and include culling and checks which warnings come out for
 * a header that has no include guard. The fixture loads the entries from memory, culls the
 * includes of the files in the dictionary and joins the warnings into one string, so a case
 * compares wording, number and order at once. The dictionary outlives a case, so it has to be
 * emptied before the next tree is loaded.
 */
#include "EngineScratch.h"

#include "FileDictionary.h"
#include "FileLoader.h"
#include "IncludeCuller.h"
#include "LayoutWarnings.h"

#include <map>
#include <string>
#include <vector>

class LayoutWarningsTest : public EngineScratch {
protected:
    std::string WarningsFor(const std::map<std::string, std::string>& tree,
                            const std::vector<std::string>& entries) {
        ServeFromMemory(tree);
        for (const std::string& entry : entries) {
            FileLoader::LoadFile(Path(entry), status);
        }
        IncludeCuller::ParseFiles(FileDictionary::GetAllFiles(), status);
        std::string lines;
        for (const std::string& warning : LayoutWarnings::For(FileDictionary::GetAllFiles())) {
            lines += warning + "\n";
        }
        return lines;
    }
};

TEST_F(LayoutWarningsTest, CountsEveryInclusionOfAFileThatOneFileIncludesRepeatedly) {
    const std::string table = "X(1)\n";
    const std::string repeated =
        "[Module: Main] [Warning]: ./t.h has no include guard and is included ";
    const std::string mergedOnce =
        " times; it is merged once (--inline-includes keeps every inclusion)\n";
    struct Case {
        std::string name;
        std::map<std::string, std::string> tree;
        std::vector<std::string> entries;
        std::string warnings;
    };
    // A warning needs one file that includes the header more than once; its number then counts the
    // inclusions in other files too, 2 + 1 = 3 in the first case. In the last case two files
    // include m.h, but its two lines count once each, which gives 2 and not 4.
    const std::vector<Case> cases = {
        {"twice in one file, once in another",
         {{"./a.cpp", "#include \"t.h\"\n#include \"o.h\"\n#include \"t.h\"\n"},
          {"./b.cpp", "#include \"t.h\"\n"},
          {"./o.h", "#pragma once\n"},
          {"./t.h", table}},
         {"a.cpp", "b.cpp"},
         repeated + "3" + mergedOnce},
        {"once in each of two files",
         {{"./a.cpp", "#include \"t.h\"\n"}, {"./b.cpp", "#include \"t.h\"\n"}, {"./t.h", table}},
         {"a.cpp", "b.cpp"},
         ""},
        {"twice, but guarded",
         {{"./a.cpp", "#include \"t.h\"\n#include \"t.h\"\n"}, {"./t.h", "#pragma once\n"}},
         {"a.cpp"},
         ""},
        {"twice in a file that two files include",
         {{"./a.cpp", "#include \"m.h\"\n"},
          {"./b.cpp", "#include \"m.h\"\n"},
          {"./m.h", "#include \"t.h\"\n#include \"t.h\"\n"},
          {"./t.h", table}},
         {"a.cpp", "b.cpp"},
         repeated + "2" + mergedOnce},
    };
    for (const Case& c : cases) {
        FileDictionary::Free();
        EXPECT_EQ(WarningsFor(c.tree, c.entries), c.warnings) << c.name;
    }
}
