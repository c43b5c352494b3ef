#pragma once
int B(); // include
