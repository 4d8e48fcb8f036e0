// CollectionBuyController: the calculator behind one collection. It counts
// what the player holds of every part (the "items", one unit a set, and the
// "activators", a need a set), tells whether one set can be exchanged now,
// how many sets the player could reach at most by buying the missing parts in
// the global store (limited by parts the store does not sell and by the
// store's purchase-limited groups), what buying up to a number of sets costs
// in each money kind, and places that purchase. The collections window's rows
// recompute it on every rebuild and hand it to the buy window. A part whose
// need is below 1 is skipped: the data promises needs of at least one, and a
// set of it cannot be counted. GL thread only.
#pragma once

#include "gui/windows/minigames/collections/CollectionEvents.h"

#include <cstdint>
#include <map>
#include <optional>

class Bag;

namespace Template {
class Collection;
} // namespace Template

namespace Modules::Collections {

// What the player holds of the template: the first item of it in the bag,
// its count in "bag" when above 0, else in "collections" when above 0, else
// 0. The two places are alternatives, not summed.
int heldCountOf(::Bag const& bag, int itemTplId);

// The "Собрать" of a collection: while the money bonus runs the discount
// collection cannot be exchanged (an alert says so); otherwise, when a set is
// there, sends the exchange and, once it went out, raises Evt 168 so that the
// main GUI shows the collection-ready window. A refused send raises nothing.
void exchangeCollection(int collectionId, bool canCompile);

} // namespace Modules::Collections

class CollectionBuyController {
public:
    // Kept by id: a new login replaces the template tables under the row
    // and the buy window that hold the controller.
    explicit CollectionBuyController(Template::Collection const* collection);

    void update();

    // The sets reachable for the parts of one purchase-limited store group
    // when at most `allowance` further units of the group may be bought.
    int getMaxPotentialForGroup(int groupId, int allowance) const;
    // The price of the units missing for `sets` complete sets, by money kind;
    // 64-bit, so that a dear part bought many times cannot wrap.
    void getMoneyForObtainCollections(int sets, std::int64_t& realMoney,
                                      std::int64_t& gameMoney) const;
    // Buys those units in one purchase, sent at once (an empty one too).
    void buyPartsForObtainCollections(int sets) const;

    unsigned getSetWithoutActivatorsCount() const { return setWithoutActivatorsCount_; }
    bool getCanCompileOneCollection() const { return canCompileOneCollection_; }
    // Empty: nothing limits the sets.
    std::optional<unsigned> getMaxPotentialCollectionCount() const {
        return maxPotentialCollectionCount_;
    }
    // The collection in the current tables; null once they no longer hold it.
    Template::Collection const* collection() const;
    std::map<int, int> const& getPartCounts() const { return partCounts_; }
    std::map<int, int> const& getPartNeeds() const { return partNeeds_; }

private:
    // `held`: heldCountOf for every part, by template id.
    void updateItems(Template::Collection const& collection, std::map<int, int> const& held);
    void updateActivators(Template::Collection const& collection, std::map<int, int> const& held);
    void lowerMaximum(unsigned sets);
    // The parts short of `sets` sets with how many units each lacks.
    template <typename Visit> void forEachMissing(int sets, Visit&& visit) const;

    std::optional<int> collectionId_;
    unsigned setWithoutActivatorsCount_ = 0;
    bool canCompileOneCollection_ = true;
    std::optional<unsigned> maxPotentialCollectionCount_;
    std::map<int, int> partCounts_;
    std::map<int, int> partNeeds_;
};
