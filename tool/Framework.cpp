#include "Framework.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ChunkedMinifier.h"
#include "Commandline.h"
#include "CommentStripper.h"
#include "Depfile.h"
#include "DriverErrors.h"
#include "FileDictionary.h"
#include "FileExtensions.h"
#include "FileLoader.h"
#include "IncludeCuller.h"
#include "IncludeScan.h"
#include "IncludeSearch.h"
#include "InlineLayout.h"
#include "LayoutWarnings.h"
#include "LicenseComment.h"
#include "LoadFailure.h"
#include "MacroDefinition.h"
#include "Merger.h"
#include "Minify.h"
#include "OutputName.h"
#include "OutputWriter.h"
#include "Path.h"
#include "ProjectFileReader.h"
#include "ReadAhead.h"
#include "SingleHeader.h"
#include "StandardOutput.h"
#include "StringTools.h"

Framework::Framework(int argc, char** argv) {
    try {
        options = Commandline::Parse(argc, argv);
    } catch (const std::runtime_error& error) {
        // The library leaves numbers it cannot convert (an integer beyond 64 bits) to its caller.
        DriverErrors::Exit(status, DriverErrors::FatalLine(error.what()));
    }
    DetermineCLISwitches();
    Pipeline();
}

void Framework::DetermineCLISwitches() {
    // Progress is written only when asked for and when standard output carries no merged text.
    status = ConsoleStatus(options.verbose && !options.toStdout);
    if (options.justHeader && options.justSource) {
        DriverErrors::Exit(status, DriverErrors::JustHeaderWithJustSource());
    }
    if (options.jobs && *options.jobs < 1) {
        DriverErrors::Exit(status, DriverErrors::FatalLine(DriverErrors::JobsBelowOne()));
    }
    makeHeaderFile = !options.justSource;
    // The one header carries the sources; the library has refused it with either --just option.
    makeSourceFile = !options.justHeader && !options.singleHeader;
    if (options.implementationMacro &&
        !MacroDefinition::IsMacroName(*options.implementationMacro)) {
        DriverErrors::Exit(status,
                           DriverErrors::InvalidImplementationMacro(*options.implementationMacro));
    }
    if (options.implementationMacro && !options.singleHeader) {
        status.Warning("[Module: Main] [Warning]: --implementation-macro has no effect without "
                       "--single-header.");
    }
}

void Framework::Pipeline() {
    if (options.version) {
        PrintVersionAndExit();
    }
    if (!OutputName::CanNameOutputs(options.out)) {
        DriverErrors::Exit(
            status, DriverErrors::InvalidOutputName(StringTools::ShowLineBreaks(options.out)));
    }

    status.Info("[Module: Main] Registering file extensions...");
    RegisterHeaderFileExtensions();
    RegisterSourceFileExtensions();
    status.Info("[Module: Main] Finished registering file extensions...");

    // The line count is taken while the loader scans each text as read, and the inline layout
    // hashes those texts before any stage rewrites them: kept, they would be a second copy of
    // the project.
    const bool countsLoc = !options.toStdout && options.loc;
    IncludeScan::CountLines(countsLoc);
    FileDictionary::KeepTextsAsRead(false);
    try {
        // The workers end with the ingestion, also when it fails.
        const ReadAhead readAhead(WorkerThreads());
        status.Info("[Module: Main] Ingesting files...");
        IngestFiles();
        status.Info("[Module: Main] Ingest finished...");
    } catch (const LoadFailure& failure) {
        DriverErrors::Exit(status, DriverErrors::FatalLine(failure.what()) + "\n" +
                                       DriverErrors::LoadNote(failure));
    } catch (const std::runtime_error& error) {
        DriverErrors::Exit(status, DriverErrors::FatalLine(error.what()));
    }

    StripAndCull();

    PrepareLeadingTexts();
    assembly = ChooseAssembly();
    status.Info("[Module: Main] Preparing merge...");
    MergeFiles();
    // The merged texts hold the working texts now.
    ReleaseWorkingTexts();
    status.Info("[Module: Main] Finished merge...");

    if (options.define) {
        status.Info("[Module: Main] Preparing to define additional macros...");
        AddAdditionalMacros();
        status.Info("[Module: Main] Finished defining macros...");
    }

    if (options.minify) {
        Minify();
    }

    if (options.licenseFile) {
        status.Info("[Module: Main] Preparing to add license...");
        AddLicense();
        status.Info("[Module: Main] License added.");
    }

    Deploy();

    if (countsLoc) {
        CountLoc();
    }
}

