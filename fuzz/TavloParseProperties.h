/*
 * Runs one fuzz input through a CmdArgsInterface and throws PropertyViolation, by way of Require,
 * when the outcome breaks an expectation. The bytes are cut into words and the words into an argv
 * array, and a fixed set of constraints and abbreviations is registered before Parse runs. An
 * expected failure ends the check early; after a success the typed keys, the given parameter
 * words, their getters and the help text are exercised in turn.
 */
#pragma once

#include "../library/Tavlo.h"
#include "PropertyCheck.h"

#include <stdexcept>
#include <string>
#include <vector>

/// What Parse must keep for any argument vector with crash-on-fail off: only the library's own
/// exceptions, or the runtime error "Unable to parse parameter!", reach the caller, and after a
/// successful parse every parameter word given is present with the type its constraint forces.
/// The input holds the words after the program name, separated by NUL bytes; its first byte picks
/// optional registrations (a required key, an incompatibility).
inline void CheckTavloParseProperties(const std::string& input) {
    using Tavlo::DATA_TYPE;
    using Tavlo::ParamConstraint;
    using Words = std::vector<std::string>;

    // The bit of value 1 adds the required `--need`, the bit of value 2 makes `--int` incompatible
    // with `--flag`; 3 turns on both. An empty input counts as 0.
    const unsigned char choice = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
    std::vector<std::string> words{"prog"};
    std::string word;
    for (std::size_t i = 1; i < input.size(); ++i) {
        if (input[i] == '\0') {
            words.push_back(word);
            word.clear();
        } else {
            word.push_back(input[i]);
        }
    }
    // The last word has no NUL after it, so it is added here, even when empty: a trailing NUL
    // gives one more empty word. A one-byte input leaves only `prog`.
    if (input.size() > 1) {
        words.push_back(word);
    }
    std::vector<const char*> argv;
    // Iterating by reference matters, as c_str() of a copy would dangle. `words` must not change
    // from here on, because argv points into its strings.
    for (const std::string& each : words) {
        argv.push_back(each.c_str());
    }

    struct Typed {
        const char* key;
        DATA_TYPE type;
    };
    const Typed typed[] = {{"--int", DATA_TYPE::INT},
                           {"--float", DATA_TYPE::FLOAT},
                           {"--str", DATA_TYPE::STRING},
                           {"--list", DATA_TYPE::LIST},
                           {"--flag", DATA_TYPE::VOID}};

    Tavlo::CmdArgsInterface cmdArgs;
    // With either flag on, Parse could call std::exit and end the whole fuzzing process instead of
    // returning or throwing.
    cmdArgs.SetCrashOnFail(false);
    cmdArgs.SetCatchHelp(false);
    cmdArgs.SetBriefDescription("fuzzed");
    cmdArgs.RegisterConstraint("--int",
                               ParamConstraint(true, DATA_TYPE::INT, Words{"7"}, false,
                                               (choice & 2) != 0 ? Words{"--flag"} : Words{}));
    cmdArgs.RegisterConstraint("--float",
                               ParamConstraint(true, DATA_TYPE::FLOAT, Words{}, false, Words{}));
    cmdArgs.RegisterConstraint(
        "--str", ParamConstraint(true, DATA_TYPE::STRING, Words{"x"}, false, Words{}));
    cmdArgs.RegisterConstraint(
        "--list", ParamConstraint(true, DATA_TYPE::LIST, Words{"a", "1", "2.5"}, false, Words{}));
    cmdArgs.RegisterConstraint("--flag", ParamConstraint::TypeSafety(DATA_TYPE::VOID, true));
    if ((choice & 1) != 0) {
        cmdArgs.RegisterConstraint("--need",
                                   ParamConstraint(false, DATA_TYPE::VOID, Words{}, true, Words{}));
    }
    cmdArgs.RegisterDescription("--int", "An integer.");
    cmdArgs.RegisterAbbreviation("-i", "--int");
    cmdArgs.RegisterAbbreviation("-l", "--list");
    // Expansion is a single pass, so `-x` becomes `-i` and not `--int`; the loop over the words
    // then skips it as no parameter.
    cmdArgs.RegisterAbbreviation("-x", "-i");

    try {
        cmdArgs.Parse(static_cast<int>(argv.size()), argv.data());
    } catch (const Tavlo::TavloException&) {
        return;
    } catch (const std::runtime_error& error) {
        Require(std::string(error.what()) == "Unable to parse parameter!",
                std::string("unexpected runtime error: ") + error.what());
        return;
    }

    for (const Typed& each : typed) {
        if (cmdArgs.HasParam(each.key)) {
            Require(cmdArgs[each.key].GetDataType() == each.type,
                    std::string("wrong type for ") + each.key);
        }
    }
    for (std::size_t i = 1; i < words.size(); ++i) {
        std::string key = words[i];
        // Repeats the one-step replacement that Parse made, so the key looked up is the one that
        // was stored.
        if (cmdArgs.HasAbbreviation(key)) {
            key = cmdArgs.GetAbbreviation(key);
        }
        if (key.size() <= 2 || key.compare(0, 2, "--") != 0) {
            continue;
        }
        Require(cmdArgs.HasParam(key), "parameter " + key + " was given but is missing");
        const Tavlo::Value& value = cmdArgs[key];
        // Stands outside tryGet, so an exception here escapes as a finding, whereas the typed
        // getters below may refuse a conversion.
        value.GetAsOsString();
        const auto tryGet = [](const auto& get) {
            try {
                get();
            } catch (const Tavlo::TavloValueNotConvertibleException&) {
            }
        };
        tryGet([&value] { value.GetInt64(); });
        tryGet([&value] { value.GetInt32(); });
        tryGet([&value] { value.GetFloat64(); });
        tryGet([&value] { value.GetFloat32(); });
        tryGet([&value] { value.GetString(); });
        tryGet([&value] { value.GetList(); });
    }
    cmdArgs.GenerateDocumentation();
}
