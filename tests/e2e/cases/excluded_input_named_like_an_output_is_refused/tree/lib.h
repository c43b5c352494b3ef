/* Links two sources: main.cpp calls lib and tests.cpp defines it. */
int lib();
