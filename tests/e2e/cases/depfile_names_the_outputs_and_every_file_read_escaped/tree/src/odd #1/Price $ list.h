/*
 * Defines PRICE as a string literal, quotes included, so it can be joined to neighbouring
 * literals.
 */
#pragma once
#define PRICE "$5"
