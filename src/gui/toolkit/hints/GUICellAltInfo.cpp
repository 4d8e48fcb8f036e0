// GUICellAlt::itemInfoFrame: the item hint's description panel — the level
// and class rows (bold red when the player fails them), the recommended
// class, the kind, the price, the weight, a live countdown, the lifetime,
// and the status lines. GL thread.
#include "gui/toolkit/hints/GUICellAlt.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/core/Defaults.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/EnchantSlotGroup.h"
#include "templates/ItemClassRecords.h"
#include "templates/ProgressionTemplates.h"
#include "templates/Settings.h"
#include "user/DragonVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Turns the hint's payload and the item template it names into one column of rows and status
// lines. The payload supplies the item, the NPC offer and the end times, while most rows come from
// the template and the player's or dragon's values. Panel appends the widgets, so the order of the
// statements in itemInfoFrame is the order of the additions. The NPC offer, the end time and the
// countdown label also go into members, which lets the rest of the hint use them after the panel
// is built.
constexpr engine::Color3B kRed{255, 0, 0};

std::shared_ptr<GUILabel> line(std::string const& text, bool bold, engine::Color3B color) {
    auto label =
        GUILabel::labelWithString(text, bold ? Hints::kBoldFont : Hints::kNormalFont, 0, 0, false);
    label->setColor(color);
    return label;
}

// Holds the frame by reference and owns nothing, so it must not outlive it; itemInfoFrame keeps
// the frame in a shared_ptr for as long as its Panel lives.
class Panel {
public:
    explicit Panel(GUIFrame& frame) : frame_(frame) {}

    // A caption at the left, a value at the right.
    void row(std::string const& caption, std::shared_ptr<GUIWidget> const& value,
             std::shared_ptr<GUILabel> captionLabel = nullptr) {
        // The width is read while the row is built, so the panel's width and margins have to be
        // set before the first row is added.
        auto row = GUIFrame::frame(frame_.getClientWidth(), 0);
        row->setIsAutoHeight(true);
        row->setLayout(GUIFrame::LayoutStretchRow, 0);
        // A ready label replaces the plain caption, and the string is then ignored; textRow uses
        // this to give caption and value the same style.
        row->addWidget(captionLabel ? captionLabel : line(caption, false, standart()), 0, 0);
        row->addWidget(value, 0, 0);
        add(row);
    }
    // Both labels bold and red when `failed`.
    void textRow(std::string const& caption, std::string const& value, bool failed) {
        engine::Color3B const color = failed ? kRed : standart();
        row(caption, line(value, failed, color), line(caption, failed, color));
    }
    void add(std::shared_ptr<GUIWidget> const& widget) {
        // The third argument is the number of widgets already present: 0 for the first, 1 for the
        // second.
        frame_.addWidget(widget, 0, frame_.getWidgetCount());
    }
    static engine::Color3B standart() { return Gui::Default::Color("standart"); }

private:
    GUIFrame& frame_;
};

} // namespace

