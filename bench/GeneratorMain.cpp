// unifold-bench-gen: writes a synthetic project for the benchmark and lists its entry files.
#include "ProjectGenerator.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

namespace {
const char* const genUsage =
    "usage: unifold-bench-gen --out DIR (--size-mb N | --size-bytes N | --chain DEPTH)\n"
    "                         [--files N] [--seed N] [--entries FILE] [--all-files FILE]\n"
    "  --size-mb, --size-bytes  wide project of about this size (1 MB = 1,000,000 bytes)\n"
    "  --files                  number of files of a wide project, at most 200,000 (default:\n"
    "                           100 per MB, at least 10, at most 20,000)\n"
    "  --chain                  include chain of DEPTH headers under one source instead\n"
    "  --seed                   seed of the layout and the contents (default 1)\n"
    "  --entries                write the entry files (all sources) there, one per line,\n"
    "                           relative to DIR (default: standard output)\n"
    "  --all-files              write every generated file there, one per line\n";

// Zero stands for "not given" in the three counts, so an explicit --files 0 ends up with the
// default count just as if the option were absent.
struct GenOptions {
    std::string out;
    std::size_t sizeBytes = 0;
    std::size_t files = 0;
    std::size_t chainDepth = 0;
    std::uint64_t seed = 1;
    std::string entries;
    std::string allFiles;
};

// Ends with status 2, which keeps a bad command line or an unwritable list apart from the status 1
// that main returns when generating throws.
[[noreturn]] void genFail(const std::string& message) {
    std::cerr << "unifold-bench-gen: " << message << "\n" << genUsage;
    std::exit(2);
}

// The text must be used up entirely: "12x" stops at the x and is refused, and an empty argument is
// refused because no digit was read.
std::size_t genNumber(const std::string& option, const char* text) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (end == text || *end != '\0')
        genFail("not a whole number after " + option + ": '" + text + "'");
    return static_cast<std::size_t>(value);
}

GenOptions genParse(int argc, char** argv) {
    GenOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            std::cout << genUsage;
            std::exit(0);
        }
        // Past --help, each option takes a value, so the next argument is consumed here before the
        // option's name is checked.
        if (i + 1 >= argc)
            genFail("missing value after " + option);
        const char* value = argv[++i];
        if (option == "--out")
            options.out = value;
        else if (option == "--size-mb")
            options.sizeBytes = genNumber(option, value) * 1000000;
        else if (option == "--size-bytes")
            options.sizeBytes = genNumber(option, value);
        else if (option == "--files")
            options.files = genNumber(option, value);
        else if (option == "--chain")
            options.chainDepth = genNumber(option, value);
        else if (option == "--seed")
            options.seed = genNumber(option, value);
        else if (option == "--entries")
            options.entries = value;
        else if (option == "--all-files")
            options.allFiles = value;
        else
            genFail("unknown option " + option);
    }
    if (options.out.empty())
        genFail("--out is required");
    // Comparing the two zero tests rejects both wrong cases at once: neither given (true == true)
    // and both given (false == false). Main relies on this when it picks the layout by chainDepth
    // alone.
    if ((options.sizeBytes == 0) == (options.chainDepth == 0))
        genFail("give either a size or --chain");
    if (options.files > 200000)
        genFail("at most 200,000 files");
    return options;
}

// One file per 10,000 bytes, held between 10 and 20,000. For example 5,000,000 bytes give 500
// files, 50,000 bytes give 5 and are raised to 10, and 1,000,000,000 bytes give 100,000 and are
// cut to 20,000.
std::size_t genDefaultFileCount(std::size_t bytes) {
    const std::size_t perMegabyte = bytes / 10000;
    return perMegabyte < 10 ? 10 : perMegabyte > 20000 ? 20000 : perMegabyte;
}

void genWriteList(const std::string& file, const std::vector<std::string>& lines) {
    std::ofstream listFile;
    if (!file.empty())
        listFile.open(file, std::ios::binary);
    // The reference lets one loop serve both targets. A failed open needs no check of its own: it
    // leaves the stream in a failed state, the writes then do nothing, and the test after the
    // flush reports it.
    std::ostream& out = file.empty() ? std::cout : listFile;
    for (const std::string& line : lines)
        out << line << '\n';
    if (!out.flush())
        genFail("cannot write " + (file.empty() ? std::string("standard output") : file));
}
} // namespace

int main(int argc, char** argv) {
    const GenOptions options = genParse(argc, argv);
    try {
        const GeneratedProject project =
            options.chainDepth > 0
                ? ProjectGenerator::WriteChain(options.out, options.chainDepth, options.seed)
                : ProjectGenerator::WriteWide(
                      options.out, options.sizeBytes,
                      options.files > 0 ? options.files : genDefaultFileCount(options.sizeBytes),
                      options.seed);
        genWriteList(options.entries, project.entries);
        // An empty name would send this list to standard output and mix it with the entries, so it
        // is written on request only.
        if (!options.allFiles.empty())
            genWriteList(options.allFiles, project.files);
        // The summary goes to standard error because standard output may be carrying the entry
        // list.
        std::cerr << "unifold-bench-gen: " << project.files.size() << " files, " << project.bytes
                  << " bytes, " << project.entries.size() << " entry files in " << options.out
                  << "\n";
    } catch (const std::exception& error) {
        std::cerr << "unifold-bench-gen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
