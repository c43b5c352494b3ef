#pragma once
#pragma once
int run(int op);
case 1: return 10;
case 2: return 20;
