#pragma once
#pragma once
struct A;
#pragma once
struct B;
