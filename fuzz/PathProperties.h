#pragma once

#include "../tool/Path.h"
#include "PropertyCheck.h"

#include <string>
#include <vector>

/// What a path built from any text must keep: collapsing twice gives what collapsing once gave,
/// the key text is "." or begins with "./" (with '/' when the text did), and the key text read
/// back is the same path.
/// The input's first line break, if any, separates the path text from a second text that is
/// appended to it.
inline void CheckPathProperties(const std::string& input) {
    const std::size_t split = input.find('\n');
    const std::string text = input.substr(0, split);
    const std::string tail = split == std::string::npos ? "" : input.substr(split + 1);

    const Path path(text);
    const std::string key = path.ToString('/');
    if (path.IsAbsolute()) {
        Require(!key.empty() && key[0] == '/', "absolute key text '" + key + "' lacks '/'");
    } else {
        Require(key == "." || key.compare(0, 2, "./") == 0, "key text '" + key + "' lacks \"./\"");
    }

    const std::vector<std::string> collapsed = path.CollapseSegments();
    Path again = path;
    again.CollapseSelf();
    Require(again.CollapseSegments() == collapsed, "collapsing is not idempotent");

    const Path fromKey(key);
    Require(fromKey == path && path == fromKey, "Path(key text) differs from the path");
    Require(fromKey.ToString('/') == key, "the key text does not read back unchanged");
    Require(fromKey.CollapseSegments() == collapsed, "the key text collapses differently");
    Require(fromKey.GetExtension() == path.GetExtension(), "the key text's extension differs");

    // The plain sums collapse like the texts they stand for; a sum is absolute when its first
    // part is, so an empty first part joins as ".", and an absolute second part is the sum.
    const Path sum = path + Path(tail);
    const Path joined(Path(tail).IsAbsolute() ? tail : (text.empty() ? "." : text) + "/" + tail);
    Require(sum == joined, "a sum differs from the joined text");
    Path assigned;
    assigned = sum;
    Require(assigned.ToString('/') == sum.ToString('/'), "assigning a sum changes its key text");
    Require(path.Parent() == Path(key + "/.."), "the parent differs from the key text with \"..\"");
}
