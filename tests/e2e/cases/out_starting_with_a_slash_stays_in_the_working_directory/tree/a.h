/*
 * Declares A; each including unit sees the prototype once.
 */
#pragma once
int A();
