#pragma once

#include "Path.h"

#include <string>

/// One file a run produces: where it goes and its complete text (empty for an output that went
/// to its file as it was assembled, or that a dry run does not write). A layout step builds the
/// run's list of them; every later stage (the #define lines, the minifier, the licence block, the
/// overwrite check, standard output and the writer) goes over that list.
struct OutputFile {
    /// What an output holds, which decides the stages that apply to it.
    enum class Kind { Header, Source, Depfile };

    Path path;
    /// Written before `text`: the licence block, which comes after every stage that rewrites the
    /// text, so that the text is not copied to put it in front.
    std::string lead;
    std::string text;
    /// The #define lines go in front of headers only. A depfile is never in the run's list of
    /// merged outputs: it is written after them and no stage changes it.
    Kind kind = Kind::Header;
};
