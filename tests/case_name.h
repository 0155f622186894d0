#pragma once

#include <ostream>

namespace case_listing {

// Parameterised tests list a case by its `name` instead of its bytes. A test file brings this
// into the namespace of its case structs with `using case_listing::operator<<;`, where the test
// framework's argument-dependent lookup finds it.
template <typename Case>
auto operator<<(std::ostream& os, const Case& c) -> decltype(os << c.name) {
    return os << c.name;
}

}  // namespace case_listing
