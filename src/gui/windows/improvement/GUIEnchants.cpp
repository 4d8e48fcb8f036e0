// GUIEnchants: the enchant summary of an item. GL thread only.
#include "gui/windows/improvement/GUIEnchants.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/windows/improvement/GUISkillsFrame.h"
#include "messages/records/ItemInfoRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cmath>

namespace {

constexpr char const* kEnchantsBoldFont = "static/data/font/normal_bold.fnt";
constexpr char const* kMetaInactive = "Мета не активна";
// The main GUI shows the tapped widget's own hint.
constexpr int kShowOwnHint = -119;

void appendEnchantsWidget(GUIFrame& frame, std::shared_ptr<GUIWidget> const& widget) {
    frame.addWidget(widget, 0, frame.getWidgetCount());
}

std::shared_ptr<GUILabel> enchantsLabel(std::string const& text, char const* colour) {
    auto label = GUILabel::labelWithString(text, kEnchantsBoldFont, 0, 0, false);
    label->setColor(Gui::Default::Color(colour));
    return label;
}

} // namespace

void GUIEnchants::fillEnchantsStats(GUIFrame& target, ItemData const& item,
                                    EnchantsInfo const& pending, bool withTitles,
                                    bool withDescription, bool grey) {
    EnchantsInfo const& installed = item.getEnchantsInfo();
    bool stripe = fillEnchantsFrame(target, pending.get<"enchants">(), withTitles,
                                    withDescription, true, false, grey);
    stripe = fillEnchantsFrame(target, pending.get<"enchants2">(), withTitles, withDescription,
                               true, stripe, grey);
    stripe = fillEnchantsFrame(target, installed.get<"enchants">(), withTitles, withDescription,
                               false, stripe, grey);
    fillEnchantsFrame(target, installed.get<"enchants2">(), withTitles, withDescription, false,
                      stripe, grey);
}

bool GUIEnchants::fillEnchantsFrame(GUIFrame& target, AmfMap<int> const& metas, bool withTitles,
                                    bool withDescription, bool pending, bool stripe, bool grey) {
    World const& world = World::sharedInstance();
    for (auto const& [slot, metaTplId] : metas) {
        ItemTpl const* meta = world.getItemTplById(metaTplId);
        if (!meta) continue;
        if (addEnchantInfo(target, *meta, withTitles, withDescription, pending, stripe, grey))
            stripe = !stripe;
    }
    return stripe;
}

bool GUIEnchants::addEnchantInfo(GUIFrame& target, ItemTpl const& meta, bool withTitles,
                                 bool withDescription, bool pending, bool stripe, bool grey) {
    auto block = GUIFrame::frame(target.getClientWidth(), 0);
    block->setLayout(GUIFrame::LayoutColumn, int(XY(4)));
    block->setIsAutoHeight(true);
    bool const inactive = !checkEnchantAttr(meta.get<"enchantAttrRequirements">());
    int const flags = (pending ? GUISkillsFrame::FlagPending : GUISkillsFrame::FlagInstalled) |
                      (inactive ? 22 : 6) | (stripe ? GUISkillsFrame::FlagStripe : 0) |
                      (grey ? GUISkillsFrame::FlagGrey : 0);
    std::string const& title = meta.get<"title">();
    if (withTitles) {
        if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/ListFrame", 8))
            block->addTileset(skin);
        block->setClientMargin(0, 0, 0, int(XY(8)));
        appendEnchantsWidget(*block, enchantsLabel(title, inactive ? "red" : "green"));
    }
    auto table = GUISkillsFrame::skillsFrame(block->getClientWidth());
    int const margin = int(XY(4));
    table->setClientMargin(margin, margin, margin, margin);
    if (table->setSkills(meta.get<"skills">(),
                         withDescription ? meta.get<"effectDescription">() : std::string(), flags,
                         0))
        appendEnchantsWidget(*block, table);
    if (inactive && withTitles)
        appendEnchantsWidget(*block, enchantsLabel(Morvik::translate(kMetaInactive), "red"));

    block->setIsTransparent(false);
    // The title is template text: escaped, it opens no tag of the hint.
    std::string hint = "<b>" + RichText::escape(title) + "</b>\n";
    hint += inactive ? "<b>{sys " + Morvik::translate(kMetaInactive) + "," +
                           Morvik::format("0x%|06X|", 0xB10000) + "}</b>"
                     : meta.get<"description">();
    block->setTextAlt(hint, true);
    block->setIsAltEnabled(false);
    if (auto root = GUIRoot::current()) block->setDelegate(root->rootFrame(), kShowOwnHint);
    if (block->getWidgetCount() == 0) return false;
    appendEnchantsWidget(target, block);
    return true;
}

bool GUIEnchants::checkEnchantAttr(AmfMap<int> const& requirements) {
    UserVO const& user = World::sharedInstance().user();
    for (auto const& [name, required] : requirements) {
        double const attr = std::trunc(user.getAttr(name));
        if (attr == 0 || attr < required) return false;
    }
    return true;
}
