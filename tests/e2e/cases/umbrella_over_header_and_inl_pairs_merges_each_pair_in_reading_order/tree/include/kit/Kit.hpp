#pragma once
// The one header users include.
#include "Option.hpp"
#include "App.hpp"
