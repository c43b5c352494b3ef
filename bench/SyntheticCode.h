#pragma once

#include "Random.h"

#include <cstddef>
#include <string>
#include <vector>

/// What one generated file looks like, apart from its body.
struct FileShape {
    std::size_t id = 0; ///< unique over the project: it makes every name unique
    std::string module; ///< namespace of the file, e.g. "m007"
    std::vector<std::string> quotedIncludes; ///< texts between the quotes, e.g. "../core/h00012.h"
    std::vector<std::string> systemIncludes; ///< texts between the brackets, e.g. "vector"
    std::size_t budget = 0; ///< wanted size in bytes; the text ends at the first block past it
    bool useTabs = false;   ///< indent with tabs instead of four blanks
    bool useCrlf = false;   ///< end lines with CR LF
    bool useIncludeGuard = false; ///< headers only: #ifndef guard instead of #pragma once
};

/// Writes plausible C++ text of a requested size: the preamble (guard, includes), then blocks of
/// declarations and definitions that carry the lexical traps a comment-aware scanner must get right
/// (comment markers inside string, character and raw string literals, digit separators, continued
/// macro lines, conditionals). Every name carries the file's id, so all files can share one
/// translation unit after merging.
class SyntheticCode {
public:
    SyntheticCode(const FileShape& fileShape, Random& generator);

    std::string Header();
    std::string Source();

private:
    void Preamble();
    void Body(bool isHeader);
    void Line(int depth, const std::string& text);
    void Raw(const std::string& text);
    std::string Name(const char* stem);
    std::string Sentence();
    std::string Number();
    std::string Finish();

    void DocumentedStruct();
    void BlockComment();
    void LiteralClassifier(bool isHeader);
    void RawStringTable(bool isHeader);
    void ContinuedMacro();
    void ConfiguredConstant();
    void EnumWithComments();
    void LoopFunction(bool isHeader);

    const FileShape& shape;
    Random& random;
    std::string text;
    std::size_t blockCount = 0;
};
