#pragma once
int D(); // include
