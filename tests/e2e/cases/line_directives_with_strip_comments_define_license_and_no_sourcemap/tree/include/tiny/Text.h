#pragma once
/* Text: a
   fixed buffer. */
struct Text {
    const char* data;
};
