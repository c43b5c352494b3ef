/*
 * Plans synthetic source trees and writes them to disk. The wide layout first draws paths, size
 * weights and the include graph from one generator, then renders file after file through
 * SyntheticCode with a generator of its own; the chain needs no such plan and renders its links
 * directly. In the wide layout a file's index ties the parallel vectors together, with headers
 * numbered before sources. Both layouts write through GenWriter, whose tally becomes the result.
 * The sequence of random draws is part of the output, so adding, dropping or moving a draw changes
 * what later draws from the same generator yield.
 */
#include "ProjectGenerator.h"

#include "Random.h"
#include "SyntheticCode.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
// These two sizes and genFolders belong together: 100 / 25 gives folder indexes 0 to 3, so a
// larger module or a smaller folder needs more folder names.
constexpr std::size_t genHeadersPerModule = 100;
constexpr std::size_t genHeadersPerFolder = 25;
constexpr std::size_t genChainLinksPerFolder = 1000;

const std::vector<std::string> genFolders = {"core", "detail", "util", "api"};
const std::vector<std::string> genSystemHeaders = {
    "vector", "cstdint", "map", "memory", "algorithm", "utility", "array",
};

// The format must use %zu for its numbers; a format with one number ignores b. Results longer than
// 63 characters would be cut.
std::string genFormat(const char* format, std::size_t a, std::size_t b = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// The last part is the file name, and a path without a slash gives that one part, so the result is
// not empty.
std::vector<std::string> genSplit(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    return parts;
}

/// The quoted include text that reaches `to` from the file `from`.
std::string genRelativeInclude(const std::string& from, const std::string& to) {
    // Shared leading folders are skipped, each remaining folder of `from` costs one "../", and the
    // rest of `to` follows. From include/m000/core/h00001.h to include/m000/util/h00060.h two
    // folders are shared, which gives "../util/h00060.h". The + 1 in the loop keeps the file names
    // out of the comparison.
    const std::vector<std::string> fromParts = genSplit(from);
    const std::vector<std::string> toParts = genSplit(to);
    std::size_t common = 0;
    while (common + 1 < fromParts.size() && common + 1 < toParts.size() &&
           fromParts[common] == toParts[common])
        ++common;
    std::string include;
    for (std::size_t i = common; i + 1 < fromParts.size(); ++i)
        include += "../";
    for (std::size_t i = common; i < toParts.size(); ++i)
        include += (i == common ? "" : "/") + toParts[i];
    return include;
}

std::vector<std::string> genSystemIncludes(Random& random) {
    // The generated code itself needs these two.
    std::vector<std::string> includes = {"cstddef", "string"};
    // Repeated picks are dropped, so a file ends up with two to five system includes.
    const std::size_t count = random.Between(0, 3);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& include = random.Pick(genSystemHeaders);
        if (std::find(includes.begin(), includes.end(), include) == includes.end())
            includes.push_back(include);
    }
    return includes;
}

void genAddUnique(std::vector<std::size_t>& targets, std::size_t target) {
    if (std::find(targets.begin(), targets.end(), target) == targets.end())
        targets.push_back(target);
}

