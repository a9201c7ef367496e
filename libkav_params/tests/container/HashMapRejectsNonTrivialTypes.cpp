// Must not compile: a HashMap copies its values bitwise.
#include <string>

#include "container/HashMap.h"

int main() {
    kav::container::CustomAllocator* allocator = nullptr;
    kav::container::HashMap<int, std::string> map(allocator);
    return static_cast<int>(map.size());
}
