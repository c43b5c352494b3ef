#pragma once

#include "File.h"
#include "HashSlots.h"
#include "Path.h"
#include "ProjectFileReader.h"
#include "ReadAhead.h"
#include "Status.h"
#include "TextIndex.h"

#include <memory>
#include <string>
#include <vector>

/// Every loaded project file, once, under its key text (`Path::ToString('/')`), in load order. A
/// file met again under another name (a symbolic or hard link) is the file loaded first, and the
/// other name becomes one more key for it.
class FileDictionary {
public:
    /// Registers, classifies and reads a file not loaded yet; throws std::runtime_error when it is
    /// loaded already, its extension is unknown, or it cannot be opened or read. Never null.
    static std::shared_ptr<File> LoadFile(const Path& path, Status& status);

    /// The file for this path, loaded first when needed; a path that names a loaded file under
    /// another name gives that file. A load failure is rethrown as a std::runtime_error that names
    /// the path.
    static std::shared_ptr<File> EzLoad(const Path& path, Status& status);

    static bool IsFileAlreadyLoaded(const Path& path);

    /// The loaded file with this key text, or null.
    static std::shared_ptr<File> GetFile(const Path& path);
    /// The loaded file read from the file with this identity, under whatever name, or null.
    static std::shared_ptr<File> GetFileByIdentity(const FileIdentity& identity);
    static std::shared_ptr<HeaderFile> GetHeaderFile(const Path& path);
    static std::shared_ptr<SourceFile> GetSourceFile(const Path& path);

    /// The dictionary's own lists in load order; stages rewrite the files they point to.
    static std::vector<std::shared_ptr<File>>& GetAllFiles();
    static std::vector<std::shared_ptr<HeaderFile>>& GetAllHeaderFiles();
    static std::vector<std::shared_ptr<SourceFile>>& GetAllSourceFiles();

    /// Empties every list and map; files still held elsewhere live on.
    static void Free();

    /// Whether loading also keeps each text as read in `originalContent` (on at start). Only a
    /// report over the texts as read needs them; without it they are a second copy of the
    /// project, made for nothing.
    static void KeepTextsAsRead(bool keep);

private:
    /// Where a file's bytes come from: the workers' result when they read it ahead, else the file
    /// opened here. Either way its identity is known before anything is registered, from the one
    /// look at the file that its reading takes.
    struct Reading {
        bool ahead = false;
        ReadAhead::Result result;
        ProjectFileReader::OpenFile opened;

        const std::optional<FileIdentity>& Identity() const;
    };
    static Reading StartReading(const std::string& keyText);

    /// `LoadFile` of a path whose key text is known already and not loaded yet.
    static std::shared_ptr<File> Load(const Path& path, const std::string& keyText,
                                      Reading& reading, Status& status);

    /// The loaded file with `identity` that `keyText` names under another name, recorded as that
    /// file's from now on; null when it names no loaded file.
    static std::shared_ptr<File> AdoptOtherName(const std::string& keyText,
                                                const std::optional<FileIdentity>& identity,
                                                Status& status);
    /// Reads the file into `file`. False when it cannot be read.
    static bool Read(Reading& reading, File& file);

    /// The loaded file under this key text, or null.
    static const std::shared_ptr<File>* Find(const std::string& keyText);
    /// The place in `files` of the file with this identity, or `HashSlots::npos`.
    static std::size_t PlaceOf(const FileIdentity& identity);

    /// The key text as messages show it: a NUL byte (possible in an include's quoted text) as the
    /// two characters \0, since a message travels as a C string and would end there.
    static std::string PrintableKeyText(const std::string& keyText);

    static std::string AlreadyLoadedMessage(const std::string& keyText);
    static std::string UnknownExtensionMessage(const std::string& keyText, int occasion);
    static std::string UnableToOpenMessage(const std::string& keyText);
    static std::string FailedToLoadMessage(const std::string& keyText, const std::string& reason);

    static std::vector<std::shared_ptr<File>> files;
    static std::vector<std::shared_ptr<HeaderFile>> headerFiles;
    static std::vector<std::shared_ptr<SourceFile>> sourceFiles;
    /// Every name a file is known under, to its place in `files`.
    static TextIndex lookup_files;
    /// Places in `files` of the files whose identity is known, by that identity.
    static HashSlots lookup_identities;
    static bool keepsTextsAsRead;
};
