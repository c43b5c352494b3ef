#include "IncludeScan.h"

#include "CodeParser.h"

IncludeScan IncludeScan::Of(const std::string& code) {
    const CodeParser parser(code);
    IncludeScan scan;
    scan.directives = IncludeDirective::FindAll(parser);
    std::vector<std::size_t> hashes;
    hashes.reserve(scan.directives.size());
    for (const IncludeDirective& directive : scan.directives) {
        hashes.push_back(directive.hashPosition);
    }
    scan.context = IncludeContext::Of(parser, hashes);
    return scan;
}
