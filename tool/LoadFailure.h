#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

/// A project file that could not be loaded. what() is the message the run has always shown; the
/// fields tell which file, why in the system's terms, and which include asked for it.
class LoadFailure : public std::runtime_error {
public:
    /// `error` is the error number of the failing call, 0 for an extension that is registered for
    /// no kind of file.
    LoadFailure(const std::string& message, std::string failedKeyText, int error);

    /// The same failure told by a message that wraps the earlier one.
    LoadFailure(const std::string& message, const LoadFailure& cause);

    /// Printable key text of the file that failed.
    std::string keyText;
    int systemError = 0;
    /// Key text of the file whose include reached the failed file; empty for an entry file.
    std::string includerKeyText;
    /// 1-based line of that include; 0 for an entry file.
    std::size_t includeLine = 0;
};
