#include "OutputWriter.h"

#include "TemporaryFiles.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

std::vector<OutputWriter::Staged> OutputWriter::staged;
OutputWriter::FaultFunction OutputWriter::fault;

OutputWriter::Opened OutputWriter::opened;

OutputWriter::Result OutputWriter::Stage(const std::string& name, const std::string& text) {
    Begin(name);
    Write(text);
    return Finish();
}

void OutputWriter::Begin(const std::string& name) {
    opened = Opened{};
    opened.result = Open(name);
    // Asked before any text goes out, as for a text written at once.
    if (!opened.result.failed && Faulted(Step::Write, name)) {
        opened.result = Failed(Step::Write, name);
    }
}

void OutputWriter::Write(const std::string_view part) {
    std::size_t written = 0;
    while (opened.descriptor >= 0 && !opened.result.failed && written < part.size()) {
        const ssize_t count =
            write(opened.descriptor, part.data() + written, part.size() - written);
        if (count < 0 && errno != EINTR) {
            opened.result = Failed(Step::Write, opened.result.name);
        } else if (count > 0) {
            written += static_cast<std::size_t>(count);
        }
    }
}

OutputWriter::Result OutputWriter::Finish() {
    Result result = std::move(opened.result);
    const int descriptor = opened.descriptor;
    const bool flush = opened.flush;
    opened = Opened{};
    if (descriptor < 0) {
        return result;
    }
    const std::string name = result.name;
    if (!result.failed && flush && (Faulted(Step::Flush, name) || fsync(descriptor) != 0)) {
        result = Failed(Step::Flush, name);
    }
    const bool closeFaulted = !result.failed && Faulted(Step::Close, name);
    if (closeFaulted) {
        result = Failed(Step::Close, name);
    }
    // Closed whatever failed before; a failed close can be the first sign of a full disk.
    if (close(descriptor) != 0 && !result.failed) {
        result = Failed(Step::Close, name);
    }
    return result;
}

OutputWriter::Result OutputWriter::Open(const std::string& name) {
    std::string target;
    if (!FinalTarget(name, target)) {
        return Failed(Step::Create, name);
    }
    // Found out only by the rename otherwise, after the shorter temporary name was written.
    if (target.size() - (target.rfind('/') + 1) > NAME_MAX) {
        errno = ENAMETOOLONG;
        return Failed(Step::Create, name);
    }
    struct stat status {};
    const bool exists = stat(target.c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        return OpenInPlace(name, target);
    }
    // Replacing by a rename needs only the directory: a file its owner made read-only stays
    // protected as it was when outputs were written in place.
    if (exists && access(target.c_str(), W_OK) != 0) {
        return Failed(Step::Create, name);
    }
    mode_t mode = status.st_mode & 07777;
    if (!exists) {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (Faulted(Step::Create, name)) {
        return Failed(Step::Create, name);
    }
    std::string temporary;
    const int descriptor = TemporaryFiles::Create(TemporaryPattern(target), temporary);
    if (descriptor < 0) {
        return Failed(Step::Create, name);
    }
    staged.push_back({name, temporary, target});
    // Kept where the system allows it (only a privileged run may give a file away); changing
    // the owner clears set-id bits, so the bits come after it.
    if (exists) {
        const int ignored = fchown(descriptor, status.st_uid, status.st_gid);
        static_cast<void>(ignored);
    }
    if (fchmod(descriptor, mode) != 0) {
        Result failed = Failed(Step::Create, name);
        close(descriptor);
        return failed;
    }
    opened.descriptor = descriptor;
    opened.flush = true;
    return {std::nullopt, name, 0};
}

OutputWriter::Result OutputWriter::Commit() {
    // Held back until every rename is done: the outputs are then either all old or all new.
    const TemporaryFiles::InterruptsHeld held;
    for (const Staged& output : staged) {
        if (output.temporary.empty()) {
            continue;
        }
        // An output renamed before this one stays replaced: its new text is complete, and the
        // old one is gone for good.
        if (Faulted(Step::Rename, output.name) ||
            TemporaryFiles::RenameOnto(output.temporary, output.target) != 0) {
            return Failed(Step::Rename, output.name);
        }
    }
    staged.clear();
    return {};
}

void OutputWriter::Discard() {
    TemporaryFiles::RemoveAll();
    staged.clear();
}

void OutputWriter::InjectFaults(FaultFunction replacement) {
    fault = std::move(replacement);
}

std::optional<FileIdentity> OutputWriter::IdentityOf(const std::string& name) {
    struct stat status {};
    if (stat(name.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity::Of(status);
}

bool OutputWriter::FinalTarget(const std::string& name, std::string& target) {
    target = name;
    // As many links as the system itself follows before it gives up.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status {};
        if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return true;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t size = readlink(target.c_str(), &link[0], link.size());
        if (size < 0) {
            return false;
        }
        if (static_cast<std::size_t>(size) == link.size()) {
            errno = ENAMETOOLONG;
            return false;
        }
        link.resize(static_cast<std::size_t>(size));
        // A relative link is read against the directory the link is in.
        if (link[0] == '/') {
            target = link;
        } else {
            target.erase(target.rfind('/') + 1);
            target += link;
        }
    }
    errno = ELOOP;
    return false;
}

std::string OutputWriter::TemporaryPattern(const std::string& target) {
    const std::size_t nameStart = target.rfind('/') + 1;
    // Cut short, a name as long as the system allows still leaves room for the suffix.
    return target.substr(0, nameStart) + "." + target.substr(nameStart, 200) + ".unifold-XXXXXX";
}

OutputWriter::Result OutputWriter::OpenInPlace(const std::string& name, const std::string& target) {
    if (Faulted(Step::Create, name)) {
        return Failed(Step::Create, name);
    }
    const int descriptor = open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0) {
        return Failed(Step::Create, name);
    }
    // Recorded without a temporary file: nothing is left to rename or to remove.
    staged.push_back({name, "", target});
    opened.descriptor = descriptor;
    opened.flush = false;
    return {std::nullopt, name, 0};
}

bool OutputWriter::Faulted(const Step step, const std::string& name) {
    if (!fault) {
        return false;
    }
    const int error = fault(step, name);
    if (error != 0) {
        errno = error;
    }
    return error != 0;
}

OutputWriter::Result OutputWriter::Failed(const Step step, const std::string& name) {
    return {step, name, errno};
}

bool OutputWriter::IsDirectory(const std::string& name) {
    struct stat status {};
    return stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}
