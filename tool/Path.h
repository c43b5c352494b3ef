#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

/// A file name as a list of '/'-separated segments, relative to the working directory or, when its
/// text begins with '/', absolute. Built from text or assigned, it holds its collapsed form ("."
/// dropped, ".." folded against earlier segments, and above the root of an absolute path folded
/// away); `+`, `+=` and `Parent` keep the plain concatenation until the result is assigned.
class Path {
public:
    Path() = default;
    Path(const char* text);
    Path(const std::string& text);
    Path(const Path& other) = default;
    Path(Path&& other) noexcept = default;

    Path& operator=(const Path& other);
    Path& operator=(Path&& other) noexcept;

    /// Replaces the segments with the non-empty pieces of `text` split at '/', collapsed.
    void ParseSegments(const std::string& text);

    /// Appends the non-empty pieces of `text` split at '/', then collapses.
    void AppendSegments(const std::string& text);

    /// Appends the other path's segments as they are; the sum is absolute when this path is. An
    /// absolute other path replaces this one.
    Path& operator+=(const Path& other);
    Path operator+(const Path& other) const;

    /// The collapsed form of the stored segments; the path itself is unchanged.
    std::vector<std::string> CollapseSegments() const;
    void CollapseSelf();

    /// Whether the text this path was built from began with '/'.
    bool IsAbsolute() const;

    /// Equal when both are absolute or both relative and collapse to the same segments (byte
    /// comparison, case-sensitive).
    bool operator==(const Path& other) const;
    bool operator!=(const Path& other) const;

    /// Text after the last '.' of the stored last segment; "" when there is none.
    std::string GetExtension() const;

    /// The stored last segment; "." for an empty path.
    std::string GetLocalFilename() const;

    /// This path with ".." appended (not collapsed until assigned).
    Path Parent() const;

    /// For a relative path "." and `separator` before the collapsed segments joined by
    /// `separator`, "." when they are empty; for an absolute one `separator` before each collapsed
    /// segment, `separator` alone when there is none. With '/' this is the key text under which
    /// files are opened and looked up.
    std::string ToString(char separator) const;
    operator std::string() const;

private:
    /// Appends the segments of the collapsed form to `out`, each after a '/'.
    void AppendCollapsed(std::string& out) const;
    /// Whether the stored segments are their collapsed form already: no ".", and ".." only at
    /// the start of a relative path. Told at once for a path known to be collapsed.
    bool IsCollapsed() const;
    bool SegmentsAreCollapsed() const;

    /// The stored segments, each followed by '/' but the last: one text, so that a path is one
    /// allocation at most and printing it needs no list. A segment is never empty and never
    /// holds '/'.
    std::string segments;
    bool absolute = false;
    /// The segments are known to be their collapsed form (false: not known), so that a path
    /// built or assigned is not examined again each time it is printed or copied.
    bool knownCollapsed = true;
};

std::ostream& operator<<(std::ostream& stream, const Path& path);
