#include "ChunkedMinifyProperties.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A broken property throws, and the uncaught exception aborts the run so that the fuzzer keeps
// the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    CheckChunkedMinifyMatchesWhole(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
