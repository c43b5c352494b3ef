#pragma once
#pragma once
// header

