// The map-object strings of the game data (area links, farm points, statue
// views, monster templates): the text is cut into entries at "}" as the
// location map does, and each entry configures an SWF map object, a farm
// point's state movies and a monster's standing direction. Reading
// never throws, every number it places or scales the object with is finite,
// the tint stays within [0, 1], and cutting ends with every byte consumed.

#include "FuzzSupport.h"

#include "app/text/Utils.h"
#include "area/map/MapStrings.h"
#include "area/map/SwfObject2.h"
#include "area/objects/BotObject2.h"
#include "area/objects/FarmObjects.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string text(reinterpret_cast<char const*>(data), size);
    std::size_t consumed = 0;
    int entries = 0;
    while (!text.empty()) {
        std::size_t const before = text.size();
        std::string const entry = Utils::cutLine(text, '}');
        MORVIK_FUZZ_CHECK(text.size() < before);
        consumed += before - text.size();
        // A few objects are enough to cover the readers; the rest are cut.
        if (++entries > 4) continue;
        auto object = SwfObject2::swfObject2(nullptr);
        object->initWithAreaString(entry);
        engine::Point const p = object->getPosition();
        MORVIK_FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y));
        auto const& view = *object->getViewNode();
        MORVIK_FUZZ_CHECK(std::isfinite(view.getScaleX()) && std::isfinite(view.getScaleY()));
        MORVIK_FUZZ_CHECK(std::isfinite(view.getRotation()));
        MORVIK_FUZZ_CHECK(std::isfinite(object->getAnimSpeed()));
        for (float channel : object->getTintColor())
            MORVIK_FUZZ_CHECK(channel >= 0 && channel <= 1);
        MORVIK_FUZZ_CHECK(std::isfinite(object->getIconOffset().x) &&
                          std::isfinite(object->getIconOffset().y));
        std::string const label = MapStrings::value(entry, "label:");
        MORVIK_FUZZ_CHECK(label.size() <= entry.size());
        // The same entry as a seed's client data (its states' movies) and as
        // a monster's (the way it stands).
        auto farm = FarmPointObject::farmPointObject(nullptr, nullptr);
        farm->parseClientData(entry);
        for (auto const& [state, id] : farm->getStateObjects()) MORVIK_FUZZ_CHECK(id > 0);
        auto bot = BotObject2::botObject2(nullptr);
        bot->parseClientData(entry);
        MORVIK_FUZZ_CHECK(bot->getFrozenDirection() >= 4 && bot->getFrozenDirection() <= 7);
    }
    MORVIK_FUZZ_CHECK(consumed == size);
    return 0;
}
