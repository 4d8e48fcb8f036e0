// The main GUI's answer to a tapped link of rich text: a tag of the eighteen
// (or another name, or none) with attributes of any type, as players'
// mark-up can make them, handed to processTag on a game screen. Nothing may
// throw or crash, whatever the types; the tap ends in the windows' calls.
//
// Input: the first byte picks the tag (18 and above: no "tag" key); then
// records of [key index][type][length][bytes]: type 0 an int (up to four
// bytes, little-endian), 1 text, 2 a flag, 3 a double, 4 a set of texts
// split on ','; the "item" key holds a widget when its first byte is odd.

#include "FuzzSupport.h"

#include "app/bus/Model.h"
#include "gui/core/GUIFrame.h"
#include "gui/main/MainGUI.h"
#include "world/World.h"

#include <cstring>
#include <memory>
#include <set>
#include <string>

namespace {

char const* const kTags[] = {"obj",        "auction",     "iteminfo",    "fight", "link",
                             "smile",      "bank",        "helpInfo",    "user",  "usermenu",
                             "userinfo",   "users",       "privateuser", "event", "store",
                             "collection", "achievement", "tag"};
char const* const kKeys[] = {
    "tplId", "elementId", "itemTplId", "itemId", "fightId",      "url",      "code", "nick",
    "nicks", "private",   "subtypeId", "kindId", "collectionId", "achievId", "item", "tag"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    static std::shared_ptr<MainGUI> const gui = [] {
        fuzz::writableFolder();
        auto made = MainGUI::create();
        made->setWidthAndHeight(64, 64);
        made->setState(MainGUI::StateNormal);
        return made;
    }();
    if (size == 0) return 0;
    EventData tap;
    std::size_t const tag = data[0];
    if (tag < std::size(kTags)) tap["tag"] = std::string(kTags[tag]);
    std::size_t at = 1;
    while (at + 3 <= size) {
        char const* key = kKeys[data[at] % std::size(kKeys)];
        int const type = data[at + 1] % 5;
        std::size_t const length = std::min<std::size_t>(data[at + 2], size - at - 3);
        std::string const bytes(reinterpret_cast<char const*>(data + at + 3), length);
        at += 3 + length;
        if (std::strcmp(key, "item") == 0) {
            tap[key] = !bytes.empty() && (bytes[0] & 1)
                           ? std::shared_ptr<GUIWidget>(GUIFrame::frame(4, 4))
                           : std::shared_ptr<GUIWidget>();
        } else if (type == 0) {
            std::uint32_t value = 0;
            std::memcpy(&value, bytes.data(), std::min<std::size_t>(bytes.size(), 4));
            tap[key] = static_cast<int>(value);
        } else if (type == 1) {
            tap[key] = bytes;
        } else if (type == 2) {
            tap[key] = !bytes.empty() && (bytes[0] & 1);
        } else if (type == 3) {
            double value = 0;
            std::memcpy(&value, bytes.data(), std::min<std::size_t>(bytes.size(), 8));
            tap[key] = value;
        } else {
            std::set<std::string> texts;
            std::size_t from = 0;
            for (std::size_t comma; (comma = bytes.find(',', from)) != std::string::npos;
                 from = comma + 1)
                texts.insert(bytes.substr(from, comma - from));
            texts.insert(bytes.substr(from));
            tap[key] = texts;
        }
    }
    gui->processTag(tap);
    // What the tap queued (a module to open, an achievement to select) runs
    // too, and the next tap starts from an empty queue.
    Model::sharedInstance()->update(0);
    return 0;
}
