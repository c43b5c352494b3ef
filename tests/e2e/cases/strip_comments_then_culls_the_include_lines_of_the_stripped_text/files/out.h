/*
 * Declares g and defines k inline, so several units can include k's body.
 */
#pragma once
#pragma once
int g();
#pragma once
inline int k() { return 3; }
