#pragma once

#include "CulledText.h"
#include "FileIdentity.h"
#include "IncludeContext.h"
#include "IncludeCut.h"
#include "IncludeScan.h"
#include "LineCount.h"
#include "LineOrigins.h"
#include "Path.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// How a file's extension classifies it.
enum FILE_TYPE : unsigned char { UNKNOWN = 0, HEADER = 1, SOURCE = 2 };

/// One project file: where it was loaded from, its text as read and its working text, and the
/// includes found in it that name project files.
class File {
public:
    /// One include of a file that names a project file.
    struct IncludeStatement {
        /// 1-based line of the included name; 0 when default-constructed.
        std::size_t lineNum = 0;
        /// The file found for the include's text (collapsed when printed): for a quoted
        /// include, the includer's directory followed by the text's segments unless the file is
        /// found only in a search directory.
        Path path;
        /// The file the include names, set when the loader follows it; null before that. The
        /// dictionary owns it.
        const File* target = nullptr;
        /// The loader reached the target while it was still following it: an include cycle.
        bool closesCycle = false;
        /// What surrounds the include (set by the loader, and by the culler when a stage
        /// rewrote the text), and the position in the culled text where its lines stood (npos
        /// before culling).
        IncludeSite site;
        std::size_t culledAt = static_cast<std::size_t>(-1);
    };

    /// What only some modes keep of a file. Most runs keep none of it, and many small files
    /// would each carry its empty fields otherwise, so the record is made when a mode first sets
    /// something in it.
    struct Extras {
        /// The text as read, where loading keeps it (only a stage that rewrites `content` makes
        /// it differ); never changed afterwards.
        std::string originalContent;
        /// The line of the text as read each line of the working text comes from (of the culled
        /// text, once culled); every stage that removes or joins lines renumbers it, the culler
        /// only when line marks are wanted (IncludeCuller::KeepLineOrigins).
        LineOrigins lineOrigins;
        /// The lines of the text as read, counted when the loader scanned it while scans count
        /// lines.
        LineCount linesAsRead;
    };

    Path path;
    /// The working text that stages rewrite in place.
    std::string content;
    /// Set by the culler: `content` without the includes of project files, as the layouts emit
    /// it.
    CulledText culled;
    std::vector<IncludeStatement> includes;
    /// The include directives whose lines culling removes, in text order: those that name a
    /// project file and those with empty quotes. Set when the loader parses the file, in place of
    /// its scan, which is not kept; `cutsKnown` tells how much of them still holds.
    std::vector<IncludeCut> cuts;
    /// How many include directives, quoted and angle-bracket, the loader found in the text.
    std::size_t includeDirectives = 0;
    /// The include directives of `content` and their surroundings where they are known without
    /// the loader's `cuts`: a text read ahead and not parsed yet, or a stage's rewritten text.
    /// The culler scans the text afresh when neither tells its lines.
    std::unique_ptr<IncludeScan> scanOfContent;
    /// For a `#pragma once` file, that directive's stretch (npos otherwise): in `content` as the
    /// loader found it, in the culled text once culled.
    std::size_t pragmaBegin = static_cast<std::size_t>(-1);
    std::size_t pragmaEnd = static_cast<std::size_t>(-1);
    /// For a `#pragma once` file, the hash of its text as read that names the macro standing in
    /// for it in the include-in-place layout, when taken ahead of the layout; 0 when not taken (a
    /// text whose hash is 0 has it taken again, to the same value). Kept as the number, since the
    /// name it makes is longer than a short string holds without a heap block.
    std::uint64_t onceHash = 0;
    /// The file read, when the reader could tell; a later output must not overwrite it.
    std::optional<FileIdentity> identity;
    /// The file's place in the dictionary's load order, counted from 0: stages that keep
    /// something per file index by it instead of hashing the file's address. 32 bits hold it,
    /// since four thousand million file records would not fit in memory; with the type and the
    /// one-byte fields it fills one word of the record.
    std::uint32_t loadNumber = 0;
    FILE_TYPE type = UNKNOWN;
    /// How the file guards against a second inclusion (set by the loader, and by the culler).
    IncludeGuard guard = IncludeGuard::None;
    /// How far the loader has followed `includes`.
    enum class FollowState : unsigned char { NotFollowed, BeingFollowed, Followed };
    FollowState followState = FollowState::NotFollowed;
    /// How much `cuts` tells of the working text.
    enum class CutsKnown : unsigned char {
        /// The loader has not parsed the text: every quoted include goes.
        None,
        /// Which directives go, but not their lines: a stage rewrote the text.
        Directives,
        /// Which directives go and their lines in `content`; `guard`, `pragmaBegin` and
        /// `pragmaEnd` are those of `content` too.
        Lines,
        /// The culler has set `culled` and let the cuts go: nothing reads them after it.
        Culled,
    };
    CutsKnown cutsKnown = CutsKnown::None;

    /// Parent of `path`: the directory the file's quoted includes are resolved against. Made
    /// when asked for rather than kept, since it is asked for once per file.
    Path Directory() const { return path.Parent(); }

    /// A stage rewrote `content`: the lines of `cuts` hold no more. The stage may hand on the new
    /// text's scan in `scanOfContent` afterwards.
    void ContentRewritten() {
        scanOfContent.reset();
        if (cutsKnown == CutsKnown::Lines) {
            cutsKnown = CutsKnown::Directives;
        }
    }

    /// The record of what only some modes keep, made on first use.
    Extras& Extra() {
        if (!extras) {
            extras = std::make_unique<Extras>();
        }
        return *extras;
    }

    /// The record of what only some modes keep, or an empty one where none was made.
    const Extras& ExtraOrEmpty() const {
        static const Extras none;
        return extras ? *extras : none;
    }

    /// The text as read: `originalContent` where loading kept it, else `content`, which then no
    /// stage has rewritten. A kept empty text leaves `content` empty as well.
    const std::string& TextAsRead() const {
        return extras && !extras->originalContent.empty() ? extras->originalContent : content;
    }

private:
    std::unique_ptr<Extras> extras;
};

class HeaderFile : public File {};

class SourceFile : public File {};
