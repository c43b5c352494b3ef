#pragma once

#include "IncludeDirective.h"

#include <cstddef>

/// One include directive whose lines culling removes, told by its place among the text's include
/// directives and by its lines: what the culler needs of a scan, kept in place of the scan from
/// the time the loader has read it until culling.
struct IncludeCut {
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    /// Which include directive of the text it is, counted from 0 in text order, quoted and
    /// angle-bracket; comment stripping keeps every directive, so the count stays true.
    std::size_t directive = 0;
    /// 1-based lines of the directive's '#' and of its last physical line.
    std::size_t firstLine = 0;
    std::size_t lastLine = 0;
    /// Positions in the text: a block comment from an earlier line runs into the first line up to
    /// `keepUntil`, and one that goes on past the last line starts at `keepFrom`; npos when not.
    std::size_t keepUntil = npos;
    std::size_t keepFrom = npos;
    /// The file's include statement for the directive (see File::includes), or npos.
    std::size_t include = npos;

    /// The cut of `found`, the `directive`th include directive of its text.
    static IncludeCut Of(const IncludeDirective& found, std::size_t directive, std::size_t include);
};
