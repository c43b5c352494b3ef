/*
 * Declares the number parser; its digit helper stays private to the source.
 */
#ifndef TINY_H
#define TINY_H

int tiny_parse(const char *text);

#endif
