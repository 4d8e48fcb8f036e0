#include "platform/particles/ParticleKit.h"

#include <sstream>

namespace engine {

namespace {
constexpr std::size_t kMaxLine = 4096;
constexpr std::size_t kMaxEmitters = 1024;
} // namespace

ParticleKit& ParticleKit::shared() {
    static ParticleKit kit;
    return kit;
}

int ParticleKit::loadEmittersFromMemory(Data const& file) {
    if (file.bytes() == nullptr) return 0;
    ++openFiles_;
    stopped_ = false;
    int added = 0;
    std::string_view const text(file.bytes(), file.size());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.size() > kMaxLine) continue;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::istringstream words{std::string(line)};
        Emitter emitter;
        if (!(words >> emitter.name) || emitter.name.front() == '#') continue;
        for (std::string word; words >> word;) {
            std::size_t const eq = word.find('=');
            if (eq == std::string::npos || eq == 0) continue;
            emitter.settings.emplace(word.substr(0, eq), word.substr(eq + 1));
        }
        if (emitters_.size() >= kMaxEmitters) break;
        if (emitters_.emplace(emitter.name, std::move(emitter)).second) ++added;
    }
    return added;
}

void ParticleKit::reset() {
    emitters_.clear();
    openFiles_ = 0;
    stopped_ = false;
}

ParticleKit::Emitter const* ParticleKit::emitter(std::string const& name) const {
    auto const found = emitters_.find(name);
    return found == emitters_.end() ? nullptr : &found->second;
}

} // namespace engine
