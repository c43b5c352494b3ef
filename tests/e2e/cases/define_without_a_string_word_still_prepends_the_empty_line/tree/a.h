/*
 * Makes A callable from any source that includes this header.
 */
#pragma once
int A();
