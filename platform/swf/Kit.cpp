/*
 * Holds the settings of the SWF kit in one static object and loads movies from files or bytes. The
 * setters only store a value, and the code here reads it when called, so a change takes effect
 * from the next call. A path goes through the installed opener or fopen, is read whole under the
 * inflate cap, and then joins the byte version, which hands over to MovieDefinition.
 */
#include "platform/swf/Kit.h"

#include "platform/swf/instance/Root.h"
#include "platform/swf/parse/MovieDefinition.h"

#include <memory>
#include <random>
#include <vector>

namespace swf {

namespace {

// The handler and glyph provider are plain pointers that nothing here deletes, so they must
// outlive their use. The generator has a fixed seed: without a random source each run draws the
// same sequence.
struct KitState {
    RenderHandler* handler = nullptr;
    FileOpener opener;
    LogCallback log;
    bool verbose = false;
    GlyphProvider* glyphs = nullptr;
    RandomSource random;
    std::mt19937 generator{0x5eed};
    std::size_t inflateCap = kDefaultInflateCap;
};

// Built on the first call, so the setters also work during the start-up of other static objects.
KitState& kit() {
    static KitState state;
    return state;
}

// A movie file is read whole; one beyond the inflate cap is not a movie the
// kit would show.
std::vector<std::uint8_t> readAll(std::FILE* file, std::size_t cap) {
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[64 * 1024];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        // Checked before the bytes are added, so the buffer never passes the cap. With a cap of
        // 100000 a first chunk of 65536 fits; a second of 34464 just fits, and one more byte makes
        // the result empty, not cut short.
        if (bytes.size() + n > cap) return {};
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

} // namespace

void setRenderHandler(RenderHandler* handler) {
    kit().handler = handler;
}
RenderHandler* getRenderHandler() {
    return kit().handler;
}

void setFileOpener(FileOpener opener) {
    kit().opener = std::move(opener);
}
void setLogCallback(LogCallback callback) {
    kit().log = std::move(callback);
}
void setVerboseParse(bool on) {
    kit().verbose = on;
}
bool getVerboseParse() {
    return kit().verbose;
}
// Creating a provider does not install it; that takes a call to setGlyphProvider.
GlyphProvider* createGlyphProvider() {
    return new GlyphProvider();
}
void setGlyphProvider(GlyphProvider* provider) {
    kit().glyphs = provider;
}
GlyphProvider* getGlyphProvider() {
    return kit().glyphs;
}

void setRandomSource(RandomSource source) {
    kit().random = std::move(source);
}
std::uint32_t random32() {
    KitState& k = kit();
    // The generator's result type may be wider than 32 bits, but its values fit, so the cast loses
    // nothing.
    return k.random ? k.random() : static_cast<std::uint32_t>(k.generator());
}

void setInflateCap(std::size_t bytes) {
    kit().inflateCap = bytes;
}
std::size_t getInflateCap() {
    return kit().inflateCap;
}

Ref<MovieDefinition> Player::createMovie(std::uint8_t const* data, std::size_t size,
                                         std::string const& name) {
    return MovieDefinition::create(data, size, name);
}

Ref<MovieDefinition> Player::createMovie(std::string const& path) {
    KitState& k = kit();
    std::FILE* file = k.opener ? k.opener(path.c_str()) : std::fopen(path.c_str(), "rb");
    if (!file) {
        // An empty std::function throws when called, so the callback is tested first.
        if (k.log) k.log(true, ("cannot open " + path).c_str());
        return nullptr;
    }
    std::vector<std::uint8_t> const bytes = readAll(file, k.inflateCap);
    // The stream is closed here whoever opened it, so an opener must return one that fclose can
    // close, and must not close it itself.
    std::fclose(file);
    // A file over the cap arrives here as zero bytes. The path serves as the movie's name.
    return createMovie(bytes.data(), bytes.size(), path);
}

void Player::setRoot(Ref<Root> root) {
    root_ = std::move(root);
}

} // namespace swf
