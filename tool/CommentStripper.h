#pragma once

#include "DirectiveLines.h"
#include "File.h"
#include "LineOrigins.h"
#include "Status.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Replaces each file's working text by its comment-stripped form: lines that held only comments
/// go, lines that were blank stay, code lines keep their code and trailing blanks.
class CommentStripper {
public:
    /// `ParseFile` for each file: the files are stripped on up to `threads` threads, each file
    /// on one, and the progress lines are told in the files' order.
    static void ParseFiles(std::vector<std::shared_ptr<File>>& files, Status& status,
                           unsigned threads = 1);
    /// Rewrites the file's `content`; `originalContent` stays as read. Every line written ends
    /// with a line break.
    static void ParseFile(const std::shared_ptr<File>& file, Status& status);

    /// A text with its comments stripped, and its directive lines as a lex of it would find them,
    /// told by the same lex that stripped it; none where that lex cannot tell them.
    struct Result {
        std::string text;
        std::optional<DirectiveLines> directiveLines;
    };
    /// Strips `content`, telling `origins` each line it keeps.
    static Result Strip(const std::string& content, LineOrigins::Builder& origins);

private:
    static void TellStripping(const File& file, Status& status);
    /// What `ParseFile` does but the progress line; touches nothing but `file`.
    static void Rewrite(File& file);
};
