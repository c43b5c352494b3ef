#pragma once
int B(); // first
