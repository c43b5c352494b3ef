#pragma once

#include "Path.h"

#include <string>

/// The source-map comment that names the file the merged lines after it come from.
class SourceMap {
public:
    /// "/*** <key text> ***/" and a line break; a "*/" in the key text is written "*\/", so that
    /// it cannot end the comment.
    static std::string Line(const Path& path);
};
