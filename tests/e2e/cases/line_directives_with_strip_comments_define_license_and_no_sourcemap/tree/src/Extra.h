/*
 * Declares Extra, so other sources can call it without its body.
 */
#pragma once
int Extra();
