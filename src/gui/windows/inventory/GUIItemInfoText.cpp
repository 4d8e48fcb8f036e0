// GUIItemInfo: the title, stats rows, skills, enchants, texts, durability,
// charge and buff removal sections, and the amount chooser's and move
// frame's configuration. GL thread only.
#include "gui/windows/inventory/GUIItemInfo.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIBadge.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/LoadBars.h"
#include "gui/toolkit/hints/HintBlocks.h"
#include "gui/windows/inventory/GUIItemCount.h"
#include "gui/windows/inventory/GUIMoveItem.h"
#include "gui/windows/inventory/StatsViewImmutable.h"
#include "messages/records/ItemInfoRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/EnchantSlotGroup.h"
#include "templates/ItemClassRecords.h"
#include "templates/ProgressionTemplates.h"
#include "templates/Settings.h"
#include "user/DragonVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// These two fonts carry the warning state in the info rows: normal weight for plain values, bold
// for ones the player fails to meet.
constexpr char const* kNormal = "static/data/font/normal.fnt";
constexpr char const* kBold = "static/data/font/normal_bold.fnt";
constexpr engine::Color3B kWarningRed{255, 0, 0};
constexpr engine::Color3B kAuctionBlue{0, 0, 255};
constexpr engine::Color3B kDarkRed{191, 0, 0};
constexpr engine::Color3B kDescription{32, 32, 0};

// Passes zero width and height, unlike the message and healer labels below, which give their
// frame's client width.
std::shared_ptr<GUILabel> label(std::string const& text, char const* font,
                                engine::Color3B const& color) {
    auto l = GUILabel::labelWithString(text, font, 0, 0, true);
    l->setColor(color);
    return l;
}

// The amount goes in either as real currency or as ordinary money, so a caller has to settle which
// of the two it holds before calling.
std::shared_ptr<GUIWidget> moneyWidget(int amount, bool real) {
    auto money = GUIMoney::createMoneyWithSize(false, false, nullptr);
    if (real)
        money->setReal(amount);
    else
        money->setMoney(amount, true);
    return money;
}

// The conversion goes through toIntClamped because a plain cast of a double outside the int range
// is undefined behaviour in C++.
std::string duration(double seconds) {
    return Utils::secondsToStr(Utils::toIntClamped(seconds), false, 2);
}

// With fresh given, it replaces the whole decoration and color is ignored. Without it, the view's
// own decoration is kept and only its colour changes.
std::shared_ptr<GUICustomRichTextView> richText(int width, std::string const& text,
                                                engine::Color3B const& color,
                                                TextDecoration const* fresh) {
    auto view = GUICustomRichTextView::customRichText({float(width), 0});
    TextDecoration decoration = fresh ? *fresh : view->getDecoration();
    if (!fresh) decoration.color = color;
    // The decoration has to be pushed before setText so that it is in force when the text is
    // processed.
    view->pushDecoration(decoration);
    view->setText(text, 0, true);
    return view;
}

// Shows a section only when it holds at least `least` widgets. A section that adds its own heading
// must raise the threshold, or the heading alone would keep it open.
void openIfFilled(GUIFrame& frame, int least = 1) {
    if (frame.getWidgetCount() >= least)
        frame.open();
    else
        frame.close();
}

} // namespace

void GUIItemInfo::initItemTitle() {
    // The default colour comes first, so an item without a template or with an unknown quality
    // does not keep the colour of the item shown before. Without a template the title text itself
    // is left as it was.
    setTitleColor(Gui::Default::Color("standart"));
    ItemTpl const* tpl = tpl_();
    if (!tpl) return;
    World& world = World::sharedInstance();
    if (Quality const* quality = world.getQualityById(tpl->get<"quality">()))
        setTitleColor(quality->getColor());
    std::string const& title = tpl->get<"title">();
    switch (state_) {
    case GUIItemInfoState::Info: setTitle(title); break;
    case GUIItemInfoState::Sell:
        // The selling caption needs both a nonzero template price and a user outside the bgWell
        // phase. With price 0, or during that phase, the caption says the item is thrown away.
        setTitle(Morvik::format(Morvik::translate(tpl->get<"price">() != 0 &&
                                                          !world.user().isBgWellPhase()
                                                      ? "Продажа: %s"
                                                      : "Выкинуть: %s"),
                                title));
        break;
    case GUIItemInfoState::Buy:
        setTitle(Morvik::format(Morvik::translate("Покупка: %s"), title));
        break;
    }
}

