#include "IncludeScan.h"

#include "CodeLexer.h"

bool IncludeScan::countsLines = false;

IncludeScan IncludeScan::Of(const std::string& code) {
    // The directive lines are read only while the scan is made: one buffer per thread, reused
    // file after file, spares the dozens of allocations that growing fresh ones takes per file.
    thread_local DirectiveLines directiveLines;
    LineCount lines;
    CodeLexer::LexDirectives(code, directiveLines, countsLines ? &lines : nullptr);
    IncludeScan scan = Of(directiveLines);
    scan.lines = lines;
    return scan;
}

IncludeScan IncludeScan::Of(const DirectiveLines& lines) {
    IncludeScan scan;
    scan.directives = IncludeDirective::FindAll(lines);
    thread_local std::vector<std::size_t> hashes;
    hashes.clear();
    for (const IncludeDirective& directive : scan.directives) {
        hashes.push_back(directive.hashPosition);
    }
    scan.context = IncludeContext::Of(lines, hashes);
    return scan;
}

void IncludeScan::CountLines(const bool count) {
    countsLines = count;
}
