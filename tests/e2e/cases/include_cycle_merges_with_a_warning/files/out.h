/*
 * Forward-declares two structs, which is enough for pointers and references but not for objects.
 */
#pragma once
#pragma once
struct B;
#pragma once
struct A;