// Translates the name itself, so callers pass the untranslated string. The value's font is the
// caller's choice, which is why warn has to reach both the value and this call for the two halves
// of the row to match.
void GUIItemInfo::addInfoRow_(std::string const& name, std::shared_ptr<GUIWidget> value,
                              bool warn) {
    auto row = GUIFrame::frame(infoFrame_->getClientWidth(), 0);
    row->setIsAutoHeight(true);
    row->setLayout(LayoutStretchRow, 0);
    auto const& color = warn ? kWarningRed : Gui::Default::Color("standart");
    row->addWidget(label(Morvik::translate(name), warn ? kBold : kNormal, color));
    // Only text values take the row's colour. Money and badge widgets fail the cast and keep their
    // own look.
    if (auto* text = dynamic_cast<GUILabel*>(value.get())) text->setColor(color);
    row->addWidget(value);
    infoFrame_->addWidget(row, 0, infoFrame_->getWidgetCount());
}

// Unlike addInfoRow_, this expects text that is already translated, because some notices are
// formatted with a name first.
void GUIItemInfo::addInfoNotice_(std::string const& text, char const* font,
                                 engine::Color3B const& color) {
    infoFrame_->addWidget(label(text, font, color), 0, infoFrame_->getWidgetCount());
}

// Rebuilds the section from nothing on each call. The expiry time and its label are cleared before
// the template check, so clientUpdate cannot go on ticking a label that belonged to the previous
// item.
void GUIItemInfo::initItemInfo() {
    infoFrame_->removeAllWidgets();
    expireTime_ = 0;
    timeLabel_.reset();
    ItemTpl const* tpl = tpl_();
    if (!tpl) {
        infoFrame_->close();
        return;
    }
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    Slot const* slot = world.getSlotById(tpl->get<"slotId">());
    // An unknown slot leaves both flags false and the item is measured against the user. Where
    // both masks are set, the dragon wins in the checks below.
    bool const forDragon = slot && slot->getDragonMask() != 0;
    bool const forDragonform = slot && slot->getDragonFormMask() != 0;
    bool const hasItem = !itemData_.isEmpty();
    // The colour given here is provisional: addInfoRow_ recolours the label according to warn.
    // Only the font choice made here lasts.
    auto value = [](std::string const& text, bool warn) {
        return label(text, warn ? kBold : kNormal, Gui::Default::Color("standart"));
    };

    if (int const level = tpl->get<"level">(); level != 0) {
        // Only dragon items compare with the dragon's level. Dragonform items use the user's own
        // level, although their class below comes from getDragonformTrend().
        int const own = forDragon ? user.getDragonVO()->getLevel() : user.getLevel();
        bool const low = own < level;
        addInfoRow_(forDragon ? "Уровень дракона" : "Уровень", value(Utils::itoa(level), low), low);
    }
    if (int const trend = tpl->get<"trend">(); trend != 0)
        if (Trend const* found = world.getTrendByCode(trend)) {
            int const own = forDragon       ? user.getDragonVO()->getTrend()
                            : forDragonform ? user.getDragonformTrend()
                                            : user.getTrend();
            std::string const& mixAttr = world.getSettings().get<"mixTrendAttr">();
            // The warning needs three things: no positive mixTrendAttr attribute, a class already
            // chosen, and a mismatch. With the attribute at 0, own 2 against trend 3 warns, while
            // own 0 or own 3 does not. With the attribute at 1, nothing warns.
            bool const warn = !(user.getAttr(mixAttr) > 0) && own != 0 && own != trend;
            addInfoRow_(forDragon       ? "Класс дракона"
                        : forDragonform ? "Класс нефилима"
                                        : "Класс",
                        value(found->get<"title">(), warn), warn);
        }
    // A recommendation is not a requirement, so this row passes false for warn whatever the user's
    // class is.
    if (int const trend = tpl->get<"recomendedTrend">(); trend != 0)
        if (Trend const* found = world.getTrendByCode(trend))
            addInfoRow_("Рекомендуемый класс", value(found->get<"title">(), false), false);
    if (int const kind = tpl->get<"kindId">(); kind != 0)
        if (ItemKind const* found = world.getItemKindById(kind))
            addInfoRow_("Вид предмета", value(found->get<"title">(), false), false);
    if (state_ == GUIItemInfoState::Info) {
        int const badge = npcItem_.get<"badge">();
        // An NPC offer takes over the price row when it has an id and either showNpcPrice_ or a
        // badge is set. If its price is below 1, no price row appears at all, since the template
        // price is tried only when no offer is shown.
        bool const offerShown = npcItem_.get<"id">() != 0 && (showNpcPrice_ || badge != 0);
        if (offerShown) {
            if (int const price = npcItem_.get<"price">(); price >= 1) {
                std::shared_ptr<GUIWidget> shown;
                if (badge != 0)
                    shown = GUIBadge::createBadge(badge, price, false);
                else
                    shown = moneyWidget(price, npcItem_.get<"moneyType">() ==
                                                   world.getEnum("moneyType", "real"));
                addInfoRow_("Цена", shown, false);
            }
        } else if ((tpl->get<"price">() != 0 || tpl->get<"realPrice">() != 0) &&
                   !tpl->get<"hidePrice">()) {
            // The real price wins over the ordinary one. A template with realPrice 5 and price 100
            // shows 5 as real currency, and one with realPrice 0 shows 100 as money.
            int const real = tpl->get<"realPrice">();
            addInfoRow_("Цена", moneyWidget(real != 0 ? real : tpl->get<"price">(), real != 0),
                        false);
        }
    }
    if (int const weight = tpl->get<"weight">(); weight != 0)
        addInfoRow_("Объем", value(Utils::itoa(weight), false), false);
    char const* timeName = nullptr;
    // At most one countdown is shown, and the item's own expiry goes before the buff's.
    // expireTime_ and timeName are set together, so a row is added only when there is a time to
    // count towards.
    if (hasItem && itemData_.getExpireTime() > 0) {
        expireTime_ = itemData_.getExpireTime();
        timeName = "Оставшееся время жизни";
    } else if (buff_.getId() != 0 && buff_.getExpireTime() > 0) {
        expireTime_ = buff_.getExpireTime();
        timeName = "Истекает через";
    }
    if (timeName) {
        // The label is kept in timeLabel_ as well as in the row so that clientUpdate can rewrite
        // it. Both places subtract the same network clock from expireTime_, which keeps the first
        // text consistent with later ones.
        timeLabel_ = label(duration(expireTime_ - Morvik::Network::Default::getTime()), kNormal,
                           Gui::Default::Color("standart"));
        addInfoRow_(timeName, timeLabel_, false);
    }
    // This is the template's fixed lifetime, not the remaining time, so it can appear together
    // with the countdown above and is not updated.
    if (double const validity = tpl->get<"validity">(); validity != 0)
        addInfoRow_("Время жизни", value(duration(validity), false), false);
    if (hasItem) {
        bool upgradable = false;
        if (ItemTpl const* article = itemData_.getArticle()) {
            EnchantsInfo const& info = itemData_.getEnchantsInfo();
            // Both enchant lists use up the group's slots. With 3 slots, one enchant in each list
            // gives 3 > 2 and the item can be improved; two and one give 3 > 3 and it cannot. An
            // article without a slot group is decided by canUpgradeItemByTplId.
            int const enchants =
                int(info.get<"enchants">().size() + info.get<"enchants2">().size());
            if (EnchantSlotGroup const* group =
                    world.getEnchantSlotGroupById(article->get<"enchantSlotGroupId">()))
                upgradable = int(group->get<"slots">().size()) > enchants;
            else
                upgradable = world.canUpgradeItemByTplId(article->get<"id">());
        }
        if (upgradable)
            addInfoNotice_(Morvik::translate("Предмет можно улучшить"), kBold,
                           Gui::Default::Color("green"));
    }
    // An existing item answers for itself, and the template is asked only when there is no item.
    // The bind-on-equip notice requires a tradable item, so it never appears together with the
    // "cannot be transferred" one.
    bool const tradable = hasItem ? itemData_.getTradable() : tpl->get<"tradable">();
    if (tradable && hasItem && itemData_.getBindOnEquip())
        addInfoNotice_(Morvik::translate("Становится непередаваемым при одевании"), kNormal,
                       kWarningRed);
    if (!tradable)
        addInfoNotice_(Morvik::translate("Предмет нельзя передать!"), kBold, kWarningRed);
    if (hasItem && itemData_.getClanItem() != 0)
        addInfoNotice_(Morvik::translate("Клановый предмет!"), kBold, kWarningRed);
    // The count > 0 test also protects the divisions below, which turn the lot's totals into
    // prices per piece. The result reaches the widget as an int, so a lot of 3 with a price of 100
    // shows 33.
    if (int const count = itemData_.getPlaceCount(place_); place_ == "auction" && count > 0) {
        addInfoNotice_(Morvik::translate("Предмет выставлен на аукцион"), kBold, kAuctionBlue);
        if (std::string const& nick = lot_.getUser().get<"nick">(); !nick.empty())
            addInfoRow_("Продавец", value(nick, false), false);
        addInfoRow_("Количество", value(Utils::itoa(count), false), false);
        if (lot_.getPrice() > 0)
            addInfoRow_("Цена за шт. (ставка)", moneyWidget(lot_.getPrice() / count, false),
                        false);
        if (lot_.getBuyout() > 0)
            addInfoRow_("Цена за шт. (выкуп)", moneyWidget(lot_.getBuyout() / count, false),
                        false);
    }
    if (std::string const& nick = itemData_.getTarget().get<"nick">(); !nick.empty()) {
        // When the user hides nicks, a fixed word replaces the recipient's name, but the notice
        // still appears so the restriction stays visible.
        std::string const who = user.isHideNicks() ? Morvik::translate("Морок") : nick;
        addInfoNotice_(Morvik::format(Morvik::translate("Для игрока: %s"), who), kBold, kDarkRed);
    }
    openIfFilled(*infoFrame_);
}

