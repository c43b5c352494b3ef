#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "File.h"
#include "OutputFile.h"
#include "OutputWriter.h"
#include "RunOptions.h"
#include "Status.h"

/// The driver: constructing it runs the whole tool, from parsing the command line to the last
/// output. Every failure ends the process from inside the constructor.
class Framework {
public:
    Framework(int argc, char** argv);

    /// The four lines of the lines-of-code report for the given counters.
    static std::string LocReport(std::size_t totalLines, std::size_t headerLines,
                                 std::size_t sourceLines, std::size_t blankLines);

private:
    void DetermineCLISwitches();
    void Pipeline();
    [[noreturn]] void PrintVersionAndExit();

    void RegisterHeaderFileExtensions();
    void RegisterSourceFileExtensions();
    void IngestFiles();
    /// How many threads read project files ahead of the walk: --jobs, else one per hardware
    /// thread, at most maxReadThreads.
    unsigned ReadThreads() const;
    static constexpr long long maxReadThreads = 256;
    /// Frees `text` of every loaded file (of those `unneeded` accepts, when given), for a text that
    /// no later stage reads.
    static void ReleaseFileTexts(std::string File::*text,
                                 const std::function<bool(const File&)>& unneeded = nullptr);

    /// The layout step: fills `outputs` with the files this run produces, merged.
    void MergeFiles();
    /// `MergeFiles` for the layout that expands each include where it stands.
    void MergeInPlace(const Path& headerPath, const Path& sourcePath, bool sourcemap);
    /// Appends the output that `merge` builds, between the progress lines of its kind.
    void AddMergedOutput(OutputFile::Kind kind, const Path& path,
                         const std::function<std::string()>& merge);
    void AddAdditionalMacros();
    void Minify();
    void AddLicense();
    /// The macro that enables the sources of a single header.
    std::string ImplementationMacro(const Path& headerPath) const;
    /// Checks, prints and writes the outputs (not on a dry run) and the depfile when asked for,
    /// all replaced together.
    void Deploy();
    /// The depfile called name: the outputs as targets, every file read as prerequisite. Ends
    /// the run when it would replace an output or cannot name a file.
    OutputFile DepfileOutput(const std::string& name);
    void PrintOutputs() const;
    /// Ends the run when a file to be written would replace a file the run named or read: a
    /// loaded file, an `--in` entry (excluded ones too) or the licence file, by name or as the
    /// same file.
    void RefuseToOverwriteInputs(const std::vector<const OutputFile*>& written);
    /// A file named on the command line that exists but was not loaded.
    struct NamedInput {
        std::string key;
        FileIdentity identity;
    };
    /// The `--in` entries not loaded (the excluded ones) and the licence file, those that exist.
    std::vector<NamedInput> NamedInputsNotLoaded() const;
    /// Stages one output (the writer's temporary file); the renames wait for every output.
    void DeployFile(const OutputFile& output);
    /// Ends the run when `result` tells a failure, after removing every staged file.
    void EndIfWriteFailed(const OutputWriter::Result& result);
    void CountLoc();

    /// Calls visit with the text of each string word, in order; every word read as a number gets
    /// the warning "[Module: Main] [Warning]: " + warningStart + its text form + "'. (not
    /// identified as string)" and is skipped.
    void ForEachStringEntry(const std::vector<ListWord>& words, const std::string& warningStart,
                            const std::function<void(const std::string&)>& visit);

    RunOptions options;
    bool makeHeaderFile = true;
    bool makeSourceFile = true;
    /// The licence file was read into the outputs, so the depfile names it.
    bool licenseWasRead = false;
    /// Where every progress line, warning and fatal line of the run goes; quiet until the switches
    /// say whether the run is verbose.
    ConsoleStatus status{false};
    /// The run's outputs in the order they are printed and written.
    std::vector<OutputFile> outputs;
    /// The loaded `--in` files, in command-line order, exclusions applied.
    std::vector<const File*> entries;
};
