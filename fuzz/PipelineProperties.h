#pragma once

#include "../tests/ScratchDirectory.h"
#include "../tool/CommentStripper.h"
#include "../tool/FileDictionary.h"
#include "../tool/FileExtensions.h"
#include "../tool/FileLoader.h"
#include "../tool/IncludeCuller.h"
#include "../tool/IncludeDirective.h"
#include "../tool/Merger.h"
#include "../tool/Status.h"
#include "MinifyProperties.h"
#include "PropertyCheck.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

/// Runs the engine's stages on a small project written to a fresh temporary directory and checks
/// what they must keep: a load either succeeds or fails with the dictionary's message; every file
/// holds its disk bytes (as stored: lone carriage returns end lines); culling leaves no quoted
/// include; the merged texts hold every working text exactly once; minifying keeps the merged
/// tokens.
///
/// Input: its first byte picks the stages (bit 0 strip comments, bit 1 minify, bit 2 no source
/// map); the rest is split at 0x01 bytes into files, the first being main.cpp and every later one
/// named by its own first byte from a fixed list of names in and below the project directory.
class PipelineProperties {
public:
    static void Check(const std::string& input) {
        const unsigned char stages = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
        const ScratchDirectory scratch("pipeline");
        // The project lives one level down, so that "../" includes stay inside the scratch.
        std::filesystem::create_directories(scratch.Path() / "p");
        const WorkingDirectory inProject(scratch.Path() / "p");
        WriteTree(input.empty() ? "" : input.substr(1));

        FileDictionary::Free();
        FileExtensions::Free();
        for (const char* extension : {"h", "hpp", "h++", "hxx"}) {
            FileExtensions::RegisterHeaderExtension(extension);
        }
        for (const char* extension : {"c", "cpp", "c++", "cxx"}) {
            FileExtensions::RegisterSourceExtension(extension);
        }

        RecordingStatus status;
        try {
            FileLoader::LoadFile(Path("main.cpp"), status);
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            Require(message.compare(0, 47, "[Module: FileDictionary] Failed to load file: '") == 0,
                    "load failed with an unexpected message: " + message);
            return;
        }

        std::vector<std::shared_ptr<File>>& files = FileDictionary::GetAllFiles();
        for (const std::shared_ptr<File>& file : files) {
            CheckStoredText(file->ExtraOrEmpty().originalContent,
                            ReadDisk(file->path.ToString('/')), file->path.ToString('/'));
        }
        if ((stages & 1) != 0) {
            CommentStripper::ParseFiles(files, status);
        }
        // What survives is exactly the includes that name no project file.
        std::vector<std::size_t> notCulled;
        notCulled.reserve(files.size());
        for (const std::shared_ptr<File>& file : files) {
            notCulled.push_back(file->includeDirectives - file->cuts.size());
        }
        IncludeCuller::ParseFiles(files, status);
        for (const std::shared_ptr<File>& file : files) {
            Require(IncludeDirective::FindAll(file->culled.ToString(file->content)).size() ==
                        notCulled[file->loadNumber],
                    "an include of a project file survives culling in " + file->path.ToString('/'));
        }

        const bool sourcemap = (stages & 4) == 0;
        const std::string header = Merger::MergeHeaderFile(sourcemap, status);
        const std::string source = Merger::MergeSourceFile(sourcemap, Path("out.h"));

        std::size_t headerSize = std::string("#pragma once\n").size();
        for (const auto& file : FileDictionary::GetAllHeaderFiles()) {
            // A header ending in a line splice gets one more line break, as a compiler reads it.
            const std::string text = file->culled.ToString(file->content);
            const bool endsInSplice =
                text.size() >= 2 && text[text.size() - 1] == '\n' && text[text.size() - 2] == '\\';
            headerSize += MapCommentSize(sourcemap, *file) + text.size() + (endsInSplice ? 1 : 0);
            Require(header.find(text) != std::string::npos,
                    "the merged header lacks " + file->path.ToString('/'));
        }
        Require(header.size() == headerSize, "the merged header is not every header once");
        std::size_t sourceSize = std::string("#include \"out.h\"\n").size();
        for (const auto& file : FileDictionary::GetAllSourceFiles()) {
            const std::string text = file->culled.ToString(file->content);
            sourceSize += MapCommentSize(sourcemap, *file) + text.size() + 1;
            Require(source.find(text) != std::string::npos,
                    "the merged source lacks " + file->path.ToString('/'));
        }
        Require(source.size() == sourceSize, "the merged source is not every source once");

        if ((stages & 2) != 0) {
            CheckMinifyProperties(header);
            CheckMinifyProperties(source);
        }
    }

private:
    static void WriteTree(const std::string& files) {
        static const char* const names[] = {"a.h",       "b.h",      "sub/c.h",   "sub/d.hpp",
                                            "sub/x/e.h", "f.cpp",    "sub/g.cpp", "../up.h",
                                            "h.txt",     "main.cpp", "sub/i.hxx", "j.c"};
        std::size_t start = 0;
        bool first = true;
        while (start <= files.size()) {
            const std::size_t end = std::min(files.find('\x01', start), files.size());
            std::string name = "main.cpp";
            std::string bytes = files.substr(start, end - start);
            if (!first) {
                name = bytes.empty() ? "a.h"
                                     : names[static_cast<unsigned char>(bytes[0]) %
                                             (sizeof names / sizeof names[0])];
                bytes = bytes.empty() ? "" : bytes.substr(1);
            }
            first = false;
            const std::filesystem::path path(name);
            if (path.has_parent_path()) {
                std::filesystem::create_directories(path.parent_path());
            }
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
            start = end + 1;
        }
    }

    static std::string ReadDisk(const std::string& name) {
        std::ifstream stream(name, std::ios::binary);
        std::stringstream bytes;
        bytes << stream.rdbuf();
        return bytes.str();
    }

    /// The lines of `text` as a compiler reads them: each ended by a line feed, a CR LF pair or a
    /// lone carriage return, and a last line without an end all the same.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::string line;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] != '\n' && text[at] != '\r') {
                line += text[at];
                continue;
            }
            if (text.compare(at, 2, "\r\n") == 0) {
                ++at;
            }
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
        return lines;
    }

    /// A file's stored text holds the lines of its disk bytes after any byte-order mark, in the
    /// same bytes but for line ends: every line ends, in a line feed or a CR LF pair, so that only
    /// a missing last line end adds a byte.
    static void CheckStoredText(const std::string& stored, const std::string& disk,
                                const std::string& key) {
        const std::string mark = "\xEF\xBB\xBF";
        const std::string text = disk.compare(0, mark.size(), mark) == 0 ? disk.substr(3) : disk;
        Require(Lines(stored) == Lines(text), "the lines of " + key + " are not its disk lines");
        const bool lastLineEnded = text.empty() || text.back() == '\n' || text.back() == '\r';
        Require(stored.size() == text.size() + (lastLineEnded ? 0 : 1),
                "the text of " + key + " is not its disk bytes but for line ends");
        Require(stored.empty() || stored.back() == '\n', "the text of " + key + " is not ended");
        for (std::size_t at = 0; at < stored.size(); ++at) {
            Require(stored[at] != '\r' || (at + 1 < stored.size() && stored[at + 1] == '\n'),
                    "the text of " + key + " keeps a lone carriage return");
        }
    }

    static std::size_t MapCommentSize(const bool sourcemap, const File& file) {
        return sourcemap ? std::string("\n/*** " + file.path.ToString('/') + " ***/\n\n").size()
                         : 0;
    }
};
