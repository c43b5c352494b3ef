/*
 * Keeps the registries and settings that Parse and GenerateDocumentation read, and answers queries
 * on the parsed parameters. Registering only stores data, so it must happen before Parse to have
 * an effect on parsing. Queries look keys up without inserting them, so asking for an unknown key
 * leaves the maps unchanged.
 */
#include "CmdArgsInterface.h"

#include "Placeholders.h"
#include "TavloExceptions.h"

namespace Tavlo {

CmdArgsInterface::CmdArgsInterface() = default;

CmdArgsInterface::CmdArgsInterface(const int argc, const char* const* argv) {
    // The registries are still empty here, so no constraint or abbreviation applies. A library
    // error ends the process, while an unconvertible number leaves the constructor as
    // std::runtime_error.
    Parse(argc, argv);
}

CmdArgsInterface::~CmdArgsInterface() = default;

void CmdArgsInterface::RegisterDescription(const std::string& parameter,
                                           const std::string& description) {
    // Unlike an abbreviation, a description registered again replaces the earlier one.
    parameterDescriptions[parameter] = description;
}

const std::string& CmdArgsInterface::GetDescription(const std::string& parameter) const {
    const auto found = parameterDescriptions.find(parameter);
    if (found == parameterDescriptions.end())
        return Placeholders::g_emptyString;
    // The reference points into the map and is valid only until this description is cleared.
    return found->second;
}

bool CmdArgsInterface::HasDescription(const std::string& parameter) const {
    return parameterDescriptions.count(parameter) > 0;
}

void CmdArgsInterface::ClearDescription(const std::string& parameter) {
    parameterDescriptions.erase(parameter);
}

void CmdArgsInterface::ClearDescriptions() {
    parameterDescriptions.clear();
}

void CmdArgsInterface::RegisterAbbreviation(const std::string& abbreviation,
                                            const std::string& target) {
    // emplace leaves an existing entry alone: after `-i` to `--int`, registering `-i` to `--in`
    // changes nothing until ClearAbbreviation("-i") is called.
    abbreviations.emplace(abbreviation, target);
}

const std::string& CmdArgsInterface::GetAbbreviation(const std::string& abbreviation) const {
    const auto found = abbreviations.find(abbreviation);
    if (found == abbreviations.end())
        return Placeholders::g_emptyString;
    return found->second;
}

bool CmdArgsInterface::HasAbbreviation(const std::string& abbreviation) const {
    return abbreviations.count(abbreviation) > 0;
}

void CmdArgsInterface::ClearAbbreviation(const std::string& abbreviation) {
    abbreviations.erase(abbreviation);
}

void CmdArgsInterface::ClearAbbreviations() {
    abbreviations.clear();
}

void CmdArgsInterface::RegisterConstraint(const std::string& key,
                                          const ParamConstraint& constraint) {
    ParamConstraint& stored = parameterConstraints[key];
    stored = constraint;
    // Must follow the assignment, which overwrites `key` with the caller's. ParseValue takes the
    // name and description for a type mismatch from this field.
    stored.key = key;
}

ParamConstraint CmdArgsInterface::GetConstraint(const std::string& key) const {
    const ParamConstraint* const constraint = GetConstraintForKey(key);
    if (constraint == nullptr)
        return ParamConstraint();
    return *constraint;
}

void CmdArgsInterface::ClearConstraint(const std::string& key) {
    parameterConstraints.erase(key);
}

void CmdArgsInterface::ClearConstraints() {
    parameterConstraints.clear();
}

const ParamConstraint* CmdArgsInterface::GetConstraintForKey(const std::string& key) const {
    const auto found = parameterConstraints.find(key);
    if (found == parameterConstraints.end())
        return nullptr;
    // Points into the map, so it stays valid while other keys are registered but not after this
    // one is cleared.
    return &found->second;
}

void CmdArgsInterface::SetBriefDescription(const std::string& description) {
    briefDescription = description;
}

const std::string& CmdArgsInterface::GetBriefDescription() const {
    return briefDescription;
}

void CmdArgsInterface::SetCrashOnFail(const bool enabled) {
    crashOnFail = enabled;
}

bool CmdArgsInterface::GetCrashOnFail() const {
    return crashOnFail;
}

void CmdArgsInterface::SetCatchHelp(const bool enabled) {
    catchHelp = enabled;
}

bool CmdArgsInterface::GetCatchHelp() const {
    return catchHelp;
}

bool CmdArgsInterface::HasParam(const std::string& key) const {
    return parameters.count(key) > 0;
}

const Value& CmdArgsInterface::operator[](const std::string& key) const {
    const auto found = parameters.find(key);
    // Optional parameters without a default can be absent after a successful Parse, so callers
    // check HasParam first or handle the exception.
    if (found == parameters.end())
        throw TavloInvalidKeyException();
    return *found->second->GetValue();
}

const std::string& CmdArgsInterface::GetExecutableName() const {
    return executableName;
}

} // namespace Tavlo
