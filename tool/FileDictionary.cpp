/*
 * Registers loaded files and finds them again by key text or by on-disk identity. Both indexes
 * hold positions in `files`, so this code only appends to that list until Free empties lists and
 * indexes together. EzLoad tries the key text, then starts a reading to learn the identity and
 * tries that, and passes the same reading on to Load only when both miss. Load classifies,
 * registers and reads in that order, so an unknown extension registers nothing, while a failed
 * read leaves an entry behind.
 */
#include "FileDictionary.h"

#include "FileExtensions.h"
#include "LoadFailure.h"

#include <cerrno>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

std::vector<std::shared_ptr<File>> FileDictionary::files;
std::vector<std::shared_ptr<HeaderFile>> FileDictionary::headerFiles;
std::vector<std::shared_ptr<SourceFile>> FileDictionary::sourceFiles;
TextIndex FileDictionary::lookup_files;
HashSlots FileDictionary::lookup_identities;
bool FileDictionary::keepsTextsAsRead = true;

std::shared_ptr<File> FileDictionary::LoadFile(const Path& path, Status& status) {
    const std::string keyText = path.ToString('/');
    if (Find(keyText) != nullptr) {
        throw std::runtime_error(AlreadyLoadedMessage(keyText));
    }
    Reading reading = StartReading(keyText);
    return Load(path, keyText, reading, status);
}

std::shared_ptr<File> FileDictionary::Load(const Path& path, const std::string& keyText,
                                           Reading& reading, Status& status) {
    if (status.TakesInfo()) {
        status.Info("[Module: FileDictionary] Reading file: " + keyText);
    }
    const FILE_TYPE type = FileExtensions::GetFiletypeByExtension(path.GetExtension());
    if (type == UNKNOWN) {
        throw LoadFailure(UnknownExtensionMessage(keyText, 1), PrintableKeyText(keyText), 0);
    }

    std::shared_ptr<File> file;
    if (type == HEADER) {
        const auto header = std::make_shared<HeaderFile>();
        headerFiles.push_back(header);
        file = header;
    } else if (type == SOURCE) {
        const auto source = std::make_shared<SourceFile>();
        sourceFiles.push_back(source);
        file = source;
    } else {
        throw LoadFailure(UnknownExtensionMessage(keyText, 2), PrintableKeyText(keyText), 0);
    }
    // Taken before the append, so it equals the file's position: with three files loaded, the
    // fourth gets 3, and `files.size() - 1` gives the same 3 once it is in the list.
    file->loadNumber = static_cast<std::uint32_t>(files.size());
    files.push_back(file);
    lookup_files.Insert(keyText, files.size() - 1);

    file->type = type;
    file->path = path;

    // A failed read leaves the file registered with empty texts, so that a later EzLoad of the
    // same path does not try again.
    errno = 0;
    // errno was cleared just before, so a value left by some earlier call is not reported as this
    // read's error.
    if (!Read(reading, *file)) {
        // A replacement reader need not tell why it failed.
        const int systemError = errno != 0 ? errno : EIO;
        throw LoadFailure(UnableToOpenMessage(keyText), PrintableKeyText(keyText), systemError);
    }
    // Reached only after a successful read: a file that failed is found by its key text but not by
    // identity, so another name for it is tried afresh.
    if (file->identity) {
        lookup_identities.Insert(FileIdentity::Hash()(*file->identity), files.size() - 1);
    }
    if (keepsTextsAsRead) {
        file->Extra().originalContent = file->content;
    }
    return file;
}

std::shared_ptr<File> FileDictionary::EzLoad(const Path& path, Status& status) {
    const std::string keyText = path.ToString('/');
    if (const std::shared_ptr<File>* found = Find(keyText)) {
        return *found;
    }
    Reading reading = StartReading(keyText);
    // Asked before Load registers anything; otherwise a link to a loaded file would get a second
    // entry.
    if (std::shared_ptr<File> same = AdoptOtherName(keyText, reading.Identity(), status)) {
        return same;
    }
    try {
        // LoadFailure is caught first and rethrown as the same type, which FileLoader::LoadFile
        // catches to add the includer and line. Exceptions of other types than these two pass
        // through unwrapped.
        return Load(path, keyText, reading, status);
    } catch (const LoadFailure& failure) {
        throw LoadFailure(FailedToLoadMessage(keyText, failure.what()), failure);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(FailedToLoadMessage(keyText, error.what()));
    }
}

std::shared_ptr<File> FileDictionary::AdoptOtherName(const std::string& keyText,
                                                     const std::optional<FileIdentity>& identity,
                                                     Status& status) {
    if (!identity) {
        return nullptr;
    }
    const std::size_t place = PlaceOf(*identity);
    if (place == HashSlots::npos) {
        return nullptr;
    }
    // Only the key index grows. If `a.h` is at place 0 and `b.h` links to it, `b.h` also leads to
    // 0, and the load order stays as it was.
    lookup_files.Insert(keyText, place);
    const std::shared_ptr<File>& same = files[place];
    if (status.TakesInfo()) {
        status.Info("[Module: FileDictionary] Same file as " +
                    PrintableKeyText(same->path.ToString('/')) + ": " + PrintableKeyText(keyText));
    }
    return same;
}

