/*** ./vec.h ***/
/* Vectors. */
#ifndef VEC_H
#define VEC_H
struct Vec {
    int x, y;
};
#endif /* VEC_H */
/*** ./main.cpp ***/
#define ITEM(name) int name = 1;
/*** ./item.inc ***/
ITEM(first)
/*** ./main.cpp ***/
#undef ITEM
#define ITEM(name) int name##_twice = 2;
/*** ./item.inc ***/
ITEM(first)
/*** ./main.cpp ***/
int main() { return first + first_twice - 3; }
