#pragma once

#include <string>

// A small test harness: each TEST_CASE registers itself before main runs, and main runs them all.
namespace checks {

using TestFunction = void (*)();

/// Adds a test to the run; always true, so that a static flag can hold the call.
bool Register(const char* name, TestFunction test);

/// Notes a failed check at file:line.
void Fail(const char* file, int line, const std::string& what);

/// Runs every registered test; returns the number of failed checks.
int RunAll();

} // namespace checks

#define CHECK(condition) ((condition) ? (void)0 : ::checks::Fail(__FILE__, __LINE__, #condition))

#define CHECK_THROWS(statement)                                                                    \
    do {                                                                                           \
        bool thrown = false;                                                                       \
        try {                                                                                      \
            statement;                                                                             \
        } catch (const std::exception&) {                                                          \
            thrown = true;                                                                         \
        }                                                                                          \
        CHECK(thrown);                                                                             \
    } while (false)

#define TEST_CASE(name)                                                                            \
    static void name();                                                                            \
    static const bool name##Registered = ::checks::Register(#name, name);                          \
    static void name()
