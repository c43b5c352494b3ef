#include "CommandlineCheck.h"

#include <algorithm>
#include <map>

namespace {

const char* const checkHelpKey = "--help";

// The argument library's reading of a word: "--" and at least one more character opens an
// option; any word beginning with "--", a bare "--" too, ends the words of the option before.
bool CheckOpensOption(const std::string& word) {
    return word.size() > 2 && word.compare(0, 2, "--") == 0;
}

bool CheckEndsValueWords(const std::string& word) {
    return word.compare(0, 2, "--") == 0;
}

/// "-" and one letter: the shape of an abbreviation, which the library leaves as a value word
/// when none is registered under it.
bool CheckLooksLikeAbbreviation(const std::string& word) {
    if (word.size() != 2 || word[0] != '-') {
        return false;
    }
    const char letter = word[1];
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

const CommandlineCheck::Option*
CheckFindOption(const std::string& key, const std::vector<CommandlineCheck::Option>& options) {
    const auto found =
        std::find_if(options.begin(), options.end(),
                     [&key](const CommandlineCheck::Option& option) { return option.key == key; });
    return found == options.end() ? nullptr : &*found;
}

} // namespace

CommandlineCheck::Result CommandlineCheck::Check(const std::vector<std::string>& words,
                                                 const std::vector<Option>& options) {
    const std::vector<std::string> expanded = ExpandAbbreviations(words, options);
    Result result;
    result.helpAsked = std::find(expanded.begin(), expanded.end(), checkHelpKey) != expanded.end();
    if (result.helpAsked) {
        result.words = expanded;
        return result;
    }
    result.problem = FindUnknownWord(expanded, options);
    if (result.problem) {
        return result;
    }
    std::vector<Occurrence> occurrences = SplitIntoOccurrences(expanded, options);
    result.problem = GatherOccurrences(occurrences);
    if (result.problem) {
        return result;
    }
    if (!words.empty()) {
        result.words.push_back(words.front());
    }
    for (const Occurrence& occurrence : occurrences) {
        if (!occurrence.key.empty()) {
            result.words.push_back(occurrence.key);
        }
        result.words.insert(result.words.end(), occurrence.values.begin(), occurrence.values.end());
    }
    return result;
}

std::vector<std::string>
CommandlineCheck::ExpandAbbreviations(const std::vector<std::string>& words,
                                      const std::vector<Option>& options) {
    // The library replaces an abbreviation wherever it stands, even where a value is expected;
    // the program name is left alone here, as nothing reads it as an option.
    std::vector<std::string> expanded = words;
    for (std::size_t i = 1; i < expanded.size(); ++i) {
        for (const Option& option : options) {
            if (!option.abbreviation.empty() && expanded[i] == option.abbreviation) {
                expanded[i] = option.key;
                break;
            }
        }
    }
    return expanded;
}

std::optional<CommandlineCheck::Problem>
CommandlineCheck::FindUnknownWord(const std::vector<std::string>& words,
                                  const std::vector<Option>& options) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool unknownKey = CheckOpensOption(word) && CheckFindOption(word, options) == nullptr;
        // Every registered abbreviation has been replaced by its key already.
        if (unknownKey || CheckLooksLikeAbbreviation(word)) {
            return Problem{Problem::Kind::UnknownParameter, word};
        }
    }
    return std::nullopt;
}

std::vector<CommandlineCheck::Occurrence>
CommandlineCheck::SplitIntoOccurrences(const std::vector<std::string>& words,
                                       const std::vector<Option>& options) {
    std::vector<Occurrence> occurrences;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (CheckOpensOption(word)) {
            occurrences.push_back({CheckFindOption(word, options), word, {}});
            continue;
        }
        // The words after a bare "--" belong to no option, like those before the first one.
        if (occurrences.empty() || CheckEndsValueWords(word)) {
            occurrences.push_back({nullptr, "", {}});
        }
        occurrences.back().values.push_back(word);
    }
    return occurrences;
}

std::optional<CommandlineCheck::Problem>
CommandlineCheck::GatherOccurrences(std::vector<Occurrence>& occurrences) {
    std::map<std::string, std::size_t> firstOccurrence;
    for (std::size_t i = 0; i < occurrences.size(); ++i) {
        Occurrence& occurrence = occurrences[i];
        if (occurrence.option == nullptr || occurrence.option->kind == OptionKind::Switch) {
            continue;
        }
        const std::vector<std::string>& values = occurrence.values;
        const bool onlyTheEmptyWord = values.size() == 1 && values.front().empty();
        if (values.empty() || (occurrence.option->emptyWordIsMissing && onlyTheEmptyWord)) {
            return Problem{Problem::Kind::MissingValue, occurrence.key};
        }
        const auto first = firstOccurrence.find(occurrence.key);
        if (first == firstOccurrence.end()) {
            firstOccurrence.emplace(occurrence.key, i);
            continue;
        }
        if (occurrence.option->kind == OptionKind::Value) {
            return Problem{Problem::Kind::GivenMoreThanOnce, occurrence.key};
        }
        std::vector<std::string>& gathered = occurrences[first->second].values;
        gathered.insert(gathered.end(), values.begin(), values.end());
        occurrence = Occurrence{};
    }
    return std::nullopt;
}
