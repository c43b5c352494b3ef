/*
 * Declares answer and brings in luaconf.h for LUA_ANSWER, both under one guard.
 */
#ifndef LUA_H
#define LUA_H
#include "luaconf.h"
int answer(void);
#endif
