#pragma once

#include "File.h"
#include "OutputText.h"
#include "Status.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

/// The include-in-place layout: the merged texts read as the preprocessor reads the project.
/// Every include the loader followed is replaced, where it stands, by the culled text of the file
/// it names, expanded the same way; a file guarded against a second inclusion is left out where
/// the compiler would skip it, and every other file is expanded at each of its includes.
class InlineLayout {
public:
    /// Appends one self-contained translation unit: every entry, in order and once, expanded,
    /// except the entries that an earlier entry's expansion already holds, which it returns.
    /// With `lineDirectives`, every stretch of a file's text is preceded by a `#line` naming the
    /// file and the stretch's line as read, also where a file's text goes on after an include.
    static std::vector<const File*> MergeSourceFile(OutputText& merged,
                                                    const std::vector<const File*>& entries,
                                                    bool sourcemap, Status& status,
                                                    bool lineDirectives = false);

    /// Appends "#pragma once", then the expansion of `PublicHeaders(entries)`, one after another.
    static void MergeHeaderFile(OutputText& merged, const std::vector<const File*>& entries,
                                bool sourcemap, Status& status, bool lineDirectives = false);

    /// The headers that programs using the merged code include, in the order of the entries and
    /// then of their include lines, each once: the entries that are headers, and every header an
    /// entry includes outside conditional and brace blocks. An unguarded header that the entries
    /// include more than once is left out, since its meaning depends on what surrounds each
    /// inclusion.
    static std::vector<const File*> PublicHeaders(const std::vector<const File*>& entries);

    /// The macro that guards the expansion of an include-once file with this text as read: the
    /// 64-bit FNV-1a hash of the text (`OnceHash`) in 16 upper-case hex digits after
    /// "UNIFOLD_ONCE_", so that identical files fold into one and different files never collide.
    static std::string OnceMacro(std::string_view textAsRead);
    static std::uint64_t OnceHash(std::string_view textAsRead);

    /// The name of the macro that `OnceMacro` makes of a text with this hash.
    using OnceMacroName = std::array<char, 29>;
    static OnceMacroName OnceMacroOf(std::uint64_t hash);

    /// Sets `onceHash` of every `#pragma once` file from its text as read, on up to `threads`
    /// threads: the hash reads every byte of those files one after another, and the files are
    /// independent. The texts as read are not needed by the layout afterwards.
    static void NameOnceMacros(const std::vector<std::shared_ptr<File>>& files, unsigned threads);

    /// Sets `onceHash` of every file from its working text, which no stage has rewritten yet, as
    /// `NameOnceMacros` does: for a run whose stages rewrite the texts before the culler tells
    /// which files hold a `#pragma once`, so that the texts as read need not be kept until then.
    static void HashTextsAsRead(const std::vector<std::shared_ptr<File>>& files, unsigned threads);

private:
    class Expansion;
    template <typename Value>
    class PerFile;

    /// Sets `onceHash` of each of `files` that holds a `#pragma once`, or of every one, from its
    /// text as read, on up to `threads` threads.
    static void HashFiles(const std::vector<std::shared_ptr<File>>& files, unsigned threads,
                          bool everyFile);
};

/// A value for each file, kept by load number: the files all come from one dictionary, so that
/// their load numbers tell them apart, and a flat list is read without hashing. A file not asked
/// about before has the value given at the start.
template <typename Value>
class InlineLayout::PerFile {
public:
    explicit PerFile(Value startValue = Value()) : start(std::move(startValue)) {}

    typename std::vector<Value>::reference operator[](const File* file) {
        if (file->loadNumber >= values.size()) {
            values.resize(file->loadNumber + 1, start);
        }
        return values[file->loadNumber];
    }

    Value Of(const File* file) const {
        return file->loadNumber < values.size() ? values[file->loadNumber] : start;
    }

private:
    std::vector<Value> values;
    Value start;
};

/// One merged text being built: the files on the expansion stack and what each file's earlier
/// expansions decide for its later includes. Works without recursion, so include chains of any
/// depth are fine.
class InlineLayout::Expansion {
public:
    /// Appends to `into`; cycle warnings go to `status`.
    Expansion(OutputText& into, bool withSourcemap, bool withLineDirectives, Status& reportTo);

    /// Expands `root` at file scope, outside every conditional block, as if a file included it.
    void Expand(const File* root);

    bool WasExpanded(const File* file) const;

private:
    struct FileState {
        bool onStack = false;
        bool expanded = false;
        /// An include-once file expanded outside every conditional block: later includes of it
        /// add nothing.
        bool complete = false;
    };

    struct Frame {
        const File* file;
        /// Conditional blocks open around the include that started this expansion.
        std::size_t depth;
        std::size_t nextInclude;
        /// Where the file's text goes on, in its culled text.
        std::size_t offset;
        bool pragmaReplaced;
    };

    /// Starts expanding `file` at an include inside `depth` conditional blocks, unless the
    /// compiler would see nothing there. `includer` and `include` name the include for the
    /// cycle warning; null for a root.
    void Enter(const File* file, std::size_t depth, const File* includer,
               const File::IncludeStatement* include);

    /// Writes the top file's text up to its next include or `#pragma once` and handles that, or
    /// finishes the file.
    void Step();
    void Leave();

    /// Appends text that comes from `from`, after a source-map line when the text's file changes.
    void Append(const File* from, std::string_view part);
    /// The source-map line before text from `from`, when the text's file changes.
    void MarkSource(const File* from);
    /// Appends the part of `from`'s text from `begin` to `end`, as `Append` does, with its line
    /// directives when they are asked for.
    void AppendText(const File* from, std::size_t begin, std::size_t end);
    /// The line of `file`'s culled text that `offset` is on.
    std::size_t LineAt(const File* file, std::size_t offset);

    PerFile<FileState> states;
    std::vector<Frame> stack;
    std::unordered_set<const File::IncludeStatement*> warnedCycles;
    OutputText& text;
    const File* mapped = nullptr;
    /// Where the text appended last ended in its file's culled text: a part that starts there
    /// goes on without a new #line.
    const File* continuedFile = nullptr;
    std::size_t continuedAt = 0;
    /// Per file, the last offset whose line was counted, and that line.
    PerFile<std::pair<std::size_t, std::size_t>> countedLines{{0, 1}};
    bool sourcemap;
    bool lineDirectives;
    Status& status;
};
