// Writes skeleton animation files ("actions.baf") for tests: the three name
// tables, then the actions with their layers and 31-byte frame records, all
// little-endian.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct BafRecord {
    float x = 0, y = 0, skewX = 1, skewY = 1, scaleX = 1, scaleY = 1;
    std::uint8_t flags = 0;
    std::uint8_t decorNumber = 255;
    std::int16_t pictureId = -1;
    std::uint8_t opacity = 255;
    std::int16_t frameNumber = 0;
};

struct BafLayer {
    std::int16_t id = 0;
    std::vector<BafRecord> records;
};

struct BafAction {
    std::int16_t id = 0;
    std::vector<BafLayer> layers;
};

using BafTable = std::vector<std::pair<std::int16_t, std::string>>;

class BafWriter {
public:
    void i16(std::int16_t v) {
        bytes.push_back(char(v & 0xff));
        bytes.push_back(char((v >> 8) & 0xff));
    }
    void u8(std::uint8_t v) { bytes.push_back(char(v)); }
    void f32(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        for (int i = 0; i < 4; ++i) bytes.push_back(char((bits >> (8 * i)) & 0xff));
    }
    void str(std::string const& s) {
        i16(static_cast<std::int16_t>(s.size()));
        bytes += s;
    }
    void table(BafTable const& entries) {
        i16(static_cast<std::int16_t>(entries.size()));
        for (auto const& [id, name] : entries) {
            i16(id);
            str(name);
        }
    }
    void record(BafRecord const& r) {
        f32(r.x), f32(r.y), f32(r.skewX), f32(r.skewY), f32(r.scaleX), f32(r.scaleY);
        u8(r.flags), u8(r.decorNumber), i16(r.pictureId), u8(r.opacity), i16(r.frameNumber);
    }
    void action(BafAction const& a) {
        i16(static_cast<std::int16_t>(a.layers.size()));
        i16(a.id);
        for (auto const& layer : a.layers) {
            i16(static_cast<std::int16_t>(layer.records.size()));
            i16(layer.id);
            for (auto const& r : layer.records) record(r);
        }
    }

    std::string bytes;
};

inline std::string bafFile(BafTable const& actions, BafTable const& layers,
                           BafTable const& pictures, std::vector<BafAction> const& body) {
    BafWriter w;
    w.table(actions);
    w.table(layers);
    w.table(pictures);
    w.i16(static_cast<std::int16_t>(body.size()));
    for (auto const& a : body) w.action(a);
    return std::move(w.bytes);
}

// One action "idle" whose first step holds `wide` records of layer 1,
// followed by `steps` steps of one record each of layer 2: as many layer
// slots as records at step 0, over as many steps again.
inline std::string wideFirstStepBaf(int wide, int steps) {
    BafLayer first{1, std::vector<BafRecord>(static_cast<std::size_t>(wide))};
    BafLayer later{2, {}};
    for (int s = 1; s <= steps; ++s) {
        BafRecord r;
        r.frameNumber = static_cast<std::int16_t>(s);
        later.records.push_back(r);
    }
    return bafFile({{1, "idle"}}, {{1, "body"}, {2, "weapon"}}, {},
                   {{1, {std::move(first), std::move(later)}}});
}

} // namespace testing_support
