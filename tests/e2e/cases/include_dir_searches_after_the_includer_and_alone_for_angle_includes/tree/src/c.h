#pragma once
int C(); // beside