void Framework::StripAndCull() {
    if (options.inlineIncludes && options.stripComments) {
        // Only the culler tells which files hold a `#pragma once`, and it reads the stripped
        // texts: every text is hashed while it is the one as read.
        InlineLayout::HashTextsAsRead(FileDictionary::GetAllFiles(), WorkerThreads());
    }
    if (options.stripComments) {
        status.Info("[Module: Main] Stripping comments...");
        CommentStripper::ParseFiles(FileDictionary::GetAllFiles(), status, WorkerThreads());
        status.Info("[Module: Main] Finished stripping comments...");
    }

    IncludeCuller::KeepLineOrigins(options.lineDirectives);
    IncludeCuller::ParseFiles(FileDictionary::GetAllFiles(), status);
    if (options.inlineIncludes && !options.stripComments) {
        // The culler has told which files hold a `#pragma once`, the ones the layout hashes.
        InlineLayout::NameOnceMacros(FileDictionary::GetAllFiles(), WorkerThreads());
    }
}

void Framework::ReleaseWorkingTexts(const std::function<bool(const File&)>& unneeded) {
    for (const std::shared_ptr<File>& file : FileDictionary::GetAllFiles()) {
        if (!unneeded || unneeded(*file)) {
            std::string().swap(file->content);
            // Small per file, but many files hold as much as a text.
            file->culled = CulledText();
        }
    }
}

unsigned Framework::WorkerThreads() const {
    // More threads than that would only wait for the one walk or have no output to minify; a
    // word of millions would fail to start them.
    const long long wanted =
        options.jobs ? *options.jobs : static_cast<long long>(std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::max(1LL, std::min(wanted, maxWorkerThreads)));
}

void Framework::PrintVersionAndExit() {
    std::cout << Commandline::version << std::endl;
    std::exit(DriverErrors::successStatus);
}

void Framework::ForEachStringEntry(const std::vector<ListWord>& words,
                                   const std::string& warningStart,
                                   const std::function<void(const std::string&)>& visit) {
    ForEachStringEntry(words, warningStart, status, visit);
}

void Framework::ForEachStringEntry(const std::vector<ListWord>& words,
                                   const std::string& warningStart, Status& report,
                                   const std::function<void(const std::string&)>& visit) {
    for (const ListWord& word : words) {
        if (!word.isString) {
            report.Warning("[Module: Main] [Warning]: " + warningStart + word.text +
                           "'. (not identified as string)");
            continue;
        }
        visit(word.text);
    }
}

void Framework::RegisterHeaderFileExtensions() {
    ForEachStringEntry(
        options.filetypesHeader, "Unable to register header file extension '",
        [this](const std::string& word) {
            const std::string extension = FileExtensions::WithoutLeadingDot(word);
            status.Info("[Module: Main] Registering header file extension: " + extension + ".");
            FileExtensions::RegisterHeaderExtension(extension);
        });
}

void Framework::RegisterSourceFileExtensions() {
    ForEachStringEntry(
        options.filetypesSource, "Unable to register source file extension '",
        [this](const std::string& word) {
            const std::string extension = FileExtensions::WithoutLeadingDot(word);
            status.Info("[Module: Main] Registering source file extension: " + extension + ".");
            FileExtensions::RegisterSourceExtension(extension);
        });
}

void Framework::IngestFiles() {
    // Two paths are equal exactly when their key texts are, so a hash set keeps this linear.
    std::unordered_set<std::string> excluded;
    ForEachStringEntry(
        options.exclude, "Unable to register file to excluded list: '",
        [&excluded](const std::string& text) { excluded.insert(Path(text).ToString('/')); });

    // Every entry is known now: the workers start on them while the walk begins with the first.
    std::vector<std::string> entryKeyTexts;
    for (const ListWord& word : options.in) {
        std::string keyText = Path(word.text).ToString('/');
        if (word.isString && excluded.count(keyText) == 0) {
            entryKeyTexts.push_back(std::move(keyText));
        }
    }
    ReadAhead::Request(entryKeyTexts);
    std::vector<Path> searchDirectories;
    ForEachStringEntry(
        options.includeDir, "Unable to register include directory: '",
        [&searchDirectories](const std::string& text) { searchDirectories.emplace_back(text); });
    const IncludeSearch search(std::move(searchDirectories));

    ForEachStringEntry(
        options.in, "Unable to ingest file '", [this, &excluded, &search](const std::string& text) {
            const Path path(text);
            if (excluded.count(path.ToString('/')) != 0) {
                status.Info("[Module: Main] Ignoring excluded file: '" + text + "'.");
                return;
            }
            status.Info("[Module: Main] Ingesting file: '" + text + "'.");
            FileLoader::LoadFile(path, status, search);
            entries.push_back(FileDictionary::GetFile(path).get());
        });
}

