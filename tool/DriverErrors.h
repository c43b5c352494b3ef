#pragma once

#include <string>

#include "LoadFailure.h"
#include "Status.h"

/// The driver's fatal failures: every exact text and the exit status they end the process with.
class DriverErrors {
public:
    /// Status of a run that ends normally, also through --version.
    static constexpr int successStatus = 0;

    /// Status of every fatal end the driver takes itself (a shell sees 255).
    static constexpr int fatalStatus = -1;

    /// Status of a command line that breaks the tool's rules: an unknown option word, or a value
    /// option given more than once (the library's status for other argument errors).
    static constexpr int argumentErrorStatus = 20;

    /// Status of an option given without its value.
    static constexpr int missingValueStatus = 22;

    /// The reason for an option word that is none of the tool's options.
    static std::string UnknownParameter(const std::string& word);

    /// The reason for a value or list option given without a value.
    static std::string MissingValue(const std::string& key);

    /// The reason for a value option given twice or more.
    static std::string GivenMoreThanOnce(const std::string& key);

    /// Writes the help text and two line ends to standard output, then "Parameter error: " +
    /// reason and a line end to standard error, and ends the process with status, as the
    /// argument library does for its own errors.
    [[noreturn]] static void ExitWithParameterError(const std::string& help,
                                                    const std::string& reason, int status);

    /// "[Module: Main] Fatal error: '" + reason + "'": the line of every reasoned fatal error.
    static std::string FatalLine(const std::string& reason);

    /// The line for an --out value that cannot name the two outputs.
    static std::string InvalidOutputName(const std::string& value);

    /// The line that follows the fatal line of a project file that could not be loaded, in the
    /// form compilers use: which file, why, and the include or entry that asked for it.
    static std::string LoadNote(const LoadFailure& failure);

    /// The line for an output file that could not be opened for writing.
    static std::string UnableToOpenOutput(const std::string& keyText);

    /// The line for an output file whose write, flush, close or rename failed, with the system's
    /// reason.
    static std::string UnableToWriteOutput(const std::string& keyText, const std::string& reason);

    /// The line for standard output that could not be written, flushed or closed.
    static std::string UnableToWriteStandardOutput(const std::string& reason);

    /// The line for an output that would replace the loaded project file named by inputKeyText.
    static std::string RefusingToOverwrite(const std::string& inputKeyText);

    /// The line for an --implementation-macro value that is not an identifier.
    static std::string InvalidImplementationMacro(const std::string& name);

    /// The line for a depfile that would replace the output named by keyText.
    static std::string DepfileNamesAnOutput(const std::string& keyText);

    /// The line for a file name that a depfile cannot hold (a line break).
    static std::string UnnameableInDepfile(const std::string& name);

    /// The two lines (a line break between them) for --just-header given with --just-source.
    static std::string JustHeaderWithJustSource();

    /// The reason for a --jobs word below 1.
    static std::string JobsBelowOne();

    /// Reports `line` as the run's fatal error and ends the process with fatalStatus.
    [[noreturn]] static void Exit(Status& status, const std::string& line);

    /// Ends the process with fatalStatus after the line "[Module: Main] Fatal error: 'Out of
    /// memory'" on standard error. Allocates nothing, so it serves as the new-handler too.
    [[noreturn]] static void ExitOutOfMemory();
};
