// Entry point: several headers are ready to be placed at the same time.
#include "core/Registry.h"
#include "util/Colors.h"
#include "util/Flags.h"
#include "util/Numbers.h"
#include "util/Strings.h"

#include <iostream>

int main() {
    Registry registry;
    registry.Add(Item{"apple", Twice(2)});
    std::cout << Upper(registry.Describe()) << ' ' << ColorName(RED) << ' ' << kVerboseFlag << '\n';
    return 0;
}