// The section starts closed and is opened by whichever part has content. The effect text opens it
// before the empty-skills return, so an item with only an effect description is still shown.
void GUIItemInfo::initItemSkills() {
    skillsFrame_->removeAllWidgets();
    skillsFrame_->close();
    ItemTpl const* tpl = tpl_();
    if (!tpl) return;
    // Clamped at zero because the width is converted to unsigned for the columns, where a negative
    // value would wrap to a huge one.
    int const width = std::max(0, skillsFrame_->getClientWidth());
    // Game data: the rich text's parser is bounded, pictures load lazily.
    if (std::string const& effect = tpl->get<"effectDescription">(); !effect.empty()) {
        auto frame = GUIFrame::frame(width, 0);
        frame->setIsAutoHeight(true);
        frame->setClientMargin(int(XY(4)), 0, int(XY(4)), 0);
        frame->setLayout(LayoutColumn, 0);
        frame->addWidget(
            richText(frame->getClientWidth(), effect, Gui::Default::Color("title"), nullptr));
        skillsFrame_->addWidget(frame);
        skillsFrame_->open();
    }
    AmfMap<double> const& skills = tpl->get<"skills">();
    if (skills.empty()) return;
    // Three quarters for the first column and one quarter for the second, in integer arithmetic. A
    // width of 200 gives 150 and 50; 203 gives 152 and 50, leaving a pixel over.
    std::vector<unsigned> const widths{unsigned(width * 3 / 4), unsigned(width / 4)};
    ItemData other = compareItem_;
    int const slotId = tpl->get<"slotId">();
    // An explicit compareItem_ takes precedence. Otherwise the item equipped in the template's
    // slot is used, but only if the shown item is absent or its own getSlot() is 0, and the
    // template names a positive slot.
    if (other.isEmpty() && (itemData_.isEmpty() || itemData_.getSlot() == 0) && slotId > 0)
        other = World::sharedInstance().user().getEquipedItemForSlot(slotId);
    if (other.isEmpty()) {
        skillsFrame_->addWidget(StatsViewImmutable::statsView(skills, widths, false, false, false));
    } else {
        ItemTpl const* otherTpl = other.getArticle();
        // Stands in for the skills of a comparison item that has no template, so the comparison
        // still runs, against an empty set.
        AmfMap<double> const none;
        skillsFrame_->addWidget(StatsViewImmutable::statsView(
            StatsViewImmutable::compareSkills(skills, otherTpl ? otherTpl->get<"skills">() : none),
            widths, false, false, false));
    }
    skillsFrame_->open();
}

