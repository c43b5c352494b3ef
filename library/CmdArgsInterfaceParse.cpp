/*
 * Turns an argument vector into typed parameters. Parse copies the words, expands abbreviations,
 * then lets ParseNextParameter collect the words behind each key and ParseValue choose their type
 * from the constraint or, without one, from the words themselves. ApplyConstraints runs last,
 * since it needs to know which keys were given. Library exceptions pass through Fail, which throws
 * or ends the process; a number that cannot be converted travels as null until RequireParsedValue
 * turns it into a std::runtime_error.
 */
#include "CmdArgsInterface.h"

#include "FloatValue.h"
#include "IntValue.h"
#include "InternalStringTools.h"
#include "ListValue.h"
#include "StringValue.h"
#include "TavloExceptions.h"
#include "VoidValue.h"

#include <cstdlib>
#include <iostream>
#include <limits>
#include <stdexcept>

namespace Tavlo {

namespace Internal {

/// Exit statuses of Parse for the library's failures (a POSIX parent sees 24 down to 20).
enum ParseExitStatus {
    EXIT_INCOMPATIBLE_PARAMETERS = -1000,
    EXIT_MISSING_VALUE = -1001,
    EXIT_TYPE_MISMATCH = -1002,
    EXIT_CONSTRAINT_ERROR = -1003,
    EXIT_LIBRARY_ERROR = -1004,
};

/// "--" followed by at least one character: the word opens a parameter.
bool StartsParameter(const std::string& word) {
    return word.size() > 2 && word.compare(0, 2, "--") == 0;
}

/// "--" alone also closes a value list, though it opens no parameter.
bool EndsValueList(const std::string& word) {
    // Words such as `-5`, `-` or an empty one do not match, so they stay values of the current
    // key.
    return word.compare(0, 2, "--") == 0;
}

/// The one place that raises the failure of a number that cannot be converted.
std::unique_ptr<Value> RequireParsedValue(std::unique_ptr<Value> value) {
    // Parse handles only Tavlo exceptions, so this one reaches the caller even with crash-on-fail
    // on.
    if (!value)
        throw std::runtime_error("Unable to parse parameter!");
    return value;
}

/// The type that the words denote when parsed without a constraint.
DATA_TYPE TypeOfWords(const std::vector<std::string>& words) {
    if (words.empty())
        return VOID;
    if (words.size() > 1)
        return LIST;
    if (!StringTools::IsNumeric(words.front(), true))
        return STRING;
    return StringTools::Contains(words.front(), '.') ? FLOAT : INT;
}

/// The number truncated toward zero, or null when that does not fit a 64-bit integer.
std::unique_ptr<Value> TruncatedIntValue(const long double number) {
    constexpr long double lowest = static_cast<long double>(std::numeric_limits<long long>::min());
    // The maximum plus one is a power of two and therefore exact.
    constexpr long double beyondHighest =
        static_cast<long double>(std::numeric_limits<long long>::max()) + 1.0L;
    // Casting an out-of-range number would be undefined behaviour, so the range is tested first.
    // Both bounds are exclusive because the cast drops the fraction: 7.9 gives 7 and -7.9 gives
    // -7. The negated test also turns NaN, which fails every comparison, into null.
    if (!(number > lowest - 1.0L && number < beyondHighest))
        return nullptr;
    return std::make_unique<IntValue>(static_cast<long long>(number));
}

} // namespace Internal

// The thrown copy has the static type of the handler that called, not the type first thrown. The
// template is defined in this source file, so it can only be used from here.
template <class Failure>
void CmdArgsInterface::Fail(const Failure& failure, const int exitStatus) const {
    if (!crashOnFail)
        throw Failure(failure);
    std::cout << GenerateDocumentation() << "\n\n" << std::flush;
    std::cerr << "Parameter error: " << failure.What() << "\n" << std::flush;
    std::exit(exitStatus);
}

// Nothing is rolled back on failure: parameters stored before an exception stay in the map.
void CmdArgsInterface::Parse(const int argc, const char* const* argv) {
    const auto helpRequested = [this] { return catchHelp && HasParam("--help"); };
    try {
        PopulateRawArgs(argc, argv);
        ExpandAbbreviations();
        executableName = rawArgs.empty() ? std::string() : rawArgs.front();
        // Word 0 is the program name. In `prog a --n 1 2 -- b --v`, `a` is skipped, `--n` takes 1
        // and 2, `--` ends its list, `b` is skipped and `--v` gets no words. ParseNextParameter
        // returns an index beyond `i`, so the loop ends.
        for (std::size_t i = 1; i < rawArgs.size();) {
            if (!Internal::StartsParameter(rawArgs[i])) {
                ++i;
                continue;
            }
            std::unique_ptr<Parameter> parameter;
            i = ParseNextParameter(i, parameter);
            const std::string key = parameter->Key();
            // A repeated key is still parsed before emplace drops it, so a bad second value fails
            // although the first one is kept.
            parameters.emplace(key, std::move(parameter));
        }
        // With help requested nothing is checked, so that help works on any command line.
        if (!helpRequested())
            ApplyConstraints();
    } catch (const TavloConstraintIncompatibleParameters& failure) {
        // The first matching handler wins and fixes both the exit status and the type that Fail
        // throws, so a handler for a base class must stay below those for its derived classes.
        Fail(failure, Internal::EXIT_INCOMPATIBLE_PARAMETERS);
    } catch (const TavloConstraintMissingValue& failure) {
        Fail(failure, Internal::EXIT_MISSING_VALUE);
    } catch (const TavloConstraintTypeMissmatch& failure) {
        Fail(failure, Internal::EXIT_TYPE_MISMATCH);
    } catch (const TavloConstraintException& failure) {
        Fail(failure, Internal::EXIT_CONSTRAINT_ERROR);
    } catch (const TavloException& failure) {
        Fail(failure, Internal::EXIT_LIBRARY_ERROR);
    }

    if (helpRequested()) {
        std::cout << GenerateDocumentation() << "\n" << std::flush;
        std::exit(0);
    }
}

void CmdArgsInterface::PopulateRawArgs(const int argc, const char* const* argv) {
    rawArgs.clear();
    // A negative count would become a huge size in the cast below.
    if (argc <= 0)
        return;
    rawArgs.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i)
        rawArgs.emplace_back(argv[i]);
}

