/*** ./left/left.h ***/
#ifndef UNIFOLD_ONCE_CA4E296CCD697D39
#define UNIFOLD_ONCE_CA4E296CCD697D39
/*** ./left/shared.h ***/
#ifndef UNIFOLD_ONCE_52E98B9930A4EE41
#define UNIFOLD_ONCE_52E98B9930A4EE41
// Shares its guard macro with the copy under right/, so whichever is read first supplies the one
// definition of Shared.
inline int Shared() { return 7; }
#endif
/*** ./left/left.h ***/
int Left();
#endif
/*** ./right/right.h ***/
#ifndef UNIFOLD_ONCE_B4D5E62750E89F92
#define UNIFOLD_ONCE_B4D5E62750E89F92
/*** ./right/shared.h ***/
#ifndef UNIFOLD_ONCE_52E98B9930A4EE41
#define UNIFOLD_ONCE_52E98B9930A4EE41
// Skipped here because the left copy has already defined this guard; under a different macro name,
// Shared would be defined twice in one unit.
inline int Shared() { return 7; }
#endif
/*** ./right/right.h ***/
int Right();
#endif
/*** ./main.cpp ***/
int main() { return Shared() - 7; }
