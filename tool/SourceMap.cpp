#include "SourceMap.h"

#include "StringTools.h"

std::string SourceMap::Line(const Path& path) {
    // A "*/" in a file name would end the comment early and leave the rest of the name as code.
    return "/*** " + StringTools::EscapeCommentEnds(path.ToString('/')) + " ***/\n";
}
