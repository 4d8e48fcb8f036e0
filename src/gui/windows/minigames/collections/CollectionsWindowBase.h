// Modules::Collections::Detail::WindowBase: what a collection page asks of
// the collections window that holds it: the header above the pages, the
// collection a quest goal points at, and the level range chosen in the filter
// panel for a collection type (kept only while the window is open).
//
// The collections filter record, the player's custom data
// "collectionsWindowFilterSettings" (UserVO), maps a collection type id in
// decimal to {"collectionTypeId", "quality": [codes], "notCollectedIsChecked",
// "availableForCollectIsChecked"}; filterEntryOf reads it leniently.
// GL thread only.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core {
class Amf;
}

namespace Modules::Collections {

// One type's stored filter; absent for a missing, undefined or null entry.
struct FilterEntry {
    std::vector<int> quality;
    bool notCollectedIsChecked = false;
    bool availableForCollectIsChecked = false;
};
std::optional<FilterEntry> filterEntryOf(core::Amf const& record, int collectionTypeId);

namespace Detail {

class WindowBase {
public:
    virtual ~WindowBase() = default;
    virtual void setPropertySheetHeader(int collectionTypeId, int reputationId, std::string title,
                                        std::string url) = 0;
    virtual std::optional<int> const& getTargetCollectionIdOptional() const = 0;
    // The stored range, else (1, the player's current level).
    virtual std::pair<int, int>
    getMinAndMaxLevelForCollectionTypeId(int collectionTypeId) const = 0;
    virtual void setMinAndMaxLevelForCollectionTypeId(int collectionTypeId,
                                                      std::pair<int, int> const& range) = 0;
};

} // namespace Detail
} // namespace Modules::Collections
