/* Vectors. */
#ifndef VEC_H
#define VEC_H
struct Vec {
    int x, y;
};
#endif /* VEC_H */
