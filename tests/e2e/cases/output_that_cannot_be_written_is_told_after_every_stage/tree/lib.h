/* Defines a global named lib, zero at start, rather than merely declaring it. */
int lib;