void Framework::MergeFiles() {
    const Path headerPath(options.out + ".h");
    const Path sourcePath(options.out + ".cpp");
    const bool sourcemap = !options.noSourcemap;
    const bool lineDirectives = options.lineDirectives;
    if (options.inlineIncludes) {
        MergeInPlace(headerPath, sourcePath, sourcemap);
        return;
    }
    for (const std::string& warning : LayoutWarnings::For(FileDictionary::GetAllFiles())) {
        status.Warning(warning);
    }
    if (makeHeaderFile) {
        AddMergedOutput(OutputFile::Kind::Header, headerPath,
                        [&](OutputText& text, Status& report) {
                            if (options.singleHeader) {
                                SingleHeader::Merge(text, sourcemap, report, lineDirectives,
                                                    ImplementationMacro(headerPath));
                            } else {
                                Merger::MergeHeaderFile(text, sourcemap, report, lineDirectives);
                            }
                        });
        // Only the single header holds the sources too.
        if (!options.singleHeader) {
            ReleaseWorkingTexts([](const File& file) { return file.type == FILE_TYPE::HEADER; });
        }
    }
    if (makeSourceFile) {
        // The source includes the header by name also when this run does not write it.
        AddMergedOutput(OutputFile::Kind::Source, sourcePath, [&](OutputText& text, Status&) {
            Merger::MergeSourceFile(text, sourcemap, headerPath, lineDirectives);
        });
    }
}

void Framework::MergeInPlace(const Path& headerPath, const Path& sourcePath, const bool sourcemap) {
    if (makeHeaderFile) {
        AddMergedOutput(OutputFile::Kind::Header, headerPath,
                        [&](OutputText& text, Status& report) {
                            InlineLayout::MergeHeaderFile(text, entries, sourcemap, report,
                                                          options.lineDirectives);
                        });
    }
    if (makeSourceFile) {
        AddMergedOutput(
            OutputFile::Kind::Source, sourcePath, [&](OutputText& text, Status& report) {
                const std::vector<const File*> skipped = InlineLayout::MergeSourceFile(
                    text, entries, sourcemap, report, options.lineDirectives);
                for (const File* entry : skipped) {
                    report.Info("[Module: Main] Skipping entry '" + entry->path.ToString('/') +
                                "': an include merged it already.");
                }
            });
    }
}

void Framework::AddMergedOutput(const OutputFile::Kind kind, const Path& path,
                                const MergeFunction& merge) {
    const char* const what = kind == OutputFile::Kind::Header ? "header" : "source";
    status.Info(std::string("[Module: Main] Merging ") + what + " file...");
    // A source that does not include the header needs the macros itself.
    const bool withMacros =
        options.define && (kind == OutputFile::Kind::Header || options.inlineIncludes);
    const auto assemble = [&](OutputText& text, Status& report) {
        if (withMacros) {
            text.Append(macroLines);
        }
        merge(text, report);
    };
    OutputFile output{path, "", "", kind};
    if (assembly == Assembly::Measured) {
        OutputText measured = OutputText::Measured();
        assemble(measured, status);
    } else if (assembly == Assembly::Kept && options.minify) {
        AssembleMinified(assemble, [&output](const std::string_view part) { output.text += part; });
    } else if (assembly == Assembly::Kept) {
        // Measured first, so that the kept text is made once, at its size.
        RecordingStatus unheard;
        OutputText measured = OutputText::Measured();
        assemble(measured, unheard);
        OutputText kept = OutputText::Kept(measured.Size());
        assemble(kept, status);
        output.text = kept.Take();
    } else if (options.minify) {
        OutputWriter::Begin(path.ToString('/'));
        // The licence block stands above the minified text as it was read.
        if (licenseBlock) {
            OutputWriter::Write(*licenseBlock);
        }
        AssembleMinified(assemble, [](const std::string_view part) { OutputWriter::Write(part); });
        stagedResults.push_back(OutputWriter::Finish());
    } else {
        OutputWriter::Begin(path.ToString('/'));
        OutputText streamed =
            OutputText::Streamed([](const std::string_view part) { OutputWriter::Write(part); });
        if (licenseBlock) {
            streamed.Append(*licenseBlock);
        }
        assemble(streamed, status);
        streamed.Finish();
        stagedResults.push_back(OutputWriter::Finish());
    }
    outputs.push_back(std::move(output));
    status.Info(std::string("[Module: Main] Finished merging ") + what + " file.");
}

