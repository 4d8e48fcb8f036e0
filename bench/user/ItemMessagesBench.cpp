// Item messages through the player model's door, UserVO::onMessage, with a
// bag of 200 items whose templates World holds: the count of a held item
// changing, a new item arriving and then dropped, a buff added and then
// dropped. Each message ends in the closing event 17 (and its own events),
// scheduled on Model and cleared after each batch; no main GUI is installed,
// so no card is shown.
#include "amf/Amf.h"
#include "app/bus/Model.h"
#include "messages/BaseEvent.h"
#include "messages/EventFactory.h"
#include "templates/TemplateRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using core::Amf;

namespace {

constexpr int kBagItems = 200;
constexpr int kTemplates = 37;
constexpr int kBatch = 256;

Amf object(std::initializer_list<std::pair<char const*, Amf>> entries) {
    Amf out(Amf::TypeArray);
    for (auto const& [key, value] : entries) out[key] = value;
    return out;
}

std::shared_ptr<BaseEvent> message(Amf const& amf) {
    return EventFactory::construct(amf);
}

Amf itemInfo(std::string const& id, int tplId, int count) {
    return object({{"evt", "itemInfo"},
                   {"id", Amf(id)},
                   {"itemTplId", tplId},
                   {"durability", 3},
                   {"place", object({{"bag", count}})}});
}

// The templates, and a bag of kBagItems items; the tables stay until the
// benchmark ends.
struct Bagful {
    Bagful() {
        AmfLongMap<ItemTpl> templates;
        for (int i = 0; i < kTemplates; ++i)
            templates.emplace(100 + i, ItemTpl(object({{"id", 100 + i}, {"maxDurability", 3}})));
        World::sharedInstance().setItemTpls(std::move(templates));
        for (int i = 0; i < kBagItems; ++i)
            user.onMessage(
                message(itemInfo("item" + std::to_string(i), 100 + i % kTemplates, 1 + i % 5)));
        Model::sharedInstance()->clear();
    }
    ~Bagful() {
        Model::sharedInstance()->clear();
        World::sharedInstance().setItemTpls({});
    }

    UserVO user;
};

void BM_ItemMessagesThroughTheDoor(benchmark::State& state) {
    Bagful bag;
    std::vector<std::shared_ptr<BaseEvent>> messages;
    switch (state.range(0)) {
    case 0: // a held item's count going up and down
        for (int i = 0; i < 16; ++i)
            messages.push_back(message(
                itemInfo("item" + std::to_string(i * 7), 100 + (i * 7) % kTemplates, 1 + i % 2)));
        state.SetLabel("count of a held item");
        break;
    case 1: // a new item, then its drop
        messages.push_back(message(itemInfo("fresh", 100, 1)));
        messages.push_back(message(object({{"evt", "itemDrop"}, {"id", "fresh"}})));
        state.SetLabel("new item and its drop");
        break;
    default: // a buff, then its drop
        messages.push_back(message(object({{"evt", "addBuff"}, {"id", 11}, {"itemTplId", 101}})));
        messages.push_back(message(object({{"evt", "dropBuff"}, {"id", 11}})));
        state.SetLabel("buff added and dropped");
        break;
    }
    for (auto const& event : messages)
        if (!event) state.SkipWithError("a message was not recognised");
    Model& model = *Model::sharedInstance();
    std::size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            bag.user.onMessage(messages[next]);
            next = next + 1 == messages.size() ? 0 : next + 1;
        }
        model.clear();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_ItemMessagesThroughTheDoor)->Arg(0)->Arg(1)->Arg(2);

} // namespace
