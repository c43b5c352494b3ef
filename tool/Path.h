#pragma once

#include <ostream>
#include <string>
#include <vector>

/// A relative file name as a list of '/'-separated segments. Built from text or assigned, it holds
/// its collapsed form ("." dropped, ".." folded against earlier segments); `+`, `+=` and `Parent`
/// keep the plain concatenation until the result is assigned.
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

    /// Appends the other path's segments as they are.
    Path& operator+=(const Path& other);
    Path operator+(const Path& other) const;

    /// The collapsed form of the stored segments; the path itself is unchanged.
    std::vector<std::string> CollapseSegments() const;
    void CollapseSelf();

    /// Equal when both collapse to the same segments (byte comparison, case-sensitive).
    bool operator==(const Path& other) const;
    bool operator!=(const Path& other) const;

    /// Text after the last '.' of the stored last segment; "" when there is none.
    std::string GetExtension() const;

    /// The stored last segment; "." for an empty path.
    std::string GetLocalFilename() const;

    /// This path with ".." appended (not collapsed until assigned).
    Path Parent() const;

    /// "." and `separator` before the collapsed segments joined by `separator`; "." when they are
    /// empty. With '/' this is the key text under which files are opened and looked up.
    std::string ToString(char separator) const;
    operator std::string() const;

private:
    /// The stored segments that the collapsed form keeps, in order.
    std::vector<const std::string*> KeptSegments() const;

    std::vector<std::string> segments;
};

std::ostream& operator<<(std::ostream& stream, const Path& path);
