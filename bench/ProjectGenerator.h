#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// What a generator run wrote; paths are '/'-separated and relative to the project root.
struct GeneratedProject {
    std::vector<std::string> entries; ///< every source, in generation order: the files for --in
    std::vector<std::string> files;   ///< every file written, headers and sources
    std::size_t bytes = 0;
};

/// Writes synthetic projects for the benchmark. The output depends only on the arguments: the same
/// arguments give the same files, byte for byte. The root must be absent or empty.
class ProjectGenerator {
public:
    /// A wide project of about `targetBytes` over `fileCount` files: headers in subdirectories of
    /// include/, sources in src/, headers including earlier headers (so the include graph is a DAG)
    /// through relative quoted paths, most of them climbing with "../".
    static GeneratedProject WriteWide(const std::filesystem::path& root, std::size_t targetBytes,
                                      std::size_t fileCount, std::uint64_t seed);

    /// One source including the first of `depth` headers, each of which includes the next.
    static GeneratedProject WriteChain(const std::filesystem::path& root, std::size_t depth,
                                       std::uint64_t seed);
};