void Framework::AssembleMinified(const MergeFunction& assemble, const OutputText::Drain& drain) {
    ChunkedMinifier minifier(drain, WorkerThreads());
    // Parts well below a chunk, so that cutting one off moves little of the text after it.
    OutputText text = OutputText::Streamed(
        [&minifier](const std::string_view part) { minifier.Append(part); }, minifiedPartSize);
    assemble(text, status);
    text.Finish();
    minifier.Finish();
}

Framework::Assembly Framework::ChooseAssembly() {
    // Nothing reads the text of a dry run, minified or not.
    if (options.dryrun) {
        return Assembly::Measured;
    }
    if (options.toStdout) {
        return Assembly::Kept;
    }
    // A run that is to end before it writes (an output that would replace an input, a depfile
    // it cannot write) assembles as before and ends where it always did, after every stage's
    // messages.
    std::vector<Path> written = OutputPaths();
    if (options.depfile) {
        const Path depfilePath(*options.depfile);
        if (!DepfileNames(depfilePath).fault.empty()) {
            return Assembly::Kept;
        }
        written.push_back(depfilePath);
    }
    return OverwrittenInput(written) ? Assembly::Kept : Assembly::Streamed;
}

std::vector<Path> Framework::OutputPaths() const {
    std::vector<Path> paths;
    if (makeHeaderFile) {
        paths.emplace_back(options.out + ".h");
    }
    if (makeSourceFile) {
        paths.emplace_back(options.out + ".cpp");
    }
    return paths;
}

std::string Framework::ImplementationMacro(const Path& headerPath) const {
    if (options.implementationMacro) {
        return *options.implementationMacro;
    }
    return SingleHeader::DefaultImplementationMacro(headerPath);
}

void Framework::PrepareLeadingTexts() {
    // Both go in front of the merged texts as these are assembled; their stages report later.
    if (options.define) {
        RecordingStatus unheard;
        macroLines = MacroLines(unheard);
    }
    if (options.licenseFile) {
        std::string text;
        std::optional<FileIdentity> identity;
        // Not a regular file (a directory, a FIFO, a device) is as unusable as a missing one.
        if (ProjectFileReader::ReadText(*options.licenseFile, text, identity)) {
            licenseBlock = LicenseComment::Block(text);
            licenseWasRead = true;
        }
    }
}

std::string Framework::MacroLines(Status& report) {
    std::string macros;
    ForEachStringEntry(*options.define, "Unable to register macro '", report,
                       [&report, &macros](const std::string& definition) {
                           if (!MacroDefinition::IsMacroDefinition(definition)) {
                               report.Warning("[Module: Main] [Warning]: Skipping define '" +
                                              StringTools::ShowLineBreaks(definition) +
                                              "': not a macro definition");
                               return;
                           }
                           report.Info("[Module: Main] Prepending additional macro: '" +
                                       definition + "'.");
                           macros += "#define " + definition + "\n";
                       });
    macros += "\n";
    return macros;
}

void Framework::AddAdditionalMacros() {
    // The lines stand in front of the texts already; telling of them is what is left.
    static_cast<void>(MacroLines(status));
}

void Framework::Minify() {
    // Each output was minified in chunks as it was assembled (a dry run's not at all); what is
    // left is telling of it, as minifying each text whole does.
    for (const OutputFile& output : outputs) {
        status.Info(output.kind == OutputFile::Kind::Header ? "[Module: Main] Minifying header..."
                                                            : "[Module: Main] Minifying source...");
        // An empty text minifies to nothing, after the progress lines of every stage.
        static_cast<void>(::Minify::ParseString(std::string(), status));
    }
}

