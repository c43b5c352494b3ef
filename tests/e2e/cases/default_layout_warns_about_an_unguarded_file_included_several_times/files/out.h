/*
 * Declares settings_loaded and lists settings whose expansion depends on the SETTING macro in
 * force where this is read.
 */
#pragma once
#pragma once
int settings_loaded(void);
SETTING(width, 80)
SETTING(height, 25)
