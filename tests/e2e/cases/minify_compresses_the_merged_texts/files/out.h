#pragma once
#pragma once
#include<vector>