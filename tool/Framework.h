#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "File.h"
#include "OutputFile.h"
#include "OutputText.h"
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
    /// How many threads read project files ahead of the walk, strip comments, name the
    /// include-once macros and minify the outputs: --jobs, else one per hardware thread, at most
    /// maxWorkerThreads.
    unsigned WorkerThreads() const;
    static constexpr long long maxWorkerThreads = 256;
    /// Frees the working texts of every loaded file (of those `unneeded` accepts, when given),
    /// with the culled stretches told over them, once no later stage reads them.
    static void ReleaseWorkingTexts(const std::function<bool(const File&)>& unneeded = nullptr);
    /// Strips the comments when asked, culls every file's include lines and, for the layout that
    /// expands each include where it stands, names the stand-ins of `#pragma once`.
    void StripAndCull();

    /// The layout step: fills `outputs` with the files this run produces, merged.
    void MergeFiles();
    /// `MergeFiles` for the layout that expands each include where it stands.
    void MergeInPlace(const Path& headerPath, const Path& sourcePath, bool sourcemap);
    /// Appends a layout's merged text to the text it is given, reporting to the status given.
    using MergeFunction = std::function<void(OutputText&, Status&)>;
    /// Appends the output that `merge` builds, between the progress lines of its kind, assembled
    /// as `assembly` says.
    void AddMergedOutput(OutputFile::Kind kind, const Path& path, const MergeFunction& merge);
    /// Assembles an output through `assemble` and hands its minified text to `drain`, in order.
    void AssembleMinified(const MergeFunction& assemble, const OutputText::Drain& drain);
    static constexpr std::size_t minifiedPartSize = std::size_t{64} * 1024;
    /// How the merged texts are assembled: kept whole for standard output, streamed into their
    /// files, or only measured on a dry run; minified as they are assembled under --minify.
    enum class Assembly { Kept, Streamed, Measured };
    Assembly ChooseAssembly();
    /// The merged outputs this run produces, in order.
    std::vector<Path> OutputPaths() const;
    /// Reads the licence and words the `-D` lines before the merge, so that both can be written
    /// in front of the merged texts as these are assembled.
    void PrepareLeadingTexts();
    /// The `#define` lines of the `-D` words and a blank line; the skipped words are reported.
    std::string MacroLines(Status& report);
    void AddAdditionalMacros();
    void Minify();
    void AddLicense();
    /// The macro that enables the sources of a single header.
    std::string ImplementationMacro(const Path& headerPath) const;
    /// Checks, prints and writes the outputs (not on a dry run) and the depfile when asked for,
    /// all replaced together.
    void Deploy();
    /// The depfile's targets (the outputs) and prerequisites (every file read), or the fatal line
    /// that ends the run instead: it would replace an output, or cannot name a file.
    struct DepfileNameList {
        std::vector<std::string> targets;
        std::vector<std::string> prerequisites;
        std::string fault;
    };
    DepfileNameList DepfileNames(const Path& path) const;
    /// The depfile called name; ends the run at a fault of its names.
    OutputFile DepfileOutput(const std::string& name);
    void PrintOutputs() const;
    /// Ends the run when a file to be written would replace a file the run named or read: a
    /// loaded file, an `--in` entry (excluded ones too) or the licence file, by name or as the
    /// same file.
    void RefuseToOverwriteInputs(const std::vector<Path>& written);
    /// Ends the run with `fatalLine`, removing every staged output first.
    [[noreturn]] void EndBeforeWriting(const std::string& fatalLine);
    /// The key of the input that writing these files would replace, if any.
    std::optional<std::string> OverwrittenInput(const std::vector<Path>& written);
    /// A file named on the command line that exists but was not loaded.
    struct NamedInput {
        std::string key;
        FileIdentity identity;
    };
    /// The `--in` entries not loaded (the excluded ones) and the licence file, those that exist.
    std::vector<NamedInput> NamedInputsNotLoaded() const;
    std::optional<std::vector<NamedInput>> namedInputs;
    /// Stages one output (the writer's temporary file), or reports how staging an output that
    /// was `staged` as it was assembled went; the renames wait for every output.
    void DeployFile(const OutputFile& output, const OutputWriter::Result* staged);
    /// Ends the run when `result` tells a failure, after removing every staged file.
    void EndIfWriteFailed(const OutputWriter::Result& result);
    void CountLoc();

    /// Calls visit with the text of each string word, in order; every word read as a number gets
    /// the warning "[Module: Main] [Warning]: " + warningStart + its text form + "'. (not
    /// identified as string)" and is skipped.
    void ForEachStringEntry(const std::vector<ListWord>& words, const std::string& warningStart,
                            const std::function<void(const std::string&)>& visit);
    /// `ForEachStringEntry` with the warnings told to `report`.
    static void ForEachStringEntry(const std::vector<ListWord>& words,
                                   const std::string& warningStart, Status& report,
                                   const std::function<void(const std::string&)>& visit);

    RunOptions options;
    bool makeHeaderFile = true;
    bool makeSourceFile = true;
    /// The licence file was read into the outputs, so the depfile names it.
    bool licenseWasRead = false;
    /// The comment block of the licence read, and the `-D` lines, in front of the merged texts.
    std::optional<std::string> licenseBlock;
    std::string macroLines;
    Assembly assembly = Assembly::Kept;
    /// How staging each output streamed into its file went, in the order of `outputs`.
    std::vector<OutputWriter::Result> stagedResults;
    /// Where every progress line, warning and fatal line of the run goes; quiet until the switches
    /// say whether the run is verbose.
    ConsoleStatus status{false};
    /// The run's outputs in the order they are printed and written.
    std::vector<OutputFile> outputs;
    /// The loaded `--in` files, in command-line order, exclusions applied.
    std::vector<const File*> entries;
};
