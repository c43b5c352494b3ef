/*
 * Builds the exception, either from a failing call's details or from an earlier failure.
 */
#include "LoadFailure.h"

#include <utility>

LoadFailure::LoadFailure(const std::string& message, std::string failedKeyText, const int error)
    : std::runtime_error(message), keyText(std::move(failedKeyText)), systemError(error) {}

// Keeps the include position too, which the other constructor leaves unset.
LoadFailure::LoadFailure(const std::string& message, const LoadFailure& cause)
    : std::runtime_error(message), keyText(cause.keyText), systemError(cause.systemError),
      includerKeyText(cause.includerKeyText), includeLine(cause.includeLine) {}
