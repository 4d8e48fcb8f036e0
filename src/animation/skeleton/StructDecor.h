// The description of one skeleton decoration as the pack manager builds it
// and SkeletonDecoration reads it: the atlas texture and its frame list once
// the background worker returned them, how it dresses, the pack it came from,
// the layers it fills and, for a look, the look's id. Plain values; GL thread.
#pragma once

#include <boost/any.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Data;
} // namespace engine

// One layer a decoration fills: the skeleton layer, the stem of its picture
// names and the part template's placement flags.
struct structLayerDecor {
    std::string name;
    std::string file;
    bool above = false;
    bool pair = false;
    bool replacement = false;
};

struct structDecor {
    std::shared_ptr<engine::Data> data;
    // A parsed property list, as Utils::dictionaryWithData gives it.
    std::shared_ptr<std::unordered_map<std::string, boost::any>> dict;
    int type = 0;
    std::string name;
    std::vector<structLayerDecor> layers;
    int value = 0;
};
