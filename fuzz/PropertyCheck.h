#pragma once

#include <stdexcept>
#include <string>

/// A property of a fuzz target that an input broke. Left uncaught in a fuzzer, it aborts the run
/// and the fuzzer keeps the input; replayed by a test, it becomes a failure with this message.
class PropertyViolation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Throws PropertyViolation with `what` unless `holds`.
inline void Require(const bool holds, const std::string& what) {
    if (!holds) {
        throw PropertyViolation(what);
    }
}
