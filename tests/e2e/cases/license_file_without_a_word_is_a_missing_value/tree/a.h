/*
 * Declares A without a body, so it can appear in many sources.
 */
#pragma once
int A();
