#pragma once

#include "DirectiveLines.h"
#include "IncludeContext.h"
#include "IncludeDirective.h"
#include "LineCount.h"

#include <string>
#include <vector>

/// The quoted include directives of a text and what surrounds them, read from one lex of it that
/// keeps only its directive lines: what include discovery, the culler and the layouts need of a
/// file's text.
struct IncludeScan {
    std::vector<IncludeDirective> directives;
    /// `sites` holds one entry per directive, in their order.
    IncludeContext context;
    /// The text's lines, counted by the same lex while scans count lines; none otherwise.
    LineCount lines;

    static IncludeScan Of(const std::string& code);
    /// The scan of the text whose directive lines these are; counts no lines.
    static IncludeScan Of(const DirectiveLines& lines);

    /// Whether the scans made from now on count the lines of their texts too. Set it before any
    /// thread that scans starts.
    static void CountLines(bool count);

private:
    static bool countsLines;
};
