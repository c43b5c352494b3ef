/*
* Line one
* Line two
*/

#pragma once
#pragma once
int A();
