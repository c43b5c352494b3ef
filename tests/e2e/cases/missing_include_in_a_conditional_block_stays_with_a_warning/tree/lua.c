/* Returns LUA_ANSWER, which must be defined beforehand because this source includes nothing;
   onelua.c reads lua.h first for that. */
int answer(void) { return LUA_ANSWER; }
