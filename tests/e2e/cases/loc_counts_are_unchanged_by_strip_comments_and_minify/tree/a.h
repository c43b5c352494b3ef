#pragma once
// header

