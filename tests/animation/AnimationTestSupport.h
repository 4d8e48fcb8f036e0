// Helpers of the animation tests: time ticks through the real Updater and
// engine data buffers from strings.
#pragma once

#include "app/bus/Model.h"
#include "platform/base/FileUtils.h"

#include <memory>
#include <string>
#include <vector>

namespace animtest {

inline void tick(int times = 1, float dt = 1.0f / 30) {
    for (int i = 0; i < times; ++i) dispatchTimeTick(*Updater::sharedInstance(), dt);
}

inline std::shared_ptr<engine::Data const> dataOf(std::string const& bytes) {
    return std::make_shared<engine::Data>(std::vector<char>(bytes.begin(), bytes.end()));
}

} // namespace animtest
