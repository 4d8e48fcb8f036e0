// The dynamic type of what a pointer (raw or smart) points at. Taken from a
// named reference, as typeid of a call's result (a smart pointer's `*`)
// evaluates the call, which clang warns about.
#pragma once

#include <typeindex>
#include <typeinfo>

namespace testing_support {

template <class Pointer> std::type_index dynamicType(Pointer const& pointer) {
    auto const& object = *pointer;
    return typeid(object);
}

} // namespace testing_support