/// For each file, the files it includes, by index; headers come first and number `headerCount`.
/// Headers include earlier headers only, so the graph has no cycle; most includes stay in the
/// file's module, a few reach the first headers that everything uses.
std::vector<std::vector<std::size_t>>
genPickIncludes(Random& layout, const std::vector<std::size_t>& moduleOf, std::size_t headerCount) {
    const std::size_t fileCount = moduleOf.size();
    std::vector<std::vector<std::size_t>> targets(fileCount);
    for (std::size_t id = 0; id < fileCount; ++id) {
        const std::size_t moduleStart = moduleOf[id] * genHeadersPerModule;
        // Header 0 has no earlier header to include, and id - 1 would wrap around, so it is left
        // without includes.
        if (id < headerCount && id > 0) {
            const std::size_t count = layout.Between(1, 4);
            for (std::size_t i = 0; i < count; ++i) {
                // A module's first header has no earlier one in its module, and the id test keeps
                // the range valid. For the others the odds are 60% own module, 24% any earlier
                // header and 16% one of the first eight.
                if (id > moduleStart && layout.Percent(60))
                    genAddUnique(targets[id], layout.Between(moduleStart, id - 1));
                else if (layout.Percent(60))
                    genAddUnique(targets[id], layout.Between(0, id - 1));
                else
                    genAddUnique(targets[id], layout.Between(0, std::min<std::size_t>(id, 8) - 1));
            }
        } else if (id >= headerCount) {
            // The last module may be partly filled: with 250 headers, module 2 starts at 200 and
            // ends at 249, not 299.
            const std::size_t moduleEnd =
                std::min(headerCount, moduleStart + genHeadersPerModule) - 1;
            const std::size_t count = layout.Between(2, 7);
            for (std::size_t i = 0; i < count; ++i)
                genAddUnique(targets[id], i < 2 ? layout.Between(moduleStart, moduleEnd)
                                                : layout.Between(0, headerCount - 1));
        }
    }
    // Every header is reachable from the entry files, so Unifold reads what the floor reads.
    std::vector<bool> reached(headerCount, false);
    // Being included by any file is enough here. An includer that is a header has a higher index,
    // so following includers upwards ends at a source or at a header that the next loop attaches
    // to one.
    for (const std::vector<std::size_t>& fileTargets : targets)
        for (const std::size_t target : fileTargets)
            reached[target] = true;
    std::size_t nextSource = headerCount;
    for (std::size_t h = 0; h < headerCount; ++h) {
        if (reached[h])
            continue;
        genAddUnique(targets[nextSource], h);
        // Leftover headers are dealt out to the sources in turn, wrapping to the first one. This
        // needs at least one source, which WriteWide ensures.
        nextSource = nextSource + 1 < fileCount ? nextSource + 1 : headerCount;
    }
    return targets;
}

/// Writes files below one root, creating folders as needed, and keeps the tally.
class GenWriter {
public:
    explicit GenWriter(const fs::path& folder) : root(folder) {
        if (fs::exists(root) && !fs::is_empty(root))
            throw std::runtime_error("output folder is not empty: " + root.string());
        fs::create_directories(root);
    }

    void Write(const std::string& relative, const std::string& content, bool isEntry) {
        const fs::path path = root / relative;
        // Consecutive files often share a folder, so remembering the last one saves a
        // create_directories call for each of them.
        if (path.parent_path() != lastFolder) {
            fs::create_directories(path.parent_path());
            lastFolder = path.parent_path();
        }
        // Binary mode keeps line ends as generated, so project.bytes matches what lands on disk.
        std::ofstream out(path, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out.flush())
            throw std::runtime_error("cannot write " + path.string());
        project.files.push_back(relative);
        if (isEntry)
            project.entries.push_back(relative);
        project.bytes += content.size();
    }

    GeneratedProject project;

private:
    fs::path root;
    fs::path lastFolder;
};
} // namespace

