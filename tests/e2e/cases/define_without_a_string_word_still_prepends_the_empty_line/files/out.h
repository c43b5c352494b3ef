
#pragma once
#pragma once
int A();
