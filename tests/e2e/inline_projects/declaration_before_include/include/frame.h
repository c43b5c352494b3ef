/*
 * Describes one link of a frame chain; in C, the typedef of Frame must come before this text.
 */
#ifndef FRAME_H
#define FRAME_H

struct Frame {
    int value;
    Frame *previous;
};

#endif
