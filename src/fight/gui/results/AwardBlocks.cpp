// The simple award blocks of the fight results list. GL thread only.
#include "fight/gui/results/AwardBlocks.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIBadge.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIBuffData.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "messages/BaseUser.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/PartyRecords.h"
#include "templates/ProgressionTemplates.h"
#include "user/UserVO.h"
#include "user/ValueObjectPorts.h"
#include "world/World.h"

#include <algorithm>

namespace {

constexpr char kPanel7[] = "static/data/gui/panels/panel7";
constexpr char kCell[] = "static/data/gui/bottom/bottom_cell.png";
constexpr char kNormalFont[] = "static/data/font/normal.fnt";

} // namespace

// ---- GUIMainAwards ----

GUIMainAwards::GUIMainAwards(int width, FightResultVO const& result)
    : GUIFrame(width, 0), result_(result) {}

// Lays the fight's main gains out in one row. The layout is updated at the end, once every badge
// is in, because the height follows from the contents.
void GUIMainAwards::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, int(XY(16)));
    int const m = int(XY(8));
    setClientMargin(m, m, m, m);
    addTileset(Tileset::tilesetWithPattern(0, kPanel7, 8));
    setIsAutoHeight(true);
    // A zero amount gets no badge, here and for honor and money below; if all are zero, the panel
    // stays without badges.
    if (int const exp = result_.getExp()) {
        auto badge = GUIExp::createExp(true);
        badge->setExp(exp);
        addWidget(badge, 0);
    }
    // The first pass reads getHonor and the second getHonor2, and the same flag tells the badge
    // which kind it is. With 0 and 15, only the second badge is made.
    for (bool const second : {false, true}) {
        if (int const honor = second ? result_.getHonor2() : result_.getHonor()) {
            auto badge = GUIHonor::createHonor(true, second);
            badge->setHonor(honor);
            addWidget(badge, 0);
        }
    }
    if (int const money = result_.getMoney()) {
        auto coins = GUIMoney::createMoneyWithSize(true, false, nullptr);
        coins->setMoney(money, true);
        addWidget(coins, 0);
    }
    updateLayout();
}

// ---- GUIAdditionalAwards ----

GUIAdditionalAwards::GUIAdditionalAwards(int width, FightResultVO const& result)
    : GUIFrame(width, 0), result_(result) {}

void GUIAdditionalAwards::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, 0);
    setIsAutoHeight(true);
    // One counter runs through both loops, so the attributes follow the texts: two texts take 0
    // and 1, and the first attribute takes 2.
    int order = 0;
    // Award texts come with their own mark-up and are shown as sent.
    for (auto const& [id, text] : result_.getAwards()) addPanel_(text, order++);
    for (auto const& [name, amount] : result_.getAttrs()) {
        // An attribute name that is not known is skipped before the counter moves, so it leaves no
        // gap in the order.
        Attr const* attr = Morvik::User::findAttrByName(name);
        if (!attr) continue;
        // A title "Strength" with amount 5 gives "Strength +5".
        addPanel_(Morvik::format("%s +%i", attr->get<"title">(), amount), order++);
    }
    updateLayout();
}

// Wraps one text in its own skinned panel, which starts at height 0 and grows with the text.
void GUIAdditionalAwards::addPanel_(std::string const& text, int order) {
    auto panel = GUIFrame::frame(getClientWidth(), 0);
    panel->setLayout(LayoutColumn, 0);
    panel->setIsAutoHeight(true);
    panel->setClientMargin(int(XY(8)), int(XY(16)), int(XY(8)), int(XY(16)));
    panel->addTileset(Tileset::tilesetWithPattern(0, kPanel7, 8));
    // The panel's client width is read after its margins are set, so the text is laid out in the
    // space between them.
    auto view = GUICustomRichTextView::customRichText({float(panel->getClientWidth()), 0});
    TextDecoration decoration = view->getDecoration();
    decoration.color = Gui::Default::Color("standart");
    decoration.setFontFace(kNormalFont);
    decoration.align = 2;
    // The decoration is a changed copy of the view's own, so it has to be pushed, and before
    // setText, for the text to take it.
    view->pushDecoration(decoration);
    view->setText(text, 0, true);
    panel->addWidget(view, 0);
    // The panel is laid out before it joins the column, so its height is settled when the column
    // places it.
    panel->updateLayout();
    addWidget(panel, 0, order);
}

