#include "Path.h"

#include <algorithm>
#include <utility>

namespace {

/// Calls `visit` with each segment of `joined`, the segments with '/' between them.
template <typename Visit>
void PathForEachSegment(const std::string_view joined, const Visit& visit) {
    std::size_t start = 0;
    while (start < joined.size()) {
        std::size_t end = joined.find('/', start);
        if (end == std::string_view::npos) {
            end = joined.size();
        }
        visit(joined.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

Path::Path(const char* text) : Path(std::string(text)) {}

Path::Path(const std::string& text) {
    ParseSegments(text);
}

Path& Path::operator=(const Path& other) {
    segments = other.segments;
    absolute = other.absolute;
    knownCollapsed = other.knownCollapsed;
    CollapseSelf();
    return *this;
}

Path& Path::operator=(Path&& other) noexcept {
    // Moving a string onto itself would empty it.
    if (this != &other) {
        segments = std::move(other.segments);
        absolute = other.absolute;
        knownCollapsed = other.knownCollapsed;
    }
    CollapseSelf();
    return *this;
}

void Path::ParseSegments(const std::string& text) {
    segments.clear();
    absolute = !text.empty() && text[0] == '/';
    AppendSegments(text);
}

void Path::AppendSegments(const std::string& text) {
    // The non-empty pieces between '/' characters, as splitting the text at '/' gives them.
    PathForEachSegment(text, [this](const std::string_view piece) {
        if (piece.empty()) {
            return;
        }
        if (!segments.empty()) {
            segments += '/';
        }
        segments.append(piece.data(), piece.size());
        knownCollapsed = false;
    });
    CollapseSelf();
}

Path& Path::operator+=(const Path& other) {
    // An absolute name does not depend on where it is looked up from.
    if (other.absolute) {
        segments = other.segments;
        absolute = true;
        knownCollapsed = other.knownCollapsed;
        return *this;
    }
    // Appended to nothing, a relative path stays as collapsed as it was; after a name, a ".."
    // it begins with would fold.
    if (segments.empty() && !absolute) {
        knownCollapsed = other.knownCollapsed;
    } else if (!other.segments.empty()) {
        knownCollapsed = false;
    }
    if (!segments.empty() && !other.segments.empty()) {
        segments += '/';
    }
    segments += other.segments;
    return *this;
}

Path Path::operator+(const Path& other) const {
    if (other.absolute) {
        return other;
    }
    // Sized once for both texts: a copy grown by the append would be allocated twice.
    Path sum;
    sum.absolute = absolute;
    sum.knownCollapsed = knownCollapsed;
    sum.segments.reserve(segments.size() + 1 + other.segments.size());
    sum.segments = segments;
    sum += other;
    return sum;
}

void Path::AppendCollapsed(std::string& out) const {
    // `out` past `base` is the stack of kept segments, each after its '/'.
    const std::size_t base = out.size();
    PathForEachSegment(segments, [this, &out, base](const std::string_view segment) {
        if (segment == ".") {
            return;
        }
        if (segment == "..") {
            const std::size_t last = out.size() > base ? out.rfind('/') : std::string::npos;
            if (last != std::string::npos && out.compare(last, std::string::npos, "/..") != 0) {
                out.resize(last);
                return;
            }
            // The root is its own parent.
            if (absolute) {
                return;
            }
        }
        out += '/';
        out.append(segment.data(), segment.size());
    });
}

bool Path::IsCollapsed() const {
    return knownCollapsed || SegmentsAreCollapsed();
}

bool Path::SegmentsAreCollapsed() const {
    // Only a segment that begins with a dot can be "." or "..".
    bool named = false;
    bool collapsed = true;
    PathForEachSegment(segments, [this, &named, &collapsed](const std::string_view segment) {
        const bool dot = !segment.empty() && segment[0] == '.';
        const bool dotDot = dot && segment.size() == 2 && segment[1] == '.';
        if ((dot && segment.size() == 1) || (dotDot && (named || absolute))) {
            collapsed = false;
        }
        named = named || !dotDot;
    });
    return collapsed;
}

std::vector<std::string> Path::CollapseSegments() const {
    std::string joined;
    AppendCollapsed(joined);
    std::vector<std::string> collapsed;
    PathForEachSegment(
        std::string_view(joined).substr(joined.empty() ? 0 : 1),
        [&collapsed](const std::string_view segment) { collapsed.emplace_back(segment); });
    return collapsed;
}

void Path::CollapseSelf() {
    if (knownCollapsed) {
        return;
    }
    // One pass, with no look first whether there is anything to fold: segments already collapsed
    // stay where they are. In place: the kept segments, joined by '/', are segments[0, kept);
    // each is written where it stands or further left, since collapsing drops segments and
    // never adds any, so the walk never reads a byte already written over.
    std::size_t kept = 0;
    PathForEachSegment(segments, [this, &kept](const std::string_view segment) {
        const std::size_t start = static_cast<std::size_t>(segment.data() - segments.data());
        const std::size_t length = segment.size();
        const bool dot = !segment.empty() && segment[0] == '.';
        if (dot && length == 1) {
            return;
        }
        if (dot && length == 2 && segment[1] == '.') {
            // The last kept segment, unless it is a ".." itself, goes with this one.
            const std::size_t slash = kept == 0 ? std::string::npos : segments.rfind('/', kept - 1);
            const std::size_t lastStart = slash == std::string::npos ? 0 : slash + 1;
            const bool lastIsDotDot =
                kept - lastStart == 2 && segments.compare(lastStart, 2, "..") == 0;
            if (kept > 0 && !lastIsDotDot) {
                kept = slash == std::string::npos ? 0 : slash;
                return;
            }
            // The root is its own parent.
            if (absolute) {
                return;
            }
        }
        if (kept > 0) {
            segments[kept++] = '/';
        }
        if (kept != start) {
            std::char_traits<char>::move(&segments[kept], &segments[start], length);
        }
        kept += length;
    });
    segments.resize(kept);
    knownCollapsed = true;
}

bool Path::IsAbsolute() const {
    return absolute;
}

bool Path::operator==(const Path& other) const {
    if (absolute != other.absolute) {
        return false;
    }
    if (IsCollapsed() && other.IsCollapsed()) {
        return segments == other.segments;
    }
    std::string mine;
    std::string theirs;
    AppendCollapsed(mine);
    other.AppendCollapsed(theirs);
    return mine == theirs;
}

bool Path::operator!=(const Path& other) const {
    return !(*this == other);
}

std::string Path::GetExtension() const {
    if (segments.empty()) {
        return "";
    }
    const std::string last = GetLocalFilename();
    const std::size_t dot = last.rfind('.');
    return dot == std::string::npos ? "" : last.substr(dot + 1);
}

std::string Path::GetLocalFilename() const {
    if (segments.empty()) {
        return ".";
    }
    const std::size_t slash = segments.rfind('/');
    return slash == std::string::npos ? segments : segments.substr(slash + 1);
}

Path Path::Parent() const {
    Path parent;
    parent.absolute = absolute;
    parent.knownCollapsed = false;
    parent.segments.reserve(segments.size() + 3);
    parent.segments = segments;
    parent.segments += segments.empty() ? ".." : "/..";
    return parent;
}

std::string Path::ToString(const char separator) const {
    std::string text;
    text.reserve(segments.size() + 2);
    if (!absolute) {
        text += '.';
    }
    if (IsCollapsed()) {
        if (!segments.empty()) {
            text += '/';
            text += segments;
        }
    } else {
        AppendCollapsed(text);
    }
    if (text.empty()) {
        text += '/';
    }
    if (separator != '/') {
        std::replace(text.begin(), text.end(), '/', separator);
    }
    return text;
}

Path::operator std::string() const {
    return ToString('/');
}

std::ostream& operator<<(std::ostream& stream, const Path& path) {
    return stream << path.ToString('/');
}
