/* Sets the number that answer in lua.c returns. */
#define LUA_ANSWER 42
