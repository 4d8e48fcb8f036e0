#include "tools/localworld/CustomData.h"

#include <fstream>
#include <stdexcept>

namespace localworld {

namespace fs = std::filesystem;

CustomData::CustomData(fs::path file) : file_(std::move(file)) {
    std::error_code error;
    if (!fs::exists(file_, error)) return;
    std::ifstream in(file_);
    kept_ = nlohmann::json::parse(in, nullptr, false);
    if (!kept_.is_object())
        throw std::runtime_error("local world: " + file_.string() + " is not a JSON object");
}

bool CustomData::store(std::string const& uid, std::string const& key, std::string const& value) {
    if (uid.empty() || key.empty()) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    kept_[uid][key] = value;
    save_();
    return true;
}

void CustomData::clear(std::string const& uid) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (kept_.erase(uid) > 0) save_();
}

std::optional<core::Amf> CustomData::of(std::string const& uid) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto const found = kept_.find(uid);
    if (found == kept_.end() || !found->is_object() || found->empty()) return std::nullopt;
    core::Amf out(core::Amf::TypeArray);
    for (auto const& [key, value] : found->items())
        if (value.is_string()) out[key] = core::Amf(value.get<std::string>());
    return out;
}

// Written whole beside the file and moved over it, so a stop half-way
// leaves the older copy.
void CustomData::save_() const {
    fs::path const temporary = file_.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << kept_.dump(1);
        if (!out) throw std::runtime_error("local world: cannot store " + file_.string());
    }
    fs::rename(temporary, file_);
}

} // namespace localworld