// ---- GUIPartyDropAwardsTemporary ----

GUIPartyDropAwardsTemporary::GUIPartyDropAwardsTemporary(int width, FightResultVO const& result)
    : GUIFrame(width, 0), result_(result) {}

GUIPartyDropAwardsTemporary::~GUIPartyDropAwardsTemporary() = default;

void GUIPartyDropAwardsTemporary::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, int(XY(8)));
    setIsAutoHeight(true);
    // The 1 by 1 grid is only a start: refreshCells sizes it to the number of items, and so must
    // run after cells_ exists.
    cells_ = GUIItemCells::createItemCells(kCell, 1, 1, "");
    cells_->setIsHideEmptyCells(true);
    addWidget(cells_, 0);
    auto label =
        GUILabel::labelWithString(Morvik::translate("Добыча группы:"), kNormalFont, 0, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    addWidget(label, 0);
    refreshCells();
}

void GUIPartyDropAwardsTemporary::refreshCells() {
    auto const& items = result_.getPartyItems();
    // With no party items the whole block hides, label included, and the old cells are left alone.
    // A later call with items shows it again.
    if (items.empty()) {
        setIsVisible(false);
        return;
    }
    setIsVisible(true);
    // Sized by the entries in the result, before it is known which of them the user data can
    // resolve. With 5 entries and 2 not found, 3 cells are filled, and the grid's hiding of empty
    // cells covers the rest.
    resizeCellsByTotal(cells_, int(items.size()), getClientWidth());
    UserVO const& user = World::sharedInstance().user();
    for (auto const& [id, count] : items) {
        PartyItem const* item = user.getPartyItemById(id);
        if (!item) continue;
        ItemTpl const* tpl = item->getArticle();
        bool const stacked = tpl && tpl->get<"stacked">();
        // A single item that does not stack is passed with count 0. A stackable one passes 1, and
        // three of either kind pass 3. An item without a template counts as not stackable.
        cells_->setItem(*item, count == 1 && !stacked ? 0 : count, "", 0);
    }
    updateLayout();
}

// ---- GUIBuffsAwards ----

GUIBuffsAwards::GUIBuffsAwards(int width, AmfLongMap<Injury> effects, bool applied)
    : GUIFrame(width, 0), effects_(std::move(effects)), applied_(applied) {}

// One class serves both directions: applied_ picks the background, the drop flag, the title and
// its colour, for effects dealt or received.
void GUIBuffsAwards::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(8)));
    int const m = int(XY(8));
    setClientMargin(m, m, m, m);
    addTileset(Tileset::tilesetWithBody(
        0, applied_ ? "static/data/gui/fight/greenC.png" : "static/data/gui/fight/redC.png", 8));
    int const size = int(XY(160));
    // Whole-number division gives how many squares fit across when each takes 2 extra and 2 more
    // are kept for the edge. For a width of 980 and a size of 160, 978 / 162 gives 6, which take
    // 974.
    auto frame = GUIBuffFrame::buffFrameBlock((getWidth() - 2) / (size + 2), 2, size, size, false);
    UserVO const& user = World::sharedInstance().user();
    for (auto const& [key, injury] : effects_) {
        GUIBuffData data(injury);
        // Ids are the map keys shifted by one, so key 0 becomes 1; as keys are distinct, no two
        // effects share an id.
        data.setId(key + 1);
        data.setExternal(applied_);
        // Effects dealt to others are never marked as undroppable. A received one takes the mark
        // from the player's current buff of the same template; if there is none, data keeps what
        // it got from the injury.
        if (applied_) {
            data.setDenyDrop(false);
        } else if (BuffData const* buff = user.getBuffWithItemTplId(injury.getItemTplId())) {
            data.setDenyDrop(buff->get<"denyDrop">());
        }
        frame->setBuff(data);
    }
    addWidget(frame, 0);
    auto label = GUILabel::labelWithString(
        Morvik::translate(applied_ ? "Вы нанесли эффекты" : "Вы получили эффекты") + ":",
        "static/data/font/small_outlined.fnt", 0, 0, false);
    label->setColor(applied_ ? engine::Color3B{184, 255, 93} : engine::Color3B{255, 184, 93});
    addWidget(label, 0);
    updateLayout();
}
