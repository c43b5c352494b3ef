#pragma once

#include "ParamConstraint.h"
#include "Parameter.h"
#include "Value.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavlo {

/// The program's single entry object into the library: register descriptions, abbreviations,
/// constraints and a brief description, call Parse once, then query the typed parameters.
/// Registries and help entries are kept in ascending byte order of their keys.
class CmdArgsInterface {
public:
    CmdArgsInterface();
    /// Constructs with both flags on and parses at once.
    CmdArgsInterface(int argc, const char* const* argv);
    ~CmdArgsInterface();
    CmdArgsInterface(const CmdArgsInterface&) = delete;
    CmdArgsInterface& operator=(const CmdArgsInterface&) = delete;
    CmdArgsInterface(CmdArgsInterface&&) = delete;
    CmdArgsInterface& operator=(CmdArgsInterface&&) = delete;

    void RegisterDescription(const std::string& parameter, const std::string& description);
    /// The registered description, or an empty text.
    const std::string& GetDescription(const std::string& parameter) const;
    bool HasDescription(const std::string& parameter) const;
    void ClearDescription(const std::string& parameter);
    void ClearDescriptions();

    /// Maps `abbreviation` to the full key `target`; an abbreviation keeps its first target.
    void RegisterAbbreviation(const std::string& abbreviation, const std::string& target);
    /// The full key the abbreviation stands for, or an empty text.
    const std::string& GetAbbreviation(const std::string& abbreviation) const;
    bool HasAbbreviation(const std::string& abbreviation) const;
    void ClearAbbreviation(const std::string& abbreviation);
    void ClearAbbreviations();

    /// Stores a copy whose `key` is set to `key`, replacing an earlier constraint.
    void RegisterConstraint(const std::string& key, const ParamConstraint& constraint);
    /// A copy of the registered constraint; a default constraint when none is registered.
    ParamConstraint GetConstraint(const std::string& key) const;
    void ClearConstraint(const std::string& key);
    void ClearConstraints();

    void SetBriefDescription(const std::string& description);
    const std::string& GetBriefDescription() const;

    /// When on, Parse reports a library error with the help text and ends the process.
    void SetCrashOnFail(bool enabled);
    bool GetCrashOnFail() const;
    /// When on, Parse answers "--help" with the help text and ends the process with status 0.
    void SetCatchHelp(bool enabled);
    bool GetCatchHelp() const;

    /// True for parameters given on the command line and for those filled in from defaults.
    bool HasParam(const std::string& key) const;
    /// The parameter's value; throws TavloInvalidKeyException when HasParam(key) is false.
    const Value& operator[](const std::string& key) const;
    const std::string& GetExecutableName() const;

    /// Turns the argument list into typed parameters, adding to those of an earlier parse (the
    /// first value of a key wins). Library errors end the process or reach the caller according
    /// to the crash-on-fail flag; an unconvertible number throws std::runtime_error.
    void Parse(int argc, const char* const* argv);

    /// The help text built from the brief description and the registries.
    std::string GenerateDocumentation() const;

private:
    void PopulateRawArgs(int argc, const char* const* argv);
    void ExpandAbbreviations();
    std::size_t ParseNextParameter(std::size_t index, std::unique_ptr<Parameter>& out);
    /// Null when a numeric word cannot be converted; `constraint` may be null.
    std::unique_ptr<Value> ParseValue(const std::vector<std::string>& values,
                                      const ParamConstraint* constraint) const;
    /// A list of the words, each parsed alone; throws std::runtime_error if one cannot be.
    std::unique_ptr<Value> ParseList(const std::vector<std::string>& values) const;
    void ApplyConstraints();
    const ParamConstraint* GetConstraintForKey(const std::string& key) const;
    /// Reports a library failure: ends the process with `exitStatus` when crash-on-fail is on,
    /// otherwise throws a copy of `failure`.
    template <class Failure>
    [[noreturn]] void Fail(const Failure& failure, int exitStatus) const;

    std::string executableName;
    std::map<std::string, std::unique_ptr<Parameter>> parameters;
    std::map<std::string, std::string> abbreviations;
    std::map<std::string, ParamConstraint> parameterConstraints;
    std::vector<std::string> rawArgs;
    std::map<std::string, std::string> parameterDescriptions;
    std::string briefDescription;
    bool catchHelp = true;
    bool crashOnFail = true;
};

} // namespace Tavlo
