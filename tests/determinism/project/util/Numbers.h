#pragma once

/// Doubles a count.
inline int Twice(const int value) {
    return 2 * value;
}
