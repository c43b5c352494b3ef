/*
 * Names int as Number, so an edit here retypes Twice's argument and result together.
 */
#pragma once
typedef int Number;
