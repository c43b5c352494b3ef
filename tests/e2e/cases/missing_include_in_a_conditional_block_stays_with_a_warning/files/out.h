/*
 * Defines LUA_ANSWER as 42 and declares answer, which returns it; the LUA_H guard covers only the
 * prototype.
 */
#pragma once

/*** ./luaconf.h ***/

#define LUA_ANSWER 42

/*** ./lua.h ***/

#ifndef LUA_H
#define LUA_H
int answer(void);
#endif
