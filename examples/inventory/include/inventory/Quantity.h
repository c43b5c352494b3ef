#pragma once

namespace inventory {

/// A count of pieces of one item.
using Quantity = long long;

} // namespace inventory