// Each call reads the payload again and replaces npcItem_, timerEndTime_ and timerLabel_. The grey
// flag reaches only the background skin here, not the text colours. The frame is returned without
// being attached, so placing it is the caller's task.
std::shared_ptr<GUIFrame> GUICellAlt::itemInfoFrame(bool grey) {
    ItemData const item = getEventData<ItemData>(payload_, "itemData", {});
    int const tplId = getEventData<int>(payload_, "itemTplId", 0);
    bool const showNpcPrice = getEventData<bool>(payload_, "showNpcPrice", false);
    npcItem_ = getEventData<NpcItem>(payload_, "npcItem", {});
    double const buffExpireTime = getEventData<double>(payload_, "buffExpireTime", 0);
    std::string const place = getEventData<std::string>(payload_, "place", {});

    auto frame = GUIFrame::frame(getClientWidth(), 0);
    frame->setIsAutoHeight(true);
    frame->addTileset(Hints::skin(Hints::kPanelSkin, grey));
    frame->setClientMargin(xy(16), xy(8), xy(16), xy(8));
    frame->setLayout(LayoutColumn, 0);
    frame->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    // Cleared before the template check, so that the early return cannot leave a countdown from a
    // previous call behind.
    timerEndTime_ = 0;
    timerLabel_.reset();

    World& world = World::sharedInstance();
    ItemTpl const* tpl = world.getItemTplById(tplId);
    // Without a template the result is a bare panel with skin and margins, not null.
    if (!tpl) return frame;
    UserVO const& user = world.user();
    Slot const* slot = world.getSlotById(tpl->get<"slotId">());
    // The slot's masks decide whose level and class are compared below. With no slot record both
    // flags are false and the player's own values count.
    bool const dragonItem = slot && slot->getDragonMask() != 0;
    bool const dragonFormItem = slot && slot->getDragonFormMask() != 0;
    DragonVO const* dragon = user.getDragonVO();
    Panel panel(*frame);

    if (int const level = tpl->get<"level">(); level != 0) {
        // A missing dragon counts as level 0 and so fails any positive requirement. Equality
        // passes: for level 10, an own level of 10 gives 10 < 10, false, while 9 turns the row
        // red.
        int const own = dragonItem ? (dragon ? dragon->getLevel() : 0) : user.getLevel();
        panel.textRow(Morvik::translate(dragonItem ? "Уровень дракона" : "Уровень"),
                      Utils::itoa(level), own < level);
    }
    if (int const trend = tpl->get<"trend">(); trend != 0) {
        if (Trend const* record = world.getTrendByCode(trend)) {
            // The dragon mask is tested first, so it wins if a slot has both masks.
            int const own = dragonItem       ? (dragon ? dragon->getTrend() : 0)
                            : dragonFormItem ? user.getDragonformTrend()
                                             : user.getTrend();
            std::string const& mixAttr = world.getSettings().get<"mixTrendAttr">();
            // Failing takes three things at once: no positive mixTrendAttr, an own class that is
            // set, and a difference from the required one. With class 3 required and no such
            // attribute, 2 fails but 0 passes, so a missing dragon never reddens this row.
            bool const failed = !(user.getAttr(mixAttr) > 0) && own != 0 && own != trend;
            panel.textRow(Morvik::translate(dragonItem       ? "Класс дракона"
                                            : dragonFormItem ? "Класс нефилима"
                                                             : "Класс"),
                          record->get<"title">(), failed);
        }
    }
    if (int const trend = tpl->get<"recomendedTrend">(); trend != 0)
        if (Trend const* record = world.getTrendByCode(trend))
            panel.textRow(Morvik::translate("Рекомендуемый класс"), record->get<"title">(), false);
    if (int const kind = tpl->get<"kindId">(); kind != 0)
        if (ItemKind const* record = world.getItemKindById(kind))
            panel.textRow(Morvik::translate("Вид предмета"), record->get<"title">(), false);

    // The NPC's own price in a shop, else the template's.
    auto money = [] { return GUIMoney::createMoneyWithSize(false, false, nullptr); };
    // The offer's branch is chosen by its id and the flag alone. An offer priced below 1 therefore
    // shows no price row and does not fall back to the template's price.
    if (npcItem_.get<"id">() != 0 && showNpcPrice) {
        if (int const price = npcItem_.get<"price">(); price >= 1) {
            auto value = money();
            if (npcItem_.get<"moneyType">() == world.getEnum("moneyType", "real"))
                value->setReal(price);
            else
                value->setMoney(price, true);
            panel.row(Morvik::translate("Цена"), value);
        }
    } else if ((tpl->get<"price">() != 0 || tpl->get<"realPrice">() != 0) &&
               !tpl->get<"hidePrice">()) {
        auto value = money();
        // The real price takes precedence: with realPrice 5 and price 300, only the 5 is shown.
        if (tpl->get<"realPrice">() != 0)
            value->setReal(tpl->get<"realPrice">());
        else
            value->setMoney(tpl->get<"price">(), true);
        panel.row(Morvik::translate("Цена"), value);
    }
    if (int const weight = tpl->get<"weight">(); weight != 0)
        panel.textRow(Morvik::translate("Объем"), Utils::itoa(weight), false);

    char const* countdown = nullptr;
    // At most one countdown is shown, and the item's own expiry wins over the buff's.
    if (!item.isEmpty() && item.getExpireTime() > 0) {
        timerEndTime_ = item.getExpireTime();
        countdown = "Оставшееся время жизни";
    } else if (buffExpireTime > 0) {
        timerEndTime_ = buffExpireTime;
        countdown = "Истекает через";
    }
    // The end time is on the server's clock, so an end of 1000 at server time 940 leaves 60
    // seconds. The label is kept in a member so that its text can be renewed without rebuilding
    // the panel.
    if (countdown) {
        // Clamped: a remainder past the int range (or NaN) has no int value.
        timerLabel_ =
            line(Utils::secondsToStr(Utils::toIntClamped(timerEndTime_ - Morvik::ServerTime::now()),
                                     false, 2),
                 false, Panel::standart());
        panel.row(Morvik::translate(countdown), timerLabel_);
    }
    // This is a duration, not an end time, so the server clock is not subtracted.
    if (double const validity = tpl->get<"validity">(); validity != 0)
        panel.textRow(Morvik::translate("Время жизни"),
                      Utils::secondsToStr(Utils::toIntClamped(validity), false, 2), false);

    if (!item.isEmpty()) {
        ItemTpl const* article = item.getArticle();
        bool upgradable = false;
        EnchantSlotGroup const* group =
            article ? world.getEnchantSlotGroupById(article->get<"enchantSlotGroupId">()) : nullptr;
        if (group) {
            auto const& enchants = item.getEnchantsInfo();
            // Both enchantment lists draw on the same slots: 2 + 1 enchantments in a group of 4
            // give 3 < 4, upgradable, while a fourth ends it. Items without a group are decided by
            // their template id instead.
            upgradable = enchants.get<"enchants">().size() + enchants.get<"enchants2">().size() <
                         group->get<"slots">().size();
        } else {
            upgradable = world.canUpgradeItemByTplId(item.getItemTplId());
        }
        if (upgradable)
            panel.add(line(Morvik::translate("Предмет можно улучшить"), true,
                           Gui::Default::Color("green")));
    }
    // A real item's own flag overrides the template's, which counts only when the payload has no
    // item.
    bool const tradable = item.isEmpty() ? tpl->get<"tradable">() : item.getTradable();
    if (!tradable) panel.add(line(Morvik::translate("Предмет нельзя передать!"), true, kRed));
    // Requiring tradable keeps this line from ever appearing together with the one above.
    if (tradable && !item.isEmpty() && item.getBindOnEquip())
        panel.add(line(Morvik::translate("Становится непередаваемым при одевании"), false, kRed));
    if (!item.isEmpty() && item.getClanItem() != 0)
        panel.add(line(Morvik::translate("Клановый предмет!"), true, kRed));
    if (!item.isEmpty() && place == "auction" && item.getPlaceCount("auction") > 0)
        panel.add(line(Morvik::translate("Предмет выставлен на аукцион"), true, {0, 0, 255}));
    if (!item.isEmpty() && !item.getTarget().get<"nick">().empty()) {
        // The viewer's hide-nicks setting replaces the name but keeps the line, so the item still
        // shows that it is meant for one player.
        std::string const name =
            user.isHideNicks() ? Morvik::translate("Морок") : item.getTarget().get<"nick">();
        panel.add(
            line(Morvik::format(Morvik::translate("Для игрока: %s"), name), true, {191, 0, 0}));
    }
    return frame;
}