void GUIItemInfo::initItemEnchants() {
    enchantsFrame_->removeAllWidgets();
    EnchantsInfo const& info = itemData_.getEnchantsInfo();
    // Enchants are listed only while the info's quality is 0. Otherwise the frame stays empty and
    // is closed at the end.
    if ((!info.get<"enchants">().empty() || !info.get<"enchants2">().empty()) &&
        info.get<"quality">() == 0) {
        enchantsFrame_->addWidget(
            label(Morvik::translate("Улучшения"), kBold, Gui::Default::Color("title")), 0,
            enchantsFrame_->getWidgetCount());
        // The enchant window's blocks, through the hint blocks the main GUI
        // installs (the item hints show the same ones).
        if (auto blocks = HintBlocks::current())
            blocks->fillEnchantsStats(*enchantsFrame_, itemData_, false);
    }
    // The heading already counts as one widget, so two are required. If no hint blocks are
    // installed or they add nothing, the frame closes instead of showing a bare heading.
    openIfFilled(*enchantsFrame_, 2);
}

// The three frames are filled and then opened or closed independently, so a missing template hides
// the description but not the message or the purchase condition.
void GUIItemInfo::initItemText() {
    descriptionFrame_->removeAllWidgets();
    messageFrame_->removeAllWidgets();
    conditionFrame_->removeAllWidgets();
    if (!msgText_.empty()) {
        auto message = GUILabel::labelWithString(msgText_, kBold, messageFrame_->getClientWidth(),
                                                 0, false);
        message->setColor(msgColor_);
        messageFrame_->addWidget(message);
    }
    if (npcItem_.get<"id">() != 0)
        if (std::string const text = getBuyConditionText(npcItem_); !text.empty()) {
            // A complete decoration is supplied here, so the empty colour passed to richText below
            // has no effect.
            TextDecoration const fresh(true, kNormal, Gui::Default::Color("red"));
            conditionFrame_->addWidget(
                richText(conditionFrame_->getClientWidth(), text, {}, &fresh));
        }
    if (ItemTpl const* tpl = tpl_())
        if (std::string const& description = tpl->get<"description">(); !description.empty())
            descriptionFrame_->addWidget(
                richText(descriptionFrame_->getClientWidth(), description, kDescription, nullptr));
    openIfFilled(*messageFrame_);
    openIfFilled(*conditionFrame_);
    openIfFilled(*descriptionFrame_);
}

