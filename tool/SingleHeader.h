#pragma once

#include "OutputText.h"
#include "Path.h"
#include "Status.h"

#include <string>

/// The one-file layout: the merged header, then the merged sources behind an implementation
/// macro that exactly one translation unit defines before it includes the file.
class SingleHeader {
public:
    /// The header's file name without ".h", upper-cased, every character that is not a letter or
    /// digit turned into '_', then "_IMPLEMENTATION". A name that would begin with a digit gets a
    /// '_' in front, so that the macro stays an identifier.
    static std::string DefaultImplementationMacro(const Path& headerPath);

    /// Appends the merged header, the line `#ifdef <macro>`, the merged sources (each followed by
    /// a line break, as in the merged source) and the line `#endif /* <macro> */`.
    static void Merge(OutputText& merged, bool sourcemap, Status& status, bool lineDirectives,
                      const std::string& macro);
};
