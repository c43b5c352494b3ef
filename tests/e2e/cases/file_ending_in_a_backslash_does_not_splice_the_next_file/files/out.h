#pragma once
// note \

int b;