// An empty result means there is nothing to show. For NPCs other than the global store, the
// offer's own restricted text is returned as it stands; only global store offers are checked here
// against the buy conditions.
std::string GUIItemInfo::getBuyConditionText(NpcItem const& npcItem) {
    World const& world = World::sharedInstance();
    if (npcItem.get<"npcId">() != world.getSettings().get<"globalStoreNpc">())
        return npcItem.get<"restricted">();
    std::string error;
    if (!world.checkBuyCondition(&npcItem, error)) return error;
    return {};
}

void GUIItemInfo::initItemDurability() {
    ItemTpl const* tpl = tpl_();
    int const maxDurability = tpl ? tpl->get<"maxDurability">() : 0;
    // The template decides whether the bar exists at all, so an item's own durability is not shown
    // when its template has no maximum.
    if (maxDurability <= 0) {
        durabilityWidget_->close();
        return;
    }
    // An item's own numbers are used if either is positive; otherwise the template's maximum is
    // shown as full. With a template maximum of 50, an item at 0 of 40 shows 0 and 40, while one
    // at 0 of 0 shows 50 and 50.
    if (!itemData_.isEmpty() &&
        (itemData_.getDurability() > 0 || itemData_.getArticleMaxDurability() > 0))
        durabilityWidget_->setData(itemData_.getDurability(), itemData_.getArticleMaxDurability());
    else
        durabilityWidget_->setData(maxDurability, maxDurability);
    durabilityWidget_->open();
}

