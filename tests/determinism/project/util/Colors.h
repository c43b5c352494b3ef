/*
 * Names a colour in lowercase; anything but RED reads as green.
 */
#pragma once

enum Color { RED, GREEN };

inline const char* ColorName(const Color color) {
    return color == RED ? "red" : "green";
}
