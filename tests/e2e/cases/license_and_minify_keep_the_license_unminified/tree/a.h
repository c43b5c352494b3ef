#pragma once
int A();
