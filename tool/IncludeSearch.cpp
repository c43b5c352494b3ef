#include "IncludeSearch.h"

#include "FileDictionary.h"
#include "FileExtensions.h"
#include "ProjectFileReader.h"

#include <optional>
#include <utility>

IncludeSearch::IncludeSearch(std::vector<Path> searchDirectories)
    : directories(std::move(searchDirectories)) {}

IncludeSearch::Resolution IncludeSearch::Resolve(const Path& includerDirectory,
                                                 const IncludeDirective& directive,
                                                 const bool inConditionalBlock) const {
    // Without search directories an angle-bracket name is left to the compiler, and its text need
    // not be made a path at all.
    if (directive.angled && directories.empty()) {
        return {Outcome::NotProject, Path()};
    }
    const Path named(directive.quotedText);
    if (directive.angled) {
        return ResolveAngled(named);
    }
    return ResolveQuoted(includerDirectory, named, inConditionalBlock);
}

IncludeSearch::Resolution IncludeSearch::ResolveQuoted(const Path& includerDirectory,
                                                       const Path& named,
                                                       const bool inConditionalBlock) const {
    Path beside = includerDirectory + named;
    // With nowhere else to look, a missing file beside the includer matters only in a
    // conditional block; elsewhere loading it tells, without a look at the disk first.
    if ((directories.empty() && !inConditionalBlock) || IsFound(beside)) {
        return {Outcome::ProjectFile, std::move(beside)};
    }
    if (!named.IsAbsolute()) {
        for (const Path& directory : directories) {
            Path candidate = directory + named;
            if (IsFound(candidate)) {
                return {Outcome::ProjectFile, std::move(candidate)};
            }
        }
    }
    return {Outcome::Missing, std::move(beside)};
}

IncludeSearch::Resolution IncludeSearch::ResolveAngled(const Path& named) const {
    // An angle-bracket name that is absolute, or names nothing, is left to the compiler.
    if (!named.IsAbsolute() && !named.CollapseSegments().empty()) {
        for (const Path& directory : directories) {
            Path candidate = directory + named;
            if (!IsFound(candidate)) {
                continue;
            }
            if (FileExtensions::GetFiletypeByExtension(candidate.GetExtension()) == UNKNOWN) {
                break;
            }
            return {Outcome::ProjectFile, std::move(candidate)};
        }
    }
    return {Outcome::NotProject, Path()};
}

bool IncludeSearch::IsFound(const Path& path) {
    // A loaded file needs no second look at the disk.
    if (FileDictionary::IsFileAlreadyLoaded(path)) {
        return true;
    }
    std::optional<FileIdentity> identity;
    return ProjectFileReader::IsExistingFile(path.ToString('/'), identity);
}