void GUIItemInfo::initChargeFrame() {
    chargeFrame_->removeAllWidgets();
    ItemTpl const* tpl = tpl_();
    int const maxCharge = tpl ? tpl->get<"maxCharge">() : 0;
    if (maxCharge != 0) {
        char const* const pattern = "static/data/gui/tilesets/progressbars/progressBarPanel";
        // Without the bar's art (none loaded) the bars are drawn without skins.
        auto chargeSkin = Tileset::tilesetWithPattern(0, pattern, 8);
        if (chargeSkin) chargeSkin->setColor({255, 165, 0});
        // A second tileset from the same pattern, because the charge bar and its backing need
        // different tints.
        auto backSkin = Tileset::tilesetWithPattern(0, pattern, 8);
        if (backSkin) backSkin->setColor({206, 178, 96});
        // The height comes from the loaded art, so without it the bars have zero height and the
        // text line below still gives the numbers.
        engine::Size const size{float(chargeFrame_->getClientWidth()),
                                float(chargeSkin ? chargeSkin->getTilesetHeight() : 0)};
        int const charge = itemData_.isEmpty() ? 0 : itemData_.getCharge();
        auto bar = GUIProgressBar::progressBar(size);
        bar->setIsPined(true);
        bar->setPosition(0, 0, AnchorLeft | AnchorBottom);
        bar->setFillTileset(chargeSkin);
        // Computed in float so that the fraction survives until the final conversion: a charge of
        // 30 out of 120 gives 25. The divisor cannot be zero inside this branch.
        bar->setProgress(Utils::toIntClamped(float(charge) * 100.0f / float(maxCharge)), true);
        auto back = GUIProgressBar::progressBar(size);
        back->setFillTileset(backSkin);
        // The backing has the same size and stays at 100, while only the other bar follows the
        // charge.
        back->setProgress(100, true);
        auto bars = GUIFrame::frameAuto();
        bars->setLayout(LayoutRow, 0);
        bars->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        bars->addWidget(back, 1);
        bars->addWidget(bar, 2);
        chargeFrame_->addWidget(bars);
        chargeFrame_->addWidget(label(Morvik::format(Morvik::translate("Уровень заряда") + ": %d " +
                                                         Morvik::translate("из") + " %d",
                                                     charge, maxCharge),
                                      kBold, Gui::Default::Color("standart")));
    }
    openIfFilled(*chargeFrame_);
}

void GUIItemInfo::initDropBuffFrame() {
    dropBuffFrame_->removeAllWidgets();
    // Applies only to a buff with an id and an owner id of 0. Otherwise the frame stays empty and
    // closes.
    if (buff_.getId() != 0 && buff_.getOwnerId() == 0) {
        int const width = dropBuffFrame_->getClientWidth();
        // The required item is named only at the healer, and only if its template can be found.
        // The price and nick rows below do not depend on it.
        if (place_ == "healer" && collectionItemTplId_ != 0)
            if (ItemTpl const* needed =
                    World::sharedInstance().getItemTplById(collectionItemTplId_)) {
                auto need = GUILabel::labelWithString(
                    Morvik::format(Morvik::translate("Для лечения необходима: %s"),
                                   needed->get<"title">()),
                    kBold, width, 0, false);
                need->setColor(Gui::Default::Color("red"));
                need->setDelegate(this, -142);
                dropBuffFrame_->addWidget(need);
            }
        if (int const price = buff_.getDropPrice(); price != 0) {
            auto row = GUIFrame::frame(width, 0);
            row->setIsAutoHeight(true);
            row->setLayout(LayoutStretchRow, 0);
            row->addWidget(label(Morvik::translate("Цена снятия"), kNormal,
                                 Gui::Default::Color("standart")));
            row->addWidget(moneyWidget(price, false));
            dropBuffFrame_->addWidget(row);
        }
        bool const external = buff_.getExternal();
        // The external flag selects the caption here and the nick on the next line, and the two
        // must stay paired: the target's nick under the target caption, the initiator's under the
        // other. With an empty nick the whole row is dropped.
        std::string const caption = Morvik::translate(external ? "Цель" : "Нанёс") + ":";
        std::string const& name = external ? buff_.getTargetNick() : buff_.getInitNick();
        if (!name.empty()) {
            auto row = GUIFrame::frameAuto();
            row->setLayout(LayoutRow, int(XY(8)));
            row->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
            row->addWidget(label(caption, kNormal, Gui::Default::Color("standart")));
            row->addWidget(label(name, kBold, Gui::Default::Color("standart")));
            dropBuffFrame_->addWidget(row);
        }
    }
    openIfFilled(*dropBuffFrame_);
}

