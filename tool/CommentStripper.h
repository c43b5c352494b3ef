#pragma once

#include "File.h"
#include "Status.h"

#include <memory>
#include <vector>

/// Replaces each file's working text by its comment-stripped form: lines that held only comments
/// go, lines that were blank stay, code lines keep their code and trailing blanks.
class CommentStripper {
public:
    /// `ParseFile` for each file, in order.
    static void ParseFiles(std::vector<std::shared_ptr<File>>& files, Status& status);
    /// Rewrites the file's `content`; `originalContent` stays as read. Every line written ends
    /// with a line break.
    static void ParseFile(const std::shared_ptr<File>& file, Status& status);
};
