/*
 * Supplies the closing mark as a literal; inline permits inclusion in several sources.
 */
#pragma once

inline const char* Punctuation() {
    return "!";
}
