/*
 * Stores the tests that register during static initialization, runs them in that order and counts
 * failed checks. The count becomes the exit status: 0 when all passed, otherwise 1.
 */
#include "Check.h"

#include <cstdio>
#include <vector>

namespace checks {

namespace {

struct Registered {
    const char* name;
    TestFunction test;
};

std::vector<Registered>& Registry() {
    // Built on the first call, so a test file may register before this file's own statics are set
    // up.
    static std::vector<Registered> tests;
    return tests;
}

int failures = 0;

} // namespace

bool Register(const char* name, const TestFunction test) {
    Registry().push_back({name, test});
    return true;
}

void Fail(const char* file, const int line, const std::string& what) {
    std::printf("%s:%d: check failed: %s\n", file, line, what.c_str());
    ++failures;
}

int RunAll() {
    for (const Registered& registered : Registry()) {
        // A rise in the shared count during the call marks this test as failed.
        const int before = failures;
        registered.test();
        std::printf("%s %s\n", failures == before ? "ok  " : "FAIL", registered.name);
    }
    return failures;
}

} // namespace checks

int main() {
    const int failed = checks::RunAll();
    std::printf("%d failed check(s)\n", failed);
    return failed == 0 ? 0 : 1;
}