void CmdArgsInterface::ExpandAbbreviations() {
    if (abbreviations.empty())
        return;
    // Only whole words match, each replaced once, and values are not exempt: with `-i` mapped to
    // `--int`, the `-i` in `--str -i` opens a new parameter.
    for (std::string& word : rawArgs) {
        const auto found = abbreviations.find(word);
        if (found != abbreviations.end())
            word = found->second;
    }
}

std::size_t CmdArgsInterface::ParseNextParameter(const std::size_t index,
                                                 std::unique_ptr<Parameter>& out) {
    const std::string& key = rawArgs[index];
    std::vector<std::string> values;
    std::size_t next = index + 1;
    for (; next < rawArgs.size() && !Internal::EndsValueList(rawArgs[next]); ++next)
        values.push_back(rawArgs[next]);
    const std::unique_ptr<Value> value =
        Internal::RequireParsedValue(ParseValue(values, GetConstraintForKey(key)));
    // `value` still owns the object and destroys it on return, so this pointer is good only during
    // the constructor call.
    out = std::make_unique<Parameter>(key, value.get());
    return next;
}

std::unique_ptr<Value> CmdArgsInterface::ParseValue(const std::vector<std::string>& values,
                                                    const ParamConstraint* constraint) const {
    const bool forced = constraint != nullptr && constraint->constrainType;
    // VOID stands for both "no forced type" and "forced to VOID"; where the two differ, `forced`
    // is tested as well.
    const DATA_TYPE wanted = forced ? constraint->requiredType : VOID;
    // Dereferences `constraint`, so it may be called only where a type is forced.
    const auto mismatch = [&](const DATA_TYPE supplied) {
        return TavloConstraintTypeMissmatch(constraint->key, wanted, supplied,
                                            GetDescription(constraint->key));
    };
    const bool wantsNumber = wanted == INT || wanted == FLOAT;
    const bool knownType =
        wanted == VOID || wanted == INT || wanted == FLOAT || wanted == STRING || wanted == LIST;
    if (!knownType) {
        // A forced type outside the enumeration accepts no words at all.
        throw mismatch(Internal::TypeOfWords(values));
    }

    if (values.empty()) {
        if (wanted == LIST)
            return std::make_unique<ListValue>();
        if (wanted == STRING)
            return std::make_unique<StringValue>("");
        if (wantsNumber)
            throw mismatch(VOID);
        return std::make_unique<VoidValue>();
    }
    // Has to precede the count check: a forced VOID drops its words, so `--flag a b` is accepted
    // instead of failing as a list.
    if (forced && wanted == VOID)
        return std::make_unique<VoidValue>();
    if (values.size() > 1) {
        if (forced && wanted != LIST)
            throw mismatch(LIST);
        return ParseList(values);
    }

    const std::string& word = values.front();
    if (!Internal::StringTools::IsNumeric(word, true)) {
        if (wanted == LIST)
            return ParseList(values);
        if (wantsNumber)
            throw mismatch(STRING);
        return std::make_unique<StringValue>(word);
    }
    // Returning before ParseNumber keeps the word as written, so `007` stays `007`.
    if (wanted == STRING)
        return std::make_unique<StringValue>(word);
    bool isInt = false;
    long double number = 0;
    if (!Internal::StringTools::ParseNumber(word, isInt, number))
        return nullptr;
    // A forced INT accepts a fraction and cuts it off, so `2.9` is stored as 2.
    if (wanted == INT)
        return Internal::TruncatedIntValue(number);
    if (wanted == FLOAT)
        return std::make_unique<FloatValue>(number);
    if (wanted == LIST)
        return ParseList(values);
    if (isInt)
        return std::make_unique<IntValue>(static_cast<long long>(number));
    return std::make_unique<FloatValue>(number);
}

