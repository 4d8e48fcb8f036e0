// GUIEnchants: the enchant lines of an item. GL thread only.
#include "gui/windows/improvement/GUIEnchants.h"

#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "messages/records/ItemInfoRecords.h"
#include "templates/ShopTemplates.h"
#include "world/World.h"

void GUIEnchants::fillEnchantsStats(GUIFrame& frame, ItemData const& item, EnchantsInfo const&,
                                    bool, bool, bool) {
    EnchantsInfo const& info = item.getEnchantsInfo();
    World const& world = World::sharedInstance();
    for (auto const* slots : {&info.get<"enchants">(), &info.get<"enchants2">()})
        for (auto const& [code, level] : *slots) {
            EnchantSlot const* slot = world.getEnchantSlotByName(code);
            std::string const title = slot ? slot->get<"title">() : code;
            auto line = GUILabel::labelWithString(
                Morvik::format("%s: %d", Morvik::translate(title), level),
                "static/data/font/normal.fnt", frame.getClientWidth(), 0, false);
            line->setColor(Gui::Default::Color("standart"));
            // Insertion key = widget count: the lines read from top to bottom.
            frame.addWidget(line, 0, frame.getWidgetCount());
        }
}
