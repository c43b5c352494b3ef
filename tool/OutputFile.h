#pragma once

#include "Path.h"

#include <string>

/// One file a run produces: where it goes and its complete text. A layout step builds the run's
/// list of them; every later stage (the #define lines, the minifier, the licence block, the
/// overwrite check, standard output and the writer) goes over that list.
struct OutputFile {
    /// What an output holds, which decides the stages that apply to it.
    enum class Kind { Header, Source, Depfile };

    Path path;
    std::string text;
    /// The #define lines go in front of headers only. A depfile is never in the run's list of
    /// merged outputs: it is written after them and no stage changes it.
    Kind kind = Kind::Header;
};
