#include "IncludeScan.h"

#include "CodeLexer.h"

bool IncludeScan::countsLines = false;

IncludeScan IncludeScan::Of(const std::string& code) {
    IncludeScan scan;
    const DirectiveLines lines =
        CodeLexer::LexDirectives(code, countsLines ? &scan.lines : nullptr);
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
