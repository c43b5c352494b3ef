#pragma once

#include <optional>
#include <string>
#include <vector>

/// The tool's rules over the words of its command line, applied before the argument library reads
/// them: every option word is one of the tool's options, every value and list option has a value,
/// a value option is given once, and a list option gathers the words of all its occurrences.
class CommandlineCheck {
public:
    /// What the tool does with the words after an option.
    enum class OptionKind {
        /// Takes no words and may be given any number of times.
        Switch,
        /// Takes one word and may be given once.
        Value,
        /// Takes words and gathers them from every occurrence, in command-line order.
        List,
    };

    /// One option as the check needs it.
    struct Option {
        std::string key;
        /// Empty for an option without an abbreviation.
        std::string abbreviation;
        OptionKind kind = OptionKind::Switch;
        /// An option that always has a value (a default) cannot be given the empty word.
        bool emptyWordIsMissing = false;
    };

    /// The first breach of the rules, in command-line order.
    struct Problem {
        enum class Kind { UnknownParameter, MissingValue, GivenMoreThanOnce };
        Kind kind = Kind::UnknownParameter;
        /// The unknown word as given, or the option's full key.
        std::string subject;
    };

    struct Result {
        /// The words for the argument library, abbreviations replaced by their keys: program name
        /// first, then each option once with all of its words. In their order when help is
        /// asked for; empty when there is a problem.
        std::vector<std::string> words;
        std::optional<Problem> problem;
        /// --help is among the words, and the library answers it.
        bool helpAsked = false;
    };

    /// Checks `words` (the program name first) against `options`. With --help among them nothing
    /// is checked, so that help works on any command line, as it does in the library.
    static Result Check(const std::vector<std::string>& words, const std::vector<Option>& options);

private:
    /// One option word with its value words, or the words the library ignores (those before the
    /// first option and after a bare "--"), which have no option.
    struct Occurrence {
        const Option* option = nullptr;
        std::string key;
        std::vector<std::string> values;
    };

    static std::vector<std::string> ExpandAbbreviations(const std::vector<std::string>& words,
                                                        const std::vector<Option>& options);
    static std::optional<Problem> FindUnknownWord(const std::vector<std::string>& words,
                                                  const std::vector<Option>& options);
    static std::vector<Occurrence> SplitIntoOccurrences(const std::vector<std::string>& words,
                                                        const std::vector<Option>& options);
    static std::optional<Problem> GatherOccurrences(std::vector<Occurrence>& occurrences);
};
