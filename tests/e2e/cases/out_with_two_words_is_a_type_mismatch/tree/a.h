/*
 * Declares A and pulls in no other headers.
 */
#pragma once
int A();
