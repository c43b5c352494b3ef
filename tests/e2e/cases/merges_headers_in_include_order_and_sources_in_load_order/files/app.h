/*
 * Defines Number before the prototype of Twice, which uses it for both argument and result.
 */
#pragma once

/*** ./src/util/types.h ***/

#pragma once
typedef int Number;

/*** ./src/util/math.h ***/

#pragma once
Number Twice(Number n);
