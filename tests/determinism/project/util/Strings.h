/*
 * Declares text helpers; Upper takes a copy, leaving the caller's string unchanged.
 */
#pragma once

#include <string>

std::string Upper(std::string text);
std::string Join(const std::string& left, const std::string& right);
