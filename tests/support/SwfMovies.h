// Small whole movies for tests of what plays SWF files: one exported clip
// "object" whose first frame places named solid rectangles, with optional
// frame labels along its timeline. Sizes and places in pixels, y down.
#pragma once

#include "SwfWriter.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace swftest {

struct RectObject {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0; // top left from the registration point
    Color color{255, 255, 255, 255};
};

// `labels`: each label with its length in frames, in timeline order; none
// gives a clip of one frame.
inline Bytes clipMovie(std::vector<RectObject> const& objects,
                       std::vector<std::pair<std::string, int>> const& labels = {},
                       std::string const& clip = "object", int stageWidth = 550,
                       int stageHeight = 400) {
    Bytes tags;
    Bytes firstFrame;
    int id = 1;
    for (RectObject const& o : objects) {
        append(tags, rectShape(id, o.x * 20, o.y * 20, (o.x + o.width) * 20,
                               (o.y + o.height) * 20, o.color));
        append(firstFrame, placeAt(id, id, {}, o.name));
        ++id;
    }
    std::vector<Bytes> frames;
    for (auto const& [label, length] : labels)
        for (int i = 0; i < std::max(length, 1); ++i) {
            Bytes f = frames.empty() ? firstFrame : Bytes{};
            if (i == 0) append(f, frameLabel(label));
            frames.push_back(std::move(f));
        }
    if (frames.empty()) frames.push_back(firstFrame);
    int const clipId = id;
    append(tags, defineSprite(clipId, frames));
    append(tags, exportAssets({{clipId, clip}}));
    return movie(tags, 'F', stageWidth, stageHeight);
}

inline std::vector<char> asChars(Bytes const& bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace swftest
