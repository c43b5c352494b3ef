#include "IncludeScan.h"

#include "CodeLexer.h"

bool IncludeScan::countsLines = false;

IncludeScan IncludeScan::Of(const std::string& code) {
    LineCount lines;
    IncludeScan scan = Of(CodeLexer::LexDirectives(code, countsLines ? &lines : nullptr));
    scan.lines = lines;
    return scan;
}

IncludeScan IncludeScan::Of(const DirectiveLines& lines) {
    IncludeScan scan;
    scan.directives = IncludeDirective::FindAll(lines);
    std::vector<std::size_t> hashes;
    hashes.reserve(scan.directives.size());
    for (const IncludeDirective& directive : scan.directives) {
        hashes.push_back(directive.hashPosition);
    }
    scan.context = IncludeContext::Of(lines, hashes);
    return scan;
}

void IncludeScan::CountLines(const bool count) {
    countsLines = count;
}
