/*
* MIT License
* x *\/ int evil = 1; /*
* 
* last line
*/

#pragma once
int answer();
