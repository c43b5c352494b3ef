#pragma once

#include "IncludeContext.h"
#include "IncludeDirective.h"

#include <string>
#include <vector>

/// The quoted include directives of a text and what surrounds them, read from one parse of it:
/// what include discovery, the culler and the layouts need of a file's text.
struct IncludeScan {
    std::vector<IncludeDirective> directives;
    /// `sites` holds one entry per directive, in their order.
    IncludeContext context;

    static IncludeScan Of(const std::string& code);
};
