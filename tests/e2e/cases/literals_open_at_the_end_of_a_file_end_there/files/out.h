#pragma once
const char*s="open
char c='x
int c;