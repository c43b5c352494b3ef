/*
 * Declares A apart from its definition, which belongs in one source.
 */
#pragma once
int A();