// Also true for a file whose read failed, since its key is registered before reading.
bool FileDictionary::IsFileAlreadyLoaded(const Path& path) {
    return Find(path.ToString('/')) != nullptr;
}

std::shared_ptr<File> FileDictionary::GetFile(const Path& path) {
    const std::shared_ptr<File>* found = Find(path.ToString('/'));
    return found == nullptr ? nullptr : *found;
}

std::shared_ptr<File> FileDictionary::GetFileByIdentity(const FileIdentity& identity) {
    const std::size_t place = PlaceOf(identity);
    return place == HashSlots::npos ? nullptr : files[place];
}

// The hash only narrows the search; the comparison with the file at each candidate place settles
// it, so identities with equal hashes are not mixed up.
std::size_t FileDictionary::PlaceOf(const FileIdentity& identity) {
    return lookup_identities.Find(
        FileIdentity::Hash()(identity),
        [&identity](const std::size_t at) { return files[at]->identity == identity; });
}

// The pointer leads into `files`, and the next append may move the elements, so callers copy the
// shared pointer at once.
const std::shared_ptr<File>* FileDictionary::Find(const std::string& keyText) {
    const std::size_t place = lookup_files.Find(keyText);
    return place == TextIndex::npos ? nullptr : &files[place];
}

// A file is made as a HeaderFile or a SourceFile by its type, so its type tells the cast.
std::shared_ptr<HeaderFile> FileDictionary::GetHeaderFile(const Path& path) {
    const std::shared_ptr<File> file = GetFile(path);
    return file && file->type == HEADER ? std::static_pointer_cast<HeaderFile>(file) : nullptr;
}

std::shared_ptr<SourceFile> FileDictionary::GetSourceFile(const Path& path) {
    const std::shared_ptr<File> file = GetFile(path);
    return file && file->type == SOURCE ? std::static_pointer_cast<SourceFile>(file) : nullptr;
}

// Callers may change the files, but removing or reordering entries would make the positions in
// both indexes wrong.
std::vector<std::shared_ptr<File>>& FileDictionary::GetAllFiles() {
    return files;
}

std::vector<std::shared_ptr<HeaderFile>>& FileDictionary::GetAllHeaderFiles() {
    return headerFiles;
}

std::vector<std::shared_ptr<SourceFile>>& FileDictionary::GetAllSourceFiles() {
    return sourceFiles;
}

void FileDictionary::Free() {
    files.clear();
    headerFiles.clear();
    sourceFiles.clear();
    lookup_files.Clear();
    lookup_identities.Clear();
}

// The file is opened here only when no result was read ahead, so one reading serves both the
// identity check and the load.
FileDictionary::Reading FileDictionary::StartReading(const std::string& keyText) {
    Reading reading;
    reading.ahead = ReadAhead::Take(keyText, reading.result);
    if (!reading.ahead) {
        reading.opened = ProjectFileReader::Open(keyText);
    }
    return reading;
}

// The reference points into this Reading and is valid only as long as it lives.
const std::optional<FileIdentity>& FileDictionary::Reading::Identity() const {
    return ahead ? result.identity : opened.Identity();
}

bool FileDictionary::Read(Reading& reading, File& file) {
    file.identity = reading.Identity();
    if (!reading.ahead) {
        return ProjectFileReader::ReadOpened(reading.opened, file.content);
    }
    ReadAhead::Result& ahead = reading.result;
    if (ahead.failure) {
        // An exception caught during the reading ahead surfaces here, in the thread that loads the
        // file.
        std::rethrow_exception(ahead.failure);
    }
    // Read on another thread, whose errno is its own.
    errno = ahead.systemError;
    // Text and scan move together because the scan describes exactly this text;
    // FileLoader::ParseIncludes then need not scan again. The moves use up the result, so a
    // Reading serves one Read.
    if (ahead.read) {
        file.content = std::move(ahead.text);
        file.scanOfContent = std::make_unique<IncludeScan>(std::move(ahead.scan));
    }
    return ahead.read;
}

// Affects later loads only; files already loaded keep what they have.
void FileDictionary::KeepTextsAsRead(const bool keep) {
    keepsTextsAsRead = keep;
}

std::string FileDictionary::AlreadyLoadedMessage(const std::string& keyText) {
    return "Fail! File already loaded! Path: " + PrintableKeyText(keyText);
}

std::string FileDictionary::UnknownExtensionMessage(const std::string& keyText,
                                                    const int occasion) {
    return "Fail! File extension unknown #" + std::to_string(occasion) +
           "! Path: " + PrintableKeyText(keyText);
}

std::string FileDictionary::UnableToOpenMessage(const std::string& keyText) {
    return "Fail! Unable to open ifilestream! Path: " + PrintableKeyText(keyText);
}

std::string FileDictionary::FailedToLoadMessage(const std::string& keyText,
                                                const std::string& reason) {
    return "[Module: FileDictionary] Failed to load file: '" + PrintableKeyText(keyText) +
           "': " + reason;
}

// The three bytes a, NUL, b become the four characters a\0b. Lookups use the unchanged key text.
std::string FileDictionary::PrintableKeyText(const std::string& keyText) {
    std::string printable;
    printable.reserve(keyText.size());
    for (const char c : keyText) {
        if (c == '\0') {
            printable += "\\0";
        } else {
            printable += c;
        }
    }
    return printable;
}
