/* Defines the integer itself, not just a declaration, so linked units cannot share it. */
int lib;
