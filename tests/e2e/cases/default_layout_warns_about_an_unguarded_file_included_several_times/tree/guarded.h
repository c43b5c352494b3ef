#pragma once
int settings_loaded(void);
