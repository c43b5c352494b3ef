#include "Path.h"

#include "StringTools.h"

#include <algorithm>
#include <utility>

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
    // Moving a vector onto itself would empty it.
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
    for (std::string& piece : StringTools::Split(text, '/')) {
        if (!piece.empty()) {
            segments.push_back(std::move(piece));
        }
    }
    CollapseSelf();
}

Path& Path::operator+=(const Path& other) {
    // An absolute name does not depend on where it is looked up from.
    if (other.absolute) {
        segments = other.segments;
        absolute = true;
        return *this;
    }
    segments.insert(segments.end(), other.segments.begin(), other.segments.end());
    return *this;
}

Path Path::operator+(const Path& other) const {
    Path sum(*this);
    sum += other;
    return sum;
}

std::vector<const std::string*> Path::KeptSegments() const {
    std::vector<const std::string*> kept;
    kept.reserve(segments.size());
    for (const std::string& segment : segments) {
        if (segment == ".") {
            continue;
        }
        if (segment == ".." && !kept.empty() && *kept.back() != "..") {
            kept.pop_back();
            continue;
        }
        // The root is its own parent.
        if (segment == ".." && absolute) {
            continue;
        }
        kept.push_back(&segment);
    }
    return kept;
}

std::vector<std::string> Path::CollapseSegments() const {
    std::vector<std::string> collapsed;
    for (const std::string* segment : KeptSegments()) {
        collapsed.push_back(*segment);
    }
    return collapsed;
}

void Path::CollapseSelf() {
    const bool collapsesAlready =
        std::none_of(segments.begin(), segments.end(),
                     [](const std::string& segment) { return segment == "." || segment == ".."; });
    if (!collapsesAlready) {
        segments = CollapseSegments();
    }
}

bool Path::IsAbsolute() const {
    return absolute;
}

bool Path::operator==(const Path& other) const {
    if (absolute != other.absolute) {
        return false;
    }
    if (segments.empty() && other.segments.empty()) {
        return true;
    }
    const std::vector<const std::string*> mine = KeptSegments();
    const std::vector<const std::string*> theirs = other.KeptSegments();
    return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end(),
                      [](const std::string* a, const std::string* b) { return *a == *b; });
}

bool Path::operator!=(const Path& other) const {
    return !(*this == other);
}

std::string Path::GetExtension() const {
    if (segments.empty()) {
        return "";
    }
    const std::string& last = segments.back();
    const std::size_t dot = last.rfind('.');
    if (dot == std::string::npos) {
        return "";
    }
    return last.substr(dot + 1);
}

std::string Path::GetLocalFilename() const {
    if (segments.empty()) {
        return ".";
    }
    return segments.back();
}

Path Path::Parent() const {
    Path parent(*this);
    parent.segments.emplace_back("..");
    return parent;
}

std::string Path::ToString(const char separator) const {
    const std::vector<const std::string*> kept = KeptSegments();
    std::size_t size = 1;
    for (const std::string* segment : kept) {
        size += 1 + segment->size();
    }
    std::string text;
    text.reserve(size);
    if (absolute) {
        if (kept.empty()) {
            return std::string(1, separator);
        }
    } else {
        text += '.';
    }
    for (const std::string* segment : kept) {
        text += separator;
        text += *segment;
    }
    return text;
}

Path::operator std::string() const {
    return ToString('/');
}

std::ostream& operator<<(std::ostream& stream, const Path& path) {
    return stream << path.ToString('/');
}
