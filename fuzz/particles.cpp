// Particle files as the preloader hands them to the particle kit: each
// emitter has a name that is one word not opening a comment, settings with a
// key and no "=" in it, no more than the kit's limit in all; the count added
// is the kit's new size, and loading the same file again adds nothing.

#include "FuzzSupport.h"

#include "platform/particles/ParticleKit.h"

#include <cctype>
#include <vector>

namespace {

bool oneWord(std::string const& text) {
    if (text.empty()) return false;
    for (char const c : text)
        if (std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    engine::Data const file(std::vector<char>(reinterpret_cast<char const*>(data),
                                              reinterpret_cast<char const*>(data) + size));
    engine::ParticleKit& kit = engine::ParticleKit::shared();
    kit.reset();
    int const added = kit.loadEmittersFromMemory(file);
    MORVIK_FUZZ_CHECK(added >= 0 && static_cast<std::size_t>(added) == kit.emitterCount());
    MORVIK_FUZZ_CHECK(kit.emitterCount() <= 1024);
    MORVIK_FUZZ_CHECK(!kit.isStopped() || file.bytes() == nullptr);
    MORVIK_FUZZ_CHECK(kit.getOpenFiles() == (file.bytes() != nullptr ? 1 : 0));
    std::string text(reinterpret_cast<char const*>(data), size);
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t const first = text.find_first_not_of(" \t\r\v\f", start);
        if (first < end) {
            std::size_t last = text.find_first_of(" \t\r\v\f", first);
            if (last > end) last = end;
            std::string const name = text.substr(first, last - first);
            if (end - start <= 4096 && name.front() != '#' && kit.emitterCount() < 1024) {
                engine::ParticleKit::Emitter const* emitter = kit.emitter(name);
                MORVIK_FUZZ_CHECK(emitter != nullptr && emitter->name == name && oneWord(name));
                for (auto const& [key, value] : emitter->settings)
                    MORVIK_FUZZ_CHECK(oneWord(key) && key.find('=') == std::string::npos &&
                                      value.find_first_of(" \t\r\n\v\f") == std::string::npos);
            }
        }
        start = end + 1;
    }
    kit.closeFiles();
    MORVIK_FUZZ_CHECK(kit.loadEmittersFromMemory(file) == 0);
    MORVIK_FUZZ_CHECK(static_cast<std::size_t>(added) == kit.emitterCount());
    return 0;
}
