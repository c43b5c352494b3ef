// Defines X without a guard; reading it twice is legal because the replacement text is identical.
#define X 0
