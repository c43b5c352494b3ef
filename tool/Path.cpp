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
    CollapseSelf();
    return *this;
}

Path& Path::operator=(Path&& other) noexcept {
    // Moving a string onto itself would empty it.
    if (this != &other) {
        segments = std::move(other.segments);
        absolute = other.absolute;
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
    });
    CollapseSelf();
}

Path& Path::operator+=(const Path& other) {
    // An absolute name does not depend on where it is looked up from.
    if (other.absolute) {
        segments = other.segments;
        absolute = true;
        return *this;
    }
    if (!segments.empty() && !other.segments.empty()) {
        segments += '/';
    }
    segments += other.segments;
    return *this;
}

Path Path::operator+(const Path& other) const {
    Path sum(*this);
    sum += other;
    return sum;
}

std::vector<std::string_view> Path::KeptSegments() const {
    std::vector<std::string_view> kept;
    PathForEachSegment(segments, [this, &kept](const std::string_view segment) {
        if (segment == ".") {
            return;
        }
        if (segment == ".." && !kept.empty() && kept.back() != "..") {
            kept.pop_back();
            return;
        }
        // The root is its own parent.
        if (segment == ".." && absolute) {
            return;
        }
        kept.push_back(segment);
    });
    return kept;
}

bool Path::HasDotSegments() const {
    bool found = false;
    PathForEachSegment(segments, [&found](const std::string_view segment) {
        found = found || segment == "." || segment == "..";
    });
    return found;
}

void Path::Store(const std::vector<std::string_view>& kept) {
    std::string joined;
    for (const std::string_view segment : kept) {
        if (!joined.empty()) {
            joined += '/';
        }
        joined.append(segment.data(), segment.size());
    }
    segments = std::move(joined);
}

std::vector<std::string> Path::CollapseSegments() const {
    std::vector<std::string> collapsed;
    for (const std::string_view segment : KeptSegments()) {
        collapsed.emplace_back(segment);
    }
    return collapsed;
}

void Path::CollapseSelf() {
    if (HasDotSegments()) {
        Store(KeptSegments());
    }
}

bool Path::IsAbsolute() const {
    return absolute;
}

bool Path::operator==(const Path& other) const {
    if (absolute != other.absolute) {
        return false;
    }
    if (!HasDotSegments() && !other.HasDotSegments()) {
        return segments == other.segments;
    }
    return KeptSegments() == other.KeptSegments();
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
    Path parent(*this);
    parent.segments += parent.segments.empty() ? ".." : "/..";
    return parent;
}

std::string Path::ToString(const char separator) const {
    std::string collapsed;
    const std::string* joined = &segments;
    if (HasDotSegments()) {
        Path plain;
        plain.Store(KeptSegments());
        collapsed = std::move(plain.segments);
        joined = &collapsed;
    }
    if (absolute && joined->empty()) {
        return std::string(1, separator);
    }
    std::string text;
    text.reserve(joined->size() + 2);
    if (!absolute) {
        text += '.';
    }
    if (!joined->empty()) {
        text += separator;
        text += *joined;
    }
    if (separator != '/') {
        std::replace(text.begin() + (absolute ? 0 : 1), text.end(), '/', separator);
    }
    return text;
}

Path::operator std::string() const {
    return ToString('/');
}

std::ostream& operator<<(std::ostream& stream, const Path& path) {
    return stream << path.ToString('/');
}
