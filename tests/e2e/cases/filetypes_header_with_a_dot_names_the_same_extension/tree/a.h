/*
 * Declares A for its callers, while a.cpp holds the definition.
 */
#pragma once
int A();