void Framework::AddLicense() {
    if (!licenseBlock) {
        status.Warning("[Module: Main] [Warning]: Unable to open ifilestream of license file: '" +
                       *options.licenseFile + "'. Skipping license...");
        return;
    }
    // A streamed text began with the block; a kept one is written after it.
    if (assembly == Assembly::Kept) {
        for (OutputFile& output : outputs) {
            output.lead = *licenseBlock;
        }
    }
}

void Framework::Deploy() {
    std::vector<const OutputFile*> written;
    if (!options.dryrun) {
        for (const OutputFile& output : outputs) {
            written.push_back(&output);
        }
    }
    std::optional<OutputFile> depfile;
    if (options.depfile) {
        depfile = DepfileOutput(*options.depfile);
        // Staged last, so renamed last: a depfile never names outputs that were not replaced.
        written.push_back(&*depfile);
    }
    std::vector<Path> writtenPaths;
    writtenPaths.reserve(written.size());
    for (const OutputFile* output : written) {
        writtenPaths.push_back(output->path);
    }
    RefuseToOverwriteInputs(writtenPaths);

    if (options.dryrun) {
        status.Info("[Module: Main] Skipping deployment due to dryrun...");
    } else if (options.toStdout) {
        PrintOutputs();
    }
    if (written.empty()) {
        return;
    }
    for (std::size_t index = 0; index < written.size(); ++index) {
        DeployFile(*written[index], index < stagedResults.size() ? &stagedResults[index] : nullptr);
    }
    // A run whose standard output was lost ends before any output is replaced.
    StandardOutput::EndIfFailed();
    EndIfWriteFailed(OutputWriter::Commit());
}

Framework::DepfileNameList Framework::DepfileNames(const Path& path) const {
    DepfileNameList names;
    for (const Path& output : OutputPaths()) {
        if (output == path) {
            names.fault = DriverErrors::DepfileNamesAnOutput(output.ToString('/'));
            return names;
        }
        names.targets.push_back(Depfile::TargetName(output.ToString('/')));
    }
    for (const std::shared_ptr<File>& file : FileDictionary::GetAllFiles()) {
        names.prerequisites.push_back(file->path.ToString('/'));
    }
    // The licence is opened by the name given, so it is named so.
    if (licenseWasRead) {
        names.prerequisites.push_back(*options.licenseFile);
    }
    for (const std::vector<std::string>* list : {&names.targets, &names.prerequisites}) {
        for (const std::string& fileName : *list) {
            if (!Depfile::CanName(fileName)) {
                names.fault = DriverErrors::UnnameableInDepfile(fileName);
                return names;
            }
        }
    }
    return names;
}

OutputFile Framework::DepfileOutput(const std::string& name) {
    const Path path(name);
    const DepfileNameList names = DepfileNames(path);
    if (!names.fault.empty()) {
        EndBeforeWriting(names.fault);
    }
    return {path, "", Depfile::Text(names.targets, names.prerequisites), OutputFile::Kind::Depfile};
}

void Framework::PrintOutputs() const {
    for (std::size_t index = 0; index < outputs.size(); ++index) {
        if (index != 0) {
            std::cout << std::endl << "/* FILE_DELIMINATOR */" << std::endl;
        }
        std::cout << outputs[index].lead << outputs[index].text;
    }
    std::cout.flush();
}

void Framework::RefuseToOverwriteInputs(const std::vector<Path>& written) {
    if (const std::optional<std::string> input = OverwrittenInput(written)) {
        EndBeforeWriting(DriverErrors::RefusingToOverwrite(*input));
    }
}

void Framework::EndBeforeWriting(const std::string& fatalLine) {
    // The outputs streamed were checked before they were begun, but the files may have changed
    // since: what was staged goes too.
    OutputWriter::Discard();
    DriverErrors::Exit(status, fatalLine);
}

