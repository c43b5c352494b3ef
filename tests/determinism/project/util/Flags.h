#pragma once

// Switched on by the example's build.
constexpr bool kVerboseFlag = false;