std::unique_ptr<Value> CmdArgsInterface::ParseList(const std::vector<std::string>& values) const {
    auto list = std::make_unique<ListValue>();
    for (const std::string& word : values) {
        // One word without a constraint never leads back to ParseList, so the recursion ends here.
        // The words `a`, `1`, `2.5` each get their own type.
        const std::unique_ptr<Value> element =
            Internal::RequireParsedValue(ParseValue({word}, nullptr));
        list->AddValue(element.get());
    }
    return list;
}

void CmdArgsInterface::ApplyConstraints() {
    // The registry is ordered, so constraints are visited in ascending byte order of their keys.
    for (const auto& [key, constraint] : parameterConstraints) {
        if (HasParam(key)) {
            // Checked from this key's side only, and only when it is present before its own
            // default is considered.
            for (const std::string& name : constraint.incompatibleParameters) {
                if (HasParam(name))
                    throw TavloConstraintIncompatibleParameters(key, name);
            }
            continue;
        }
        if (!constraint.defaultValue.empty()) {
            // The default passes through the same typing as given words, so one that does not suit
            // the forced type fails here. Once stored, it counts as present for keys visited
            // later.
            const std::unique_ptr<Value> value =
                Internal::RequireParsedValue(ParseValue(constraint.defaultValue, &constraint));
            parameters.emplace(key, std::make_unique<Parameter>(key, value.get()));
            continue;
        }
        // Reached only without a default, so a default satisfies `required`.
        if (constraint.required)
            throw TavloConstraintMissingValue(key, GetDescription(key));
    }
}

} // namespace Tavlo
