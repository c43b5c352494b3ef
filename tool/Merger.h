#pragma once

#include "File.h"
#include "OutputText.h"
#include "Path.h"
#include "Status.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// Builds the merged header and source texts from the dictionary's working texts.
class Merger {
public:
    /// "#pragma once", then every loaded header after the headers it includes; among headers ready
    /// at once, the first loaded goes first. When no header is ready (an include cycle, or an
    /// included non-header), the one the preprocessor finishes reading first is merged next, with
    /// a warning to `status`. A header whose text ends in a line splice is followed by one more
    /// line break.
    /// With `lineDirectives`, every stretch of a file's text is preceded by a `#line` naming the
    /// file's key text and the stretch's line as read.
    static void MergeHeaderFile(OutputText& merged, bool sourcemap, Status& status,
                                bool lineDirectives = false);
    /// `MergeHeaderFile` as one string.
    static std::string MergeHeaderFile(bool sourcemap, Status& status, bool lineDirectives = false);

    /// `#include "<last segment of headerPath>"`, then `MergeSourceFiles`.
    static void MergeSourceFile(OutputText& merged, bool sourcemap, const Path& headerPath,
                                bool lineDirectives = false);
    /// `MergeSourceFile` as one string.
    static std::string MergeSourceFile(bool sourcemap, const Path& headerPath,
                                       bool lineDirectives = false);

    /// Every loaded source file in load order, each followed by a line break.
    static void MergeSourceFiles(OutputText& merged, bool sourcemap, bool lineDirectives);

    /// `#line <line> "<key text>"` and a line break; `"` and `\` in the key text are escaped, and
    /// a line break is written `\n`, as a string literal takes them.
    static std::string LineDirective(std::size_t line, const std::string& keyText);

    /// Appends the culled text of `file` from `begin` to `end` (`begin` on line `firstLine` of
    /// it), with a `#line` before the first line start when `directiveDue`, and before every
    /// line that does not follow on from the line before it in the file as read. A directive
    /// stands only where the merged text is at the start of a line that no splice continues;
    /// where it is not, the directive waits for the next line.
    static void AppendWithLineDirectives(OutputText& merged, const File& file, std::size_t begin,
                                         std::size_t end, std::size_t firstLine, bool directiveDue);

    /// The warning for a header written before a file it includes (a cycle, or a non-header).
    static std::string IncludeBeforeMergeWarning(const std::string& headerKey,
                                                 const std::string& includeKey);

private:
    /// The headers in the order `MergeHeaderFile` merges them; warns as it describes.
    static std::vector<const File*> HeaderOrder(Status& status);
    /// The source files in load order.
    static std::vector<const File*> SourceOrder();

    /// How `Concatenate` marks and ends each file's text.
    struct Marks {
        bool sourcemap;
        bool lineDirectives;
        bool breakAfterEach;
    };

    /// Each header's index in the dictionary's header list, found by the file's load number.
    class HeaderIndex {
    public:
        explicit HeaderIndex(const std::vector<std::shared_ptr<HeaderFile>>& headerList);
        /// The index of `file`, or npos when it is null or not one of the headers.
        std::size_t Of(const File* file) const;
        std::size_t Count() const { return headers.size(); }

        static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    private:
        /// No header has the load number. Indexes take 32 bits, as load numbers do: a list of
        /// four thousand million headers would not fit in memory either.
        static constexpr std::uint32_t none = static_cast<std::uint32_t>(-1);

        const std::vector<std::shared_ptr<HeaderFile>>& headers;
        std::vector<std::uint32_t> byLoadNumber;
    };

    /// For each header (by index), the headers that include it, in ascending order: those of
    /// header `h` are `list[start[h]]` up to `list[start[h + 1]]`.
    struct Includers {
        std::vector<std::size_t> start;
        std::vector<std::size_t> list;
    };
    /// The includers of every header; counts each header's include statements into
    /// `pendingIncludes`.
    static Includers IncludersOf(const std::vector<std::shared_ptr<HeaderFile>>& headers,
                                 const HeaderIndex& indexOf,
                                 std::vector<std::size_t>& pendingIncludes);

    /// The indices (as `indexOf` gives them) of the headers in the order a preprocessor finishes
    /// reading them: the entries in command-line order, each file's includes in order, an include
    /// of a file being read or read already skipped, a file finished after all of its includes.
    static std::vector<std::size_t> ReadingOrder(const HeaderIndex& indexOf);

    /// Warns that `header` is merged before its first include that is not merged yet.
    static void WarnOfFirstUnmergedInclude(const File& header, const HeaderIndex& indexOf,
                                           const std::vector<bool>& emitted, Status& status);

    /// Appends `opening`, then each file's culled text after its source-map comment (when
    /// `sourcemap` is on), each followed by a line break when `breakAfterEach` is on or its text
    /// ends in a splice.
    static void Concatenate(OutputText& merged, const std::string& opening,
                            const std::vector<const File*>& files, Marks marks);

    /// The comment naming a file's key text before its text, when source maps are on; a "*/" in
    /// the key text is written "*\/", so that it cannot end the comment.
    static std::string SourceMapComment(const Path& path);
};
