#include "DriverErrors.h"

#include <cstdlib>

std::string DriverErrors::FatalLine(const std::string& reason) {
    return "[Module: Main] Fatal error: '" + reason + "'";
}

std::string DriverErrors::UnableToOpenOutput(const std::string& keyText) {
    return "[Module:Main] Fatal error: Unable to open file to write file: '" + keyText + "'.";
}

std::string DriverErrors::UnableToWriteOutput(const std::string& keyText) {
    return FatalLine("Unable to write file: " + keyText);
}

std::string DriverErrors::RefusingToOverwrite(const std::string& inputKeyText) {
    return FatalLine("Refusing to overwrite input file: " + inputKeyText);
}

std::string DriverErrors::JustHeaderWithJustSource() {
    return "It's impossible to compile JUST the header and JUST the source.\n"
           "The options '--just-header' and '--just-source' are INCOMPATIBLE. Omit these "
           "completely to generate both files!";
}

void DriverErrors::Exit(Status& status, const std::string& line) {
    status.Error(line);
    std::exit(fatalStatus);
}