// Configures the amount chooser for the window's state and then opens it. The early returns leave
// itemCount_ untouched, neither opened nor closed, so its earlier visibility persists.
void GUIItemInfo::initItemCount() {
    World& world = World::sharedInstance();
    switch (state_) {
    case GUIItemInfoState::Buy: {
        if (npcItem_.get<"id">() == 0) return;
        int limit = world.user().getNpcItemMaxCount(npcItem_);
        // Zero passes through unchanged. A nonzero limit becomes 1 for single offers, and
        // otherwise negatives are raised to 0: 7 stays 7, and -1 becomes 0.
        if (limit != 0) limit = npcItem_.get<"single">() ? 1 : std::max(limit, 0);
        // A preset count_ wins, then the limit, then 1. With count_ 0, a limit of 5 starts at 5
        // and a limit of 0 starts at 1.
        int const start = count_ != 0 ? count_ : limit != 0 ? limit : 1;
        itemCount_->initItemCount(false, npcItem_.get<"price">(), false,
                                  npcItem_.get<"moneyType">(), limit, start, false,
                                  npcItem_.get<"badge">());
        itemCount_->open();
        break;
    }
    case GUIItemInfoState::Sell: {
        // Linked places are counted as the bag, because the place name is used as the key for
        // getPlaceCount below.
        std::string const sellPlace = place_ == "linked" || place_ == "linked2" ? "bag" : place_;
        ItemTpl const* tpl = tpl_();
        if (!tpl || itemData_.isEmpty()) return;
        int price = tpl->get<"price">();
        // A nonzero noValueItemsAttr makes every item worthless for this user. The zero price then
        // also turns the money type argument below from 1 to 0.
        if (world.user().getAttr(world.getSettings().get<"noValueItemsAttr">()) != 0) price = 0;
        itemCount_->initItemCount(true, price, itemData_.getBroken(), price != 0 ? 1 : 0,
                                  itemData_.getPlaceCount(sellPlace), count_ != 0 ? count_ : 1,
                                  false, npcItem_.get<"badge">());
        itemCount_->open();
        break;
    }
    case GUIItemInfoState::Info:
        // Plain viewing needs no amount; the chooser appears only for a house or a trade. It then
        // gets no price, the item's full count in this place as the limit, and a start of 1.
        if (houseId_ == 0 && !fromTrade_) return;
        itemCount_->initItemCount(false, 0, false, 0, itemData_.getPlaceCount(place_), 1, false, 0);
        itemCount_->open();
        break;
    }
}

void GUIItemInfo::initMoveFrame() {
    // Closed first, so a place outside the list below does not inherit an open frame from the
    // previous item.
    moveItem_->close();
    if (place_ == "linked" || place_ == "linked2" || place_ == "belt" || place_ == "belt2" ||
        place_ == "moroksBelt") {
        moveItem_->initMoveFrame(itemTplId_, place_);
        moveItem_->open();
    }
}

void GUIItemInfo::clientUpdate(float dt) {
    // timeLabel_ is set only while the info section has a countdown row. Once the time has passed,
    // the label keeps its last text rather than showing a negative duration, and the base update
    // runs in either case.
    if (timeLabel_) {
        double const left = expireTime_ - Morvik::Network::Default::getTime();
        if (left >= 0) timeLabel_->setString(duration(left));
    }
    GUIWindow2::clientUpdate(dt);
}
