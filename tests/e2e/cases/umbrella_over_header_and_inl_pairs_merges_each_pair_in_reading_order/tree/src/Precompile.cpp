// The library's compiled part: every out-of-line definition.
#include "../include/kit/impl/Option_inl.hpp"
#include "../include/kit/impl/App_inl.hpp"
