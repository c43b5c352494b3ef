#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "ExpectedRun.h"
#include "ProcessRunner.h"

namespace fs = std::filesystem;

// Inputs that fixture folders under cases/ cannot hold: trees and argument lists too large to keep,
// names a checkout cannot be relied on to hold, FIFOs, devices and files too large to read. Each
// case builds its input in a temporary directory and goes through the same ExpectRun as the
// fixture folders: the exit status, standard error byte for byte, and the files the run must leave
// (every other file must stay as it was, and no other file may appear).
namespace {

struct HostileCase {
    const char* name;
    /// Input files by '/'-separated name.
    std::function<Files()> tree;
    /// The argument words after the program name.
    std::function<std::vector<std::string>()> arguments;
    int status;
    std::string standardError;
    /// Files the run writes, with their exact bytes.
    std::function<Files()> written;
    /// Makes what a tree of regular files cannot hold (FIFOs, links to devices) in the run
    /// directory, or a file too large to compare in a directory outside it; the empty function
    /// makes nothing.
    std::function<void(const fs::path& run, const fs::path& outside)> prepare = {};
    /// Why the case cannot run on this machine, or the empty text when it can.
    std::function<std::string()> unsupported = [] { return std::string(); };
};

const std::string fatal = "[Module: Main] Fatal error: '";

/// The merged header of the given headers (key text and text), in this order.
std::string MergedHeader(const std::vector<std::pair<std::string, std::string>>& headers) {
    std::string merged = "#pragma once\n";
    for (const auto& [key, text] : headers) {
        merged += "\n/*** " + key + " ***/\n\n" + text;
    }
    return merged;
}

/// The merged source of the given sources (key text and text), including `header`.
std::string MergedSource(const std::vector<std::pair<std::string, std::string>>& sources,
                         const std::string& header = "out.h") {
    std::string merged = "#include \"" + header + "\"\n";
    for (const auto& [key, text] : sources) {
        merged += "\n/*** " + key + " ***/\n\n" + text + "\n";
    }
    return merged;
}

/// The fatal line of a file that could not be loaded and the note after it, which tells why
/// (`cause`) and who asked for the file (`origin`).
std::string LoadFailure(const std::string& key, const std::string& reason, const std::string& cause,
                        const std::string& origin) {
    return fatal + "[Module: FileDictionary] Failed to load file: '" + key + "': " + reason + key +
           "'\n[Module: Main] Note: " + key + ": " + cause + " (" + origin + ")\n";
}

std::string SkippedLicense(const std::string& name) {
    return "[Module: Main] [Warning]: Unable to open ifilestream of license file: '" + name +
           "'. Skipping license...\n";
}

std::function<void(const fs::path&, const fs::path&)> MakeFifo(const std::string& name) {
    return [name](const fs::path& run, const fs::path&) {
        ASSERT_EQ(mkfifo((run / name).c_str(), 0644), 0) << name;
    };
}

const std::string anEntry = "an --in entry";

std::string IncludedBy(const std::string& key, const int line) {
    return "included by " + key + ":" + std::to_string(line);
}

const std::string noSuchFile = "No such file or directory";
const std::string isADirectory = "Is a directory";
// A FIFO or a device, which has no end to read to.
const std::string noReading = "No such device or address";
const std::string noFileType =
    "unknown file extension (see --filetypes-header and --filetypes-source)";

const std::string unableToOpen = "Fail! Unable to open ifilestream! Path: ";

std::vector<std::string> Words(std::initializer_list<std::string> words) {
    return words;
}

Files Nothing() {
    return {};
}

/// The outputs of a run over the one source m.cpp holding "int m;\n".
Files PlainOutputs() {
    return {{"out.h", MergedHeader({})}, {"out.cpp", MergedSource({{"./m.cpp", "int m;\n"}})}};
}

std::string Repeated(const std::string& piece, const std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

constexpr std::size_t deepChain = 100000;
constexpr std::size_t folders = 100;
constexpr std::size_t filesPerFolder = 100;

std::string ChainHeader(const std::size_t i) {
    return "h" + std::to_string(i) + ".h";
}

std::string ChainText(const std::size_t i) {
    return "int v" + std::to_string(i) + ";\n";
}

std::string WideName(const std::size_t folder, const std::size_t file, const char* kind) {
    return "d" + std::to_string(folder) + "/" + kind + std::to_string(file) + "." +
           (kind[0] == 'h' ? "h" : "cpp");
}

std::string WideText(const std::size_t folder, const std::size_t file, const char* kind) {
    return std::string("int ") + kind + std::to_string(folder) + "_" + std::to_string(file) + ";\n";
}

// One word of the largest size the system passes to a program (MAX_ARG_STRLEN, 32 pages,
// with its NUL byte).
const std::string largestWord = std::string(32 * 4096 - 1, 'w');

const std::string tooLongPath = Repeated("a/", 2100) + "x.cpp";

const std::vector<HostileCase>& Cases() {
    static const std::vector<HostileCase> cases = {
        {"InvalidUtf8BytesInPathsAreKept",
         [] {
             return Files{{"\xFF\xFE/\xC3\x28.h", "int x;\n"},
                          {"\xE9.cpp", "#include \"\xFF\xFE/\xC3\x28.h\"\n"}};
         },
         [] {
             return Words({"--in", "\xE9.cpp"});
         },
         0, "",
         [] {
             return Files{{"out.h", MergedHeader({{"./\xFF\xFE/\xC3\x28.h", "int x;\n"}})},
                          {"out.cpp", MergedSource({{"./\xE9.cpp", ""}})}};
         }},
        {"FileOf64MiBOnOneLineMerges",
         [] {
             return Files{{"big.cpp", "int v[] = {" + Repeated("0,", 32 << 20) + "};"}};
         },
         [] {
             return Words({"--in", "big.cpp"});
         },
         0, "",
         [] {
             return Files{
                 {"out.h", MergedHeader({})},
                 {"out.cpp", MergedSource({{"./big.cpp",
                                            "int v[] = {" + Repeated("0,", 32 << 20) + "};\n"}})}};
         }},
        {"IncludeChainOfAHundredThousandFilesMergesInsideOut",
         [] {
             Files tree{{"m.cpp", "#include \"h0.h\"\n"}};
             for (std::size_t i = 0; i < deepChain; ++i) {
                 tree[ChainHeader(i)] =
                     (i + 1 < deepChain ? "#include \"" + ChainHeader(i + 1) + "\"\n" : "") +
                     ChainText(i);
             }
             return tree;
         },
         [] {
             return Words({"--in", "m.cpp", "--just-header"});
         },
         0, "",
         [] {
             std::vector<std::pair<std::string, std::string>> headers;
             for (std::size_t i = deepChain; i-- > 0;) {
                 headers.emplace_back("./" + ChainHeader(i), ChainText(i));
             }
             return Files{{"out.h", MergedHeader(headers)}};
         }},
        {"IncludeChainOfAHundredThousandFilesExpandsInPlace",
         [] {
             Files tree{{"m.cpp", "#include \"h0.h\"\n"}};
             for (std::size_t i = 0; i < deepChain; ++i) {
                 tree[ChainHeader(i)] =
                     (i + 1 < deepChain ? "#include \"" + ChainHeader(i + 1) + "\"\n" : "") +
                     ChainText(i);
             }
             return tree;
         },
         [] {
             return Words(
                 {"--in", "m.cpp", "--inline-includes", "--just-source", "--no-sourcemap"});
         },
         0, "",
         [] {
             std::string expanded;
             for (std::size_t i = deepChain; i-- > 0;) {
                 expanded += ChainText(i);
             }
             return Files{{"out.cpp", expanded}};
         }},
        {"TwentyThousandFilesMergeInLoadOrder",
         [] {
             Files tree;
             std::string main;
             for (std::size_t folder = 0; folder < folders; ++folder) {
                 for (std::size_t file = 0; file < filesPerFolder; ++file) {
                     main += "#include \"" + WideName(folder, file, "h") + "\"\n";
                     tree[WideName(folder, file, "h")] = WideText(folder, file, "h");
                     tree[WideName(folder, file, "s")] = "#include \"h" + std::to_string(file) +
                                                         ".h\"\n" + WideText(folder, file, "s");
                 }
             }
             tree["m.cpp"] = main;
             return tree;
         },
         [] {
             std::vector<std::string> words{"--in", "m.cpp"};
             for (std::size_t folder = 0; folder < folders; ++folder) {
                 for (std::size_t file = 0; file < filesPerFolder; ++file) {
                     words.push_back(WideName(folder, file, "s"));
                 }
             }
             return words;
         },
         0, "",
         [] {
             std::vector<std::pair<std::string, std::string>> headers;
             std::vector<std::pair<std::string, std::string>> sources{{"./m.cpp", ""}};
             for (std::size_t folder = 0; folder < folders; ++folder) {
                 for (std::size_t file = 0; file < filesPerFolder; ++file) {
                     headers.emplace_back("./" + WideName(folder, file, "h"),
                                          WideText(folder, file, "h"));
                     sources.emplace_back("./" + WideName(folder, file, "s"),
                                          WideText(folder, file, "s"));
                 }
             }
             return Files{{"out.h", MergedHeader(headers)}, {"out.cpp", MergedSource(sources)}};
         }},
        {"IncludeOfAFifoIsFatalWithoutWaiting",
         [] {
             return Files{{"m.cpp", "#include \"pipe.h\"\n"}};
         },
         [] {
             return Words({"--in", "m.cpp"});
         },
         255, LoadFailure("./pipe.h", unableToOpen, noReading, IncludedBy("./m.cpp", 1)), Nothing,
         MakeFifo("pipe.h")},
        {"InEntryThatIsAFifoIsFatalWithoutWaiting", Nothing,
         [] {
             return Words({"--in", "pipe.cpp"});
         },
         255, LoadFailure("./pipe.cpp", unableToOpen, noReading, anEntry), Nothing,
         MakeFifo("pipe.cpp")},
        {"IncludeOfADeviceIsFatalWithoutReading",
         [] {
             return Files{{"m.cpp", "#include \"zero.h\"\n"}};
         },
         [] {
             return Words({"--in", "m.cpp"});
         },
         255, LoadFailure("./zero.h", unableToOpen, noReading, IncludedBy("./m.cpp", 1)), Nothing,
         [](const fs::path& run, const fs::path&) {
             fs::create_symlink("/dev/zero", run / "zero.h");
         }},
        {"LicenseFromADeviceIsSkippedWithAWarning",
         [] {
             return Files{{"m.cpp", "int m;\n"}};
         },
         [] {
             return Words({"--in", "m.cpp", "-L", "/dev/zero"});
         },
         0, SkippedLicense("/dev/zero"), PlainOutputs},
        {"LicenseFromAFifoIsSkippedWithAWarning",
         [] {
             return Files{{"m.cpp", "int m;\n"}};
         },
         [] {
             return Words({"--in", "m.cpp", "-L", "LICENSE"});
         },
         0, SkippedLicense("LICENSE"), PlainOutputs, MakeFifo("LICENSE")},
        {"IncludeTooLargeToHoldEndsOutOfMemoryAndKeepsTheOutputs",
         [] {
             return Files{{"m.cpp", "#include \"huge.h\"\n"},
                          {"out.h", "old header\n"},
                          {"out.cpp", "old source\n"}};
         },
         [] {
             return Words({"--in", "m.cpp"});
         },
         255, fatal + "Out of memory'\n", Nothing,
         [](const fs::path& run, const fs::path& outside) {
             // Sparse: it takes no room on disk, but no allocation can hold it.
             std::ofstream(outside / "huge.h").close();
             fs::resize_file(outside / "huge.h", std::uintmax_t{512} << 30);
             fs::create_symlink(outside / "huge.h", run / "huge.h");
         },
         [] {
             return ReadFileBytes("/proc/sys/vm/overcommit_memory") == "1\n"
                        ? "every allocation succeeds on this machine (vm.overcommit_memory = 1)"
                        : "";
         }},
        {"AHundredThousandArgumentWordsAreRead",
         [] {
             return Files{{"m.cpp", "int m;\n"}};
         },
         [] {
             std::vector<std::string> words{"--in", "m.cpp", "--just-header", "--define"};
             for (std::size_t i = 0; i < 100000; ++i) {
                 words.push_back("w" + std::to_string(i));
             }
             return words;
         },
         0, "",
         [] {
             std::string defines;
             for (std::size_t i = 0; i < 100000; ++i) {
                 defines += "#define w" + std::to_string(i) + "\n";
             }
             return Files{{"out.h", defines + "\n" + MergedHeader({})}};
         }},
        {"LargestArgumentWordTheSystemPassesIsRead",
         [] {
             return Files{{"m.cpp", "int m;\n"}};
         },
         [] {
             return Words({"--in", "m.cpp", "--just-header", "-D", largestWord});
         },
         0, "",
         [] {
             return Files{{"out.h", "#define " + largestWord + "\n\n" + MergedHeader({})}};
         }},
        {"InputPathLongerThanTheSystemLimitIsFatal", [] { return Files{}; },
         [] {
             return Words({"--in", tooLongPath});
         },
         255, LoadFailure("./" + tooLongPath, unableToOpen, "File name too long", anEntry),
         Nothing},
    };
    return cases;
}

// Under AddressSanitizer a failed allocation ends a child on the spot unless the child may see
// it fail; what the tool then reports is what the cases check. Without the sanitizer the
// variable means nothing.
void AllowReportedAllocationFailures() {
    const char* const current = std::getenv("ASAN_OPTIONS");
    std::string options = current == nullptr ? "" : current;
    if (options.find("allocator_may_return_null") == std::string::npos) {
        options += std::string(options.empty() ? "" : ":") + "allocator_may_return_null=1";
        setenv("ASAN_OPTIONS", options.c_str(), 1);
    }
}

class HostileInput : public testing::TestWithParam<std::size_t> {};

TEST_P(HostileInput, EndsAsExpectedWithoutLosingAnything) {
    const HostileCase& hostile = Cases()[GetParam()];
    const std::string unsupported = hostile.unsupported();
    if (!unsupported.empty()) {
        GTEST_SKIP() << unsupported;
    }
    const ScratchDirectory run(hostile.name);
    const Files tree = hostile.tree();
    WriteTree(run.Path(), tree);
    const ScratchDirectory outside(std::string(hostile.name) + "-outside");
    if (hostile.prepare) {
        hostile.prepare(run.Path(), outside.Path());
    }

    AllowReportedAllocationFailures();
    ExpectRun(run.Path(), tree,
              {hostile.arguments(), hostile.status, "", hostile.standardError, hostile.written()});
}

std::string NameOf(const testing::TestParamInfo<std::size_t>& info) {
    return Cases()[info.param].name;
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileInput, testing::Range<std::size_t>(0, Cases().size()),
                         NameOf);

} // namespace