std::optional<std::string> Framework::OverwrittenInput(const std::vector<Path>& written) {
    // Looked for once: a run checks its outputs before it streams them and again before it
    // writes, and the entries can be many.
    if (!namedInputs) {
        namedInputs = NamedInputsNotLoaded();
    }
    const std::vector<NamedInput>& named = *namedInputs;
    for (const Path& path : written) {
        // Another name for an input (a symlink, a hard link) would overwrite it too. The loaded
        // files' identities were taken as they were read, so only the output is asked about
        // here; an output that does not exist yet can only match an input by name.
        const std::string key = path.ToString('/');
        const std::optional<FileIdentity> identity = OutputWriter::IdentityOf(key);
        if (const std::shared_ptr<File> input =
                identity ? FileDictionary::GetFileByIdentity(*identity) : nullptr) {
            return input->path.ToString('/');
        }
        if (FileDictionary::IsFileAlreadyLoaded(path)) {
            return key;
        }
        for (const NamedInput& input : named) {
            if (input.key == key || identity == input.identity) {
                return input.key;
            }
        }
    }
    return std::nullopt;
}

std::vector<Framework::NamedInput> Framework::NamedInputsNotLoaded() const {
    std::vector<NamedInput> named;
    const auto addIfItExists = [&named](const std::string& openedAs, const std::string& key) {
        if (const std::optional<FileIdentity> identity = OutputWriter::IdentityOf(openedAs)) {
            named.push_back({key, *identity});
        }
    };
    for (const ListWord& word : options.in) {
        const Path path(word.text);
        if (word.isString && !FileDictionary::IsFileAlreadyLoaded(path)) {
            addIfItExists(path.ToString('/'), path.ToString('/'));
        }
    }
    // The licence is opened by its name as given, and named by its key text.
    if (options.licenseFile) {
        addIfItExists(*options.licenseFile, Path(*options.licenseFile).ToString('/'));
    }
    return named;
}

void Framework::DeployFile(const OutputFile& output, const OutputWriter::Result* staged) {
    const std::string name = output.path.ToString('/');
    status.Info("[Module: Main] Writing file '" + name + "'...");
    if (staged != nullptr) {
        EndIfWriteFailed(*staged);
    } else {
        OutputWriter::Begin(name);
        OutputWriter::Write(output.lead);
        OutputWriter::Write(output.text);
        EndIfWriteFailed(OutputWriter::Finish());
    }
    status.Info("[Module: Main] Finished writing file.");
}

void Framework::EndIfWriteFailed(const OutputWriter::Result& result) {
    if (!result.failed) {
        return;
    }
    OutputWriter::Discard();
    if (*result.failed == OutputWriter::Step::Create) {
        DriverErrors::Exit(status, DriverErrors::UnableToOpenOutput(result.name));
    }
    DriverErrors::Exit(status,
                       DriverErrors::UnableToWriteOutput(result.name, std::strerror(result.error)));
}

void Framework::CountLoc() {
    std::size_t totalLines = 0;
    std::size_t headerLines = 0;
    std::size_t sourceLines = 0;
    std::size_t blankLines = 0;
    for (const auto& file : FileDictionary::GetAllFiles()) {
        const std::size_t lines = file->ExtraOrEmpty().linesAsRead.Lines();
        totalLines += lines;
        if (file->type == FILE_TYPE::HEADER) {
            headerLines += lines;
        } else if (file->type == FILE_TYPE::SOURCE) {
            sourceLines += lines;
        }
        blankLines += file->ExtraOrEmpty().linesAsRead.BlankLines();
    }
    std::cout << LocReport(totalLines, headerLines, sourceLines, blankLines) << std::flush;
}

std::string Framework::LocReport(std::size_t totalLines, std::size_t headerLines,
                                 std::size_t sourceLines, std::size_t blankLines) {
    long long sourceShare = 0;
    long long blankShare = 0;
    // With no lines at all both quotients would be 0/0; the shares then read 0.
    if (totalLines != 0) {
        // The two shares round differently on purpose: both forms are part of the report.
        const float sourceQuotient =
            static_cast<float>(sourceLines) / static_cast<float>(totalLines);
        sourceShare = static_cast<long long>(static_cast<double>(sourceQuotient) * 100.0);
        const float blankQuotient = static_cast<float>(blankLines) / static_cast<float>(totalLines);
        blankShare = static_cast<long long>(blankQuotient * 100.0f);
    }
    std::stringstream report;
    report << "Lines of code: " << totalLines << ".\n"
           << "   Of that: " << headerLines << " in header files.\n"
           << "   Of that: " << sourceLines << " in source files. That's " << sourceShare << "%.\n"
           << "   Of that: " << blankLines << " are blank or comment-only. That's " << blankShare
           << "%.\n";
    return report.str();
}
