#pragma once

#include "IncludeDirective.h"
#include "Path.h"

#include <vector>

/// Where the includes of project files are found, as a compiler finds them: a quoted include
/// beside the including file, then in each search directory in order; an angle-bracket include in
/// the search directories alone. A name counts as found when it is a loaded file or an existing
/// file (a regular file, or a symbolic link to one).
class IncludeSearch {
public:
    /// What an include names.
    enum class Outcome {
        /// A project file, to be loaded, followed and merged. Outside conditional blocks, with
        /// no search directory, a quoted include's file beside the includer is taken unchecked:
        /// loading it fails as for any missing file.
        ProjectFile,
        /// A quoted include found nowhere; its path is the one beside the including file.
        Missing,
        /// No project file: an angle-bracket include found in no search directory (a system
        /// header), or found with an extension that is neither a header's nor a source's. Its
        /// path is empty.
        NotProject,
    };

    struct Resolution {
        Outcome outcome;
        Path path;
    };

    IncludeSearch() = default;
    /// Searches `searchDirectories`, in their order, after the including file's own folder.
    explicit IncludeSearch(std::vector<Path> searchDirectories);

    /// The file that `directive`, found in a file whose folder is `includerDirectory`, names;
    /// `inConditionalBlock` tells whether it stands in a conditional block.
    Resolution Resolve(const Path& includerDirectory, const IncludeDirective& directive,
                       bool inConditionalBlock) const;

private:
    Resolution ResolveQuoted(const Path& includerDirectory, const Path& named,
                             bool inConditionalBlock) const;
    Resolution ResolveAngled(const Path& named) const;
    static bool IsFound(const Path& path);

    std::vector<Path> directories;
};
