/*
 * Unpacks a location's archive into an atlas, a frame dictionary and a layout. The three members
 * and the XML root are checked before anything is built, and the layout numbers all pass through
 * one bounded reader.
 */
#include "fight/scene/ArenaPackage.h"

#include "app/files/FileUtils.h"
#include "platform/base/FileUtils.h"
#include "resources/io/TarExtractor.h"

#include <pugixml.hpp>

#include <cmath>

namespace {

// Sizes and positions beyond this are no arena: clamping keeps the integer
// floor lines and pixel maths defined.
constexpr float kLargest = 1.0e6f;

// The finite check has to precede the clamp, because fmin and fmax pass over a NaN and would turn
// it into 1.0e6. A NaN or infinity gives 0, while 5.0e7 gives 1.0e6.
float number(pugi::xml_node const& node, char const* name) {
    float const value = Utils::readFloat(node, name, 0.0f);
    if (!std::isfinite(value)) return 0.0f;
    return std::fmax(-kLargest, std::fmin(kLargest, value));
}

} // namespace

bool readArenaPackage(std::shared_ptr<engine::Data> const& archive, ArenaPackage& out) {
    if (!archive) return false;
    TarExtractor const tar(archive);
    auto atlas = tar.extract("arena.c4bpp.pvr.ccz");
    auto const list = tar.extract("arena.c4bpp.pvr.plist");
    auto const xml = tar.extract("arena.xml");
    if (!atlas || !list || !xml) return false;

    pugi::xml_document document;
    if (!document.load_buffer(xml->bytes(), xml->size())) return false;
    pugi::xml_node const root = document.child("Arena");
    if (!root) return false;

    ArenaPackage read;
    read.atlas = std::move(atlas);
    read.frames = Utils::propertyDictOf(Utils::dictionaryWithData(list));
    // A negative size becomes 0, which the arena treats as not given.
    read.layout.width = std::fmax(0.0f, number(root, "width"));
    read.layout.height = std::fmax(0.0f, number(root, "height"));
    for (pugi::xml_node layer = root.child("Layer"); layer; layer = layer.next_sibling("Layer")) {
        read.layout.layers.push_back(ArenaLayer{Utils::readString(layer, "file", ""),
                                                Utils::readString(layer, "type", ""),
                                                number(layer, "x"), number(layer, "y"),
                                                number(layer, "anchorX"),
                                                number(layer, "anchorY")});
    }
    // The result is put together in a local and moved out last, so no early return leaves the
    // caller a half-filled package.
    out = std::move(read);
    return true;
}
