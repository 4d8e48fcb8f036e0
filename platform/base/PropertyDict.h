// A property list as the engine takes it: texts and nested dictionaries by
// key (arrays are not kept). The frame cache reads frame lists in this form;
// the client fills it from its own property-list reader, so the engine needs
// no XML. A plain value; any thread.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

struct PropertyDict {
    std::map<std::string, std::string> texts;
    std::map<std::string, std::shared_ptr<PropertyDict>> dicts;

    // Null when the key is absent or of the other kind.
    std::string const* text(std::string const& key) const {
        auto it = texts.find(key);
        return it == texts.end() ? nullptr : &it->second;
    }
    PropertyDict const* dict(std::string const& key) const {
        auto it = dicts.find(key);
        return it == dicts.end() ? nullptr : it->second.get();
    }
};

} // namespace engine
