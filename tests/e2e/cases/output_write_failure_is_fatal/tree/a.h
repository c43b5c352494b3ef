/*
 * Declares A once per unit and leaves its definition to a source.
 */
#pragma once
int A();
