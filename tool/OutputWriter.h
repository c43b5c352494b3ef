#pragma once

#include "FileIdentity.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The one place where the tool touches output files on disk. Outputs are staged first, each
/// written in full to a temporary file beside its final target, and committed together: only
/// then do the temporary files replace the final names, so that a failed run leaves every final
/// name as it was.
class OutputWriter {
public:
    /// The steps of writing one output, named so that a test can make one of them fail.
    enum class Step { Create, Write, Flush, Close, Rename };

    /// How a stage or a commit ended: `failed` is empty on success, else the step that failed,
    /// with the output's name as given and the system's error number.
    struct Result {
        std::optional<Step> failed;
        std::string name;
        int error = 0;
    };

    /// Writes `text` unchanged for the output called `name`. A link is followed to its final
    /// target; the temporary file, a hidden name beside that target, gets the permission bits of
    /// the file it replaces (a new one `0666 & ~umask`) and, where the system allows, its owner; a
    /// file that may not be written is not replaced. A target that exists but is no regular file (a
    /// device, a FIFO) cannot be replaced and is written in place at once. Missing directories are
    /// not created. After a failure the caller discards what was staged.
    static Result Stage(const std::string& name, const std::string& text);

    /// `Stage` for a text handed over in parts: starts staging the output called `name`, keeping
    /// its file open for `Write`, until `Finish`. One output is open at a time. A failure is kept
    /// until `Finish` tells it, and nothing is written after it.
    static void Begin(const std::string& name);
    /// Writes the next part of the text of the output begun.
    static void Write(std::string_view part);
    /// Ends the output begun: flushes a temporary file to the disk, closes the file and tells how
    /// staging it went.
    static Result Finish();

    /// Renames every staged temporary file onto its target, in the order staged. Interrupts wait
    /// until the last rename is done. When a rename fails, the renames before it stay done.
    static Result Commit();

    /// Removes every staged temporary file not renamed yet.
    static void Discard();

    /// Before each step, `replacement` is asked with the step and the output's name; a nonzero
    /// answer makes the step fail with that error number instead of running it. An empty function
    /// restores plain writing.
    using FaultFunction = std::function<int(Step step, const std::string& name)>;
    static void InjectFaults(FaultFunction replacement);

    /// The identity of the file called name (links followed), or nothing when it does not exist.
    static std::optional<FileIdentity> IdentityOf(const std::string& name);

    /// Whether name is an existing directory (links followed).
    static bool IsDirectory(const std::string& name);

private:
    struct Staged {
        std::string name;
        std::string temporary;
        std::string target;
    };

    /// The file that `name` finally names, links followed; false with `errno` set for a loop.
    static bool FinalTarget(const std::string& name, std::string& target);

    /// A hidden name beside `target` that no project file has, as a `mkstemp` pattern.
    static std::string TemporaryPattern(const std::string& target);

    /// The output begun and not finished yet.
    struct Opened {
        /// -1 when none is open, also after a failure to open it.
        int descriptor = -1;
        /// A temporary file goes to the disk before it replaces anything.
        bool flush = false;
        Result result;
    };

    /// Makes the output's file and opens it for writing: `opened` is set on success.
    static Result Open(const std::string& name);

    /// Opens a target that exists but is no regular file, to be written in place at once.
    static Result OpenInPlace(const std::string& name, const std::string& target);

    /// Whether `fault` makes `step` fail; sets `errno` when it does.
    static bool Faulted(Step step, const std::string& name);

    static Result Failed(Step step, const std::string& name);

    static std::vector<Staged> staged;
    static Opened opened;
    static FaultFunction fault;
};
