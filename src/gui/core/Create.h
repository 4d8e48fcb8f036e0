// Morvik::create: the only way widgets are made. The object and its owner
// share one allocation (from the blocks the thread keeps, see BlockPool.h),
// the node's weak self is hooked to the owner, and only then the virtual
// init_construct runs, where a class builds its children and may hand out
// shared pointers to itself. If init_construct throws, the owner is released
// (the object destroyed) and the exception goes on. GL thread.
#pragma once

#include "platform/base/BlockPool.h"

#include <memory>
#include <utility>

namespace Morvik {

template <class T, class... Args> std::shared_ptr<T> create(Args&&... args) {
    std::shared_ptr<T> object = engine::makePooled<T>(std::forward<Args>(args)...);
    object->init_construct();
    return object;
}

} // namespace Morvik
