#pragma once

/// The words every greeting opens with.
inline const char* Salutation() {
    return "Hello, ";
}
