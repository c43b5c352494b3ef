/*
 * Words the driver's errors and ends the process on them. Most functions only return a string,
 * either a whole line, often made by FatalLine, or a bare reason. Only the three functions that
 * exit write anything: Exit hands its line to the given Status, while the other two write their
 * text themselves.
 */
#include "DriverErrors.h"

#include "TemporaryFiles.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include <unistd.h>

std::string DriverErrors::FatalLine(const std::string& reason) {
    return "[Module: Main] Fatal error: '" + reason + "'";
}

std::string DriverErrors::UnknownParameter(const std::string& word) {
    return "Unknown parameter " + word + ".";
}

std::string DriverErrors::MissingValue(const std::string& key) {
    return "Missing value for parameter " + key + ".";
}

std::string DriverErrors::GivenMoreThanOnce(const std::string& key) {
    return "Parameter " + key + " given more than once.";
}

void DriverErrors::ExitWithParameterError(const std::string& help, const std::string& reason,
                                          const int status) {
    // Flushed before the error is written, so that the help comes first when both streams go to
    // the same place.
    std::cout << help << "\n\n" << std::flush;
    std::cerr << "Parameter error: " << reason << "\n" << std::flush;
    std::exit(status);
}

std::string DriverErrors::InvalidOutputName(const std::string& value) {
    return FatalLine("Invalid output name: " + value);
}

std::string DriverErrors::LoadNote(const LoadFailure& failure) {
    // A systemError of 0 means that no system call failed: the file was turned down for its
    // extension, and strerror would have no fitting reason.
    const std::string reason =
        failure.systemError == 0
            ? "unknown file extension (see --filetypes-header and --filetypes-source)"
            : std::strerror(failure.systemError);
    // Without an includer the file was asked for on the command line, so there is no line number
    // to show. Otherwise the origin reads like "included by src/a.cpp:12".
    const std::string origin =
        failure.includerKeyText.empty()
            ? "an --in entry"
            : "included by " + failure.includerKeyText + ":" + std::to_string(failure.includeLine);
    return "[Module: Main] Note: " + failure.keyText + ": " + reason + " (" + origin + ")";
}

std::string DriverErrors::UnableToOpenOutput(const std::string& keyText) {
    // Spelled out in full because FatalLine would put quotes around the whole reason, while here
    // they hold just the key text.
    return "[Module:Main] Fatal error: Unable to open file to write file: '" + keyText + "'.";
}

std::string DriverErrors::UnableToWriteOutput(const std::string& keyText,
                                              const std::string& reason) {
    return FatalLine("Unable to write file: " + keyText + ": " + reason);
}

std::string DriverErrors::UnableToWriteStandardOutput(const std::string& reason) {
    return FatalLine("Unable to write to standard output: " + reason);
}

std::string DriverErrors::RefusingToOverwrite(const std::string& inputKeyText) {
    return FatalLine("Refusing to overwrite input file: " + inputKeyText);
}

std::string DriverErrors::InvalidImplementationMacro(const std::string& name) {
    return FatalLine("Invalid implementation macro name: " + name);
}

std::string DriverErrors::DepfileNamesAnOutput(const std::string& keyText) {
    return FatalLine("Refusing to overwrite output file with the depfile: " + keyText);
}

std::string DriverErrors::UnnameableInDepfile(const std::string& name) {
    // The name is shown on one line, its line breaks written as in a string literal.
    std::string shown;
    for (const char c : name) {
        // A name of `a`, a line break and `b` is shown as `a\nb`, with a backslash and an `n`, so
        // the message itself stays on one line.
        shown += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    }
    return FatalLine("Unable to name a file with a line break in the depfile: " + shown);
}

std::string DriverErrors::JustHeaderWithJustSource() {
    return "It's impossible to compile JUST the header and JUST the source.\n"
           "The options '--just-header' and '--just-source' are INCOMPATIBLE. Omit these "
           "completely to generate both files!";
}

std::string DriverErrors::JobsBelowOne() {
    return "--jobs needs a whole number of at least 1";
}

void DriverErrors::Exit(Status& status, const std::string& line) {
    status.Error(line);
    std::exit(fatalStatus);
}

void DriverErrors::ExitOutOfMemory() {
    // A static array needs no memory at run time, unlike a string from FatalLine, whose form this
    // text repeats by hand.
    static const char line[] = "[Module: Main] Fatal error: 'Out of memory'\n";
    TemporaryFiles::RemoveAll();
    // _exit flushes no streams, so output still held by std::cout would be lost without this.
    std::cout.flush();
    // Written straight to the descriptor: a stream may need memory that is not there.
    const ssize_t ignored = write(STDERR_FILENO, line, std::strlen(line));
    // The process ends whether or not the write succeeded; the result is taken only to be
    // discarded.
    static_cast<void>(ignored);
    // Ends at once, without the exit handlers and static destructors that std::exit would run and
    // that might allocate. The mask turns -1 into 255, the status a shell sees after Exit as well.
    _exit(fatalStatus & 0xFF);
}
