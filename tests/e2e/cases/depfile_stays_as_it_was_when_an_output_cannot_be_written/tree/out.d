out.h: ./old.cpp