GeneratedProject ProjectGenerator::WriteWide(const fs::path& root, std::size_t targetBytes,
                                             std::size_t fileCount, std::uint64_t seed) {
    Random layout(seed);
    // Both kinds get at least one file: 100 files split into 55 headers and 45 sources, while a
    // count of 1 still yields one of each, two files in all.
    const std::size_t headerCount = std::max<std::size_t>(1, fileCount * 55 / 100);
    const std::size_t sourceCount =
        std::max<std::size_t>(1, fileCount - std::min(fileCount, headerCount));
    const std::size_t moduleCount = (headerCount + genHeadersPerModule - 1) / genHeadersPerModule;

    std::vector<std::string> paths;
    std::vector<std::size_t> moduleOf;
    for (std::size_t h = 0; h < headerCount; ++h) {
        // Header 130 falls in module 1, and its position 30 there selects folder 1, giving
        // include/m001/detail/h00130 plus the extension.
        const std::size_t module = h / genHeadersPerModule;
        const std::string& folder = genFolders[(h % genHeadersPerModule) / genHeadersPerFolder];
        // The second draw happens only when the first fails, so the shares are 80% h, 15% hpp and
        // 5% hxx.
        const char* extension = layout.Percent(80) ? "h" : layout.Percent(75) ? "hpp" : "hxx";
        paths.push_back(genFormat("include/m%03zu/", module) + folder + genFormat("/h%05zu.", h) +
                        extension);
        moduleOf.push_back(module);
    }
    for (std::size_t s = 0; s < sourceCount; ++s) {
        // Spreads the sources evenly in order: 10 sources over 3 modules put 0 to 3 in module 0, 4
        // to 6 in module 1 and 7 to 9 in module 2.
        const std::size_t module = s * moduleCount / sourceCount;
        const char* extension = layout.Percent(95) ? "cpp" : "cxx";
        paths.push_back(genFormat("src/m%03zu/s%05zu.", module, headerCount + s) + extension);
        moduleOf.push_back(module);
    }

    // Sizes vary between files; scaled so that they add up to the target.
    std::vector<std::size_t> weights;
    std::size_t weightSum = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        weights.push_back(layout.Between(30, 170));
        weightSum += weights.back();
    }

    const std::vector<std::vector<std::size_t>> targets =
        genPickIncludes(layout, moduleOf, headerCount);

    GenWriter writer(root);
    for (std::size_t id = 0; id < paths.size(); ++id) {
        const bool isHeader = id < headerCount;
        // Using id + 1 keeps file 0 from getting the plain seed, which would repeat the layout's
        // sequence.
        Random random(seed ^ (0xA24BAED4963EE407ull * (id + 1)));
        FileShape shape;
        shape.id = id;
        shape.module = genFormat("m%03zu", moduleOf[id]);
        for (const std::size_t target : targets[id])
            shape.quotedIncludes.push_back(genRelativeInclude(paths[id], paths[target]));
        shape.systemIncludes = genSystemIncludes(random);
        // The last block overshoots the budget by about half a block.
        const std::size_t budget = targetBytes * weights[id] / weightSum;
        // The test also prevents the unsigned subtraction from wrapping for small shares; a budget
        // of 0 still produces one block.
        shape.budget = budget > 300 ? budget - 300 : 0;
        shape.useTabs = random.Percent(20);
        shape.useCrlf = random.Percent(10);
        shape.useIncludeGuard = random.Percent(30);
        // The object keeps references to shape and random, so both must outlive it.
        SyntheticCode code(shape, random);
        writer.Write(paths[id], isHeader ? code.Header() : code.Source(), !isHeader);
    }
    return writer.project;
}

GeneratedProject ProjectGenerator::WriteChain(const fs::path& root, std::size_t depth,
                                              std::uint64_t seed) {
    const auto linkPath = [](std::size_t link) {
        return genFormat("d%03zu/h%06zu.h", link / genChainLinksPerFolder, link);
    };
    GenWriter writer(root);
    for (std::size_t link = 0; link < depth; ++link) {
        Random random(seed ^ (0xA24BAED4963EE407ull * (link + 1)));
        FileShape shape;
        shape.id = link;
        shape.module = "chain";
        shape.systemIncludes = {"cstddef", "string"};
        // The last link gets no quoted include, which ends the chain.
        if (link + 1 < depth)
            shape.quotedIncludes.push_back(genRelativeInclude(linkPath(link), linkPath(link + 1)));
        shape.useTabs = random.Percent(20);
        shape.useCrlf = random.Percent(10);
        // The budget is left at 0, so each link holds a single block and the project's size
        // follows from the depth.
        writer.Write(linkPath(link), SyntheticCode(shape, random).Header(), false);
    }
    FileShape shape;
    shape.id = depth;
    shape.module = "chain";
    // With the source at the root, the first link's path serves as the include text unchanged.
    if (depth > 0)
        shape.quotedIncludes.push_back(linkPath(0));
    shape.systemIncludes = {"cstddef", "string"};
    Random random(seed);
    writer.Write("main.cpp", SyntheticCode(shape, random).Source(), true);
    return writer.project;
}
