/*
 * Checks the macro name derived from an output path, and the merged header in which the sources
 * follow the headers inside an #ifdef on that macro.
 */
#include "EngineScratch.h"

#include "FileDictionary.h"
#include "FileLoader.h"
#include "IncludeCuller.h"
#include "MacroDefinition.h"
#include "SingleHeader.h"

#include <string>
#include <vector>

class SingleHeaderTest : public EngineScratch {};

TEST(SingleHeader, DefaultMacroIsTheOutputNameAsAnIdentifier) {
    struct Case {
        std::string header;
        std::string macro;
    };
    // Directory and last extension go, letters become capitals, and each other byte that an
    // identifier cannot hold becomes an underscore. The accented letter is two bytes, hence two
    // underscores before the joining one. A leading digit gets an underscore in front.
    const std::vector<Case> cases = {
        {"build/tiny-xml.h", "TINY_XML_IMPLEMENTATION"}, {"out.h", "OUT_IMPLEMENTATION"},
        {"lib.v2.h", "LIB_V2_IMPLEMENTATION"},           {"3d.h", "_3D_IMPLEMENTATION"},
        {"caf\xC3\xA9.h", "CAF___IMPLEMENTATION"},       {".h", "_IMPLEMENTATION"},
        {"MixedCase_9.h", "MIXEDCASE_9_IMPLEMENTATION"},
    };
    for (const Case& c : cases) {
        const std::string macro = SingleHeader::DefaultImplementationMacro(Path(c.header));
        EXPECT_EQ(macro, c.macro) << c.header;
        EXPECT_TRUE(MacroDefinition::IsMacroName(macro)) << macro;
    }
}

TEST_F(SingleHeaderTest, PutsTheSourcesAfterTheHeadersBehindTheMacro) {
    ServeFromMemory(
        {{"./a.h", "int a();\n"}, {"./a.cpp", "#include \"a.h\"\nint a() { return 1; }\n"}});
    FileLoader::LoadFile(Path("a.cpp"), status);
    // Culling comes before merging: it is what removes the #include line of a.cpp from the output.
    IncludeCuller::ParseFiles(FileDictionary::GetAllFiles(), status);
    const auto merge = [this](const bool sourcemap, const bool lineDirectives) {
        OutputText merged = OutputText::Kept();
        SingleHeader::Merge(merged, sourcemap, status, lineDirectives, "A_IMPL");
        return merged.Take();
    };
    EXPECT_EQ(merge(false, false),
              "#pragma once\nint a();\n#ifdef A_IMPL\nint a() { return 1; }\n\n"
              "#endif /* A_IMPL */\n");
    EXPECT_EQ(merge(true, true),
              "#pragma once\n\n/*** ./a.h ***/\n\n#line 1 \"./a.h\"\nint a();\n"
              "#ifdef A_IMPL\n\n/*** ./a.cpp ***/\n\n#line 2 \"./a.cpp\"\nint a() { return 1; }\n\n"
              "#endif /* A_IMPL */\n");
}
