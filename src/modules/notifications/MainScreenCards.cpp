// The main screen's own toast cards and their makers. GL thread only.
#include "modules/notifications/MainScreenCards.h"

#include "gui/core/Defaults.h"
#include "gui/main/ToastCardsPort.h"
#include "modules/notifications/CardText.h"
#include "modules/notifications/CollectionCards.h"
#include "modules/notifications/InfoCards.h"
#include "modules/notifications/RequestCards.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUICell.h"
#include "gui/toolkit/hints/GUICellAlt.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/profiles/GUIPersWindow.h"
#include "messages/BaseUser.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/ShipRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/AreaTemplates.h"
#include "templates/ClanTemplates.h"
#include "templates/ProfessionTemplates.h"
#include "templates/TaskTemplates.h"
#include "user/Bag.h"
#include "user/FightResultsCL.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <list>
#include <utility>

namespace Modules::Notifications {

namespace {

// Shared by the arrival, miner attack and expired item cards. The ship invitation and its refusal
// have a longer constant of their own, and the remaining cards pass nullopt or the base's default.
constexpr float kLifetime = 60;

std::string icon(char const* name) {
    return std::string("static/data/gui/icons/notification/") + name;
}

} // namespace

// The fight counts as won when the winning team is the player's own. The icon is worked out from
// the parameter, because the base is constructed before result_ exists.
FightResults::ItemFrame::ItemFrame(FightResultVO const& result)
    : Frame(
          icon(result.getWinnerTeam() == result.getTeam() ? "i_youWin.png" : "i_Looser.png"), [] {},
          std::nullopt, true),
      result_(result) {}

// Builds a left-aligned column of three lines, or four when carcasses remain, with the details
// button at the right edge. Card and inner frame both have automatic height because the number of
// lines varies.
void FightResults::ItemFrame::init_construct() {
    Frame::init_construct();
    setIsAutoHeight(true);
    auto const& inner = getNotificationItemInnerFrame();
    if (!inner) return;
    inner->setLayout(GUIFrame::LayoutColumn, 0);
    inner->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    inner->setIsAutoHeight(true);
    // Makes a push on the inner frame arrive in onWidgetAction, so a tap beside the button opens
    // the results just as the button does.
    inner->setDelegate(this, 0);
    auto details =
        Gui::Default::Button::createActiveThinButtonFrameH44(Morvik::translate("Подробнее"));
    details->setIsPined(true);
    details->setDelegate(this, 0);
    detailsButton_ = details;
    // A width of 0 makes a label that sizes itself to its text; any other width is taken as fixed.
    // That is why the carcass warning clamps its width to at least 1: a result of 0 would switch
    // the label to sizing itself. With 600 inside and a button of 150, the warning gets 450.
    auto line = [](std::string const& text, char const* font, char const* color, int width) {
        auto label = GUILabel::labelWithString(text, font, width, 0, width == 0);
        label->setColor(Gui::Default::Color(color));
        return label;
    };
    // Both conditions must hold: there are products left to skin, and their time has not run out.
    // An empty product list skips the second check altogether.
    bool const skins =
        !result_.getSkinnerProducts().empty() &&
        !World::sharedInstance().user().getMutableFightResults().skinProductsExpired(result_);
    // A column lays out its first child lowest.
    if (skins)
        inner->addWidget(line(Morvik::translate("У Вас остались неразделанные тушки животных! "
                                                "Советуем их разделать, иначе Вы их потеряете."),
                              "static/data/font/normal_bold.fnt", "red",
                              std::max(1, inner->getClientWidth() - details->getWidth())));
    inner->addWidget(getIsWin() ? line(Morvik::translate("Вы выиграли бой!"),
                                       "static/data/font/normal_bold.fnt", "green", 0)
                                : line(Morvik::translate("Вы проиграли бой"),
                                       "static/data/font/normal_bold.fnt", "brown", 0));
    inner->addWidget(
        line(Morvik::format(Morvik::translate("Название: \"%s\""), result_.getFightTitle()),
             "static/data/font/normal.fnt", "title", 0));
    inner->addWidget(
        line(Morvik::translate("Бой окончен"), "static/data/font/normal_bold.fnt", "title", 0));
    inner->addWidget(details);
    // Placed last, because the frame's height depends on the lines added above. In a frame 120
    // high the button is centred at 60, with its right edge on the frame's right edge.
    details->setPosition(inner->getWidth(), inner->getHeight() / 2, AnchorRight | AnchorCenterY);
}

// The local pointer keeps the card alive to the end of the method, as close() may release the last
// other reference to it. Without a main GUI the card just closes.
void FightResults::ItemFrame::showFightResults() {
    std::shared_ptr<GUIWidget> const keep = this_widget();
    if (auto gui = World::sharedInstance().gui()) gui->showFightResult(result_, 0);
    close();
}

void FightResults::ItemFrame::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                             WidgetParam param) {
    // The null test on the sender is needed: detailsButton_ is null until the content is built,
    // and a null sender would compare equal to it. A handled push returns early and doesn't reach
    // the base.
    if (evt == EvtWidgetPush && sender != nullptr &&
        (sender == detailsButton_.get() || sender == getNotificationItemInnerFrame().get())) {
        showFightResults();
        return;
    }
    Frame::onWidgetAction(sender, eventId, evt, param);
}

namespace {

// Three times the life of the ordinary cards, used for an invitation and for the news that it was
// declined or lapsed; the arrival card keeps kLifetime.
constexpr float kShipCardLife = 180;

// The ship cards' start: the card its own delegate and as high as its
// content, the inner frame a row.
std::shared_ptr<GUIFrame> const& shipRow(Gui::Notification::Item::Frame& card) {
    card.setDelegate(&card, 0);
    card.setIsAutoHeight(true);
    // A null inner frame is handed back as it is, so each caller must test the result before
    // adding to it.
    auto const& inner = card.getNotificationItemInnerFrame();
    if (inner) {
        inner->setLayout(GUIFrame::LayoutRow, int(XY(20)));
        inner->setLayoutAnchor(AnchorLeft | AnchorCenterY);
        inner->setIsAutoHeight(true);
    }
    return inner;
}

// The picture comes from a notification template, not from a fixed path. If the template isn't
// loaded, the sprite gets an empty path and the card is still built.
std::shared_ptr<GUILazySprite> shipPicture() {
    Notification const* ship = World::sharedInstance().getNotificationById(65368);
    return GUILazySprite::lazySprite(ship ? ship->get<"picture">() : std::string(), 0);
}

// A width of 0 lets the label size itself; any other width is fixed.
std::shared_ptr<GUILabel> boldLine(std::string const& text, int width, int alignment = 0) {
    auto label = GUILabel::labelWithString(text, "static/data/font/normal_bold.fnt", width,
                                           alignment, width == 0);
    label->setColor(Gui::Default::Color("standart"));
    return label;
}

} // namespace

Ship::Arrival::ItemFrame::ItemFrame() : Frame("", {}, kLifetime, true) {}

void Ship::Arrival::ItemFrame::init_construct() {
    Frame::init_construct();
    auto const& inner = shipRow(*this);
    if (!inner) return;
    auto picture = shipPicture();
    inner->addWidget(picture);
    // The text gets what the picture and the row's one spacing leave: at a scale of 1, 500 less 80
    // less 20 gives 400. If nothing is left the width is 0, which boldLine takes as a label sized
    // by its text.
    int const width = std::max(0, inner->getClientWidth() - picture->getWidth() - int(XY(20)));
    inner->addWidget(boldLine(Morvik::translate("Ваш корабль причалил к берегу"), width));
}

Ship::Invite::ItemFrame::ItemFrame(ShipInviteData const& invite)
    : Frame("", {}, kShipCardLife, true), invite_(std::make_unique<ShipInviteData>(invite)),
      shipId_(invite.get<"shipId">()) {
    // The key pairs the card's kind with the ship's id, so that the card for one ship can be told
    // from that for another.
    setKey(Gui::Notification::Kind::ShipInvite, shipId_);
}

// Defined here and not in the class because destroying the unique_ptr needs the complete
// ShipInviteData, which this file includes.
Ship::Invite::ItemFrame::~ItemFrame() = default;

// Lays out a row of three parts: the picture, the text and the two buttons. The text part is
// filled last, because its width depends on the space the other two take.
void Ship::Invite::ItemFrame::init_construct() {
    Frame::init_construct();
    auto const& inner = shipRow(*this);
    if (!inner) return;
    World& world = World::sharedInstance();
    // A box of fixed size with centred content keeps the text at the same place whatever the size
    // of the picture.
    auto pictureFrame = GUIFrame::frame(int(XY(80)), int(XY(80)));
    pictureFrame->setLayout(GUIFrame::LayoutRow, 0);
    pictureFrame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    pictureFrame->addWidget(shipPicture());
    auto text = GUIFrame::frame();
    text->setLayout(GUIFrame::LayoutColumn, int(XY(6)));
    text->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    text->setIsAutoHeight(true);
    auto lines = GUIFrame::frameAuto();
    lines->setLayout(GUIFrame::LayoutColumn, int(XY(6)));
    lines->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    auto clanRow = GUIFrame::frameAuto();
    clanRow->setLayout(GUIFrame::LayoutRow, int(XY(10)));
    clanRow->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    // A reference into the card's own copy of the invitation, so it holds for as long as the card
    // does.
    BaseUser::Clan const& clan = invite_->get<"clan">();
    auto large = [](std::string const& line) {
        auto label = GUILabel::labelWithString(line, "static/data/font/large_bold.fnt", 0, 0, true);
        label->setColor(Gui::Default::Color("standart"));
        return label;
    };
    clanRow->addWidget(large(Morvik::translate("Клан")));
    // An unknown emblem id leaves the clan row with just the word and the title.
    if (ClanEmblem const* emblem = world.getClanEmblemById(clan.get<"emblemId">()))
        clanRow->addWidget(GUILazySprite::lazySprite(emblem->get<"icon">(), 0));
    clanRow->addWidget(large(clan.get<"title">()));

    auto buttons = GUIFrame::frameAuto();
    buttons->setLayout(GUIFrame::LayoutColumn, int(XY(6)));
    buttons->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    auto accept =
        Gui::Default::Button::createActiveThinButtonFrame(Morvik::translate("Согласиться"));
    auto decline =
        Gui::Default::Button::createDeclineThinButtonFrame(Morvik::translate("Отклонить"));
    // Both buttons get the width of the wider one: with natural widths of 140 and 120, each
    // becomes 140. The widths must be measured before automatic width is turned off below.
    int const buttonWidth = std::max(accept->getWidth(), decline->getWidth());
    for (auto const& button : {accept, decline}) {
        button->setDelegate(this, 0);
        button->setIsAutoWidth(false);
        button->setWidth(buttonWidth);
    }
    // Kept so that onWidgetAction can tell by the sender which button was pushed.
    acceptButton_ = accept;
    declineButton_ = decline;
    // A column lays out its first child lowest: accept stands above.
    buttons->addWidget(decline);
    buttons->addWidget(accept);

    // All three parts must be in the row before the text is stretched, because the stretch shares
    // out what its neighbours leave.
    inner->addWidget(pictureFrame);
    inner->addWidget(text);
    inner->addWidget(buttons);
    // The lines go in before the clan row and so lie under it. Read from the top, the card gives
    // the clan, the invitation with the ship's title, and the location.
    text->addWidget(lines);
    text->addWidget(clanRow);
    // Fixes the width of the text part; the lines made below use that width, so they can't be
    // created any earlier.
    Gui::Layout::setWidgetWidthToMax(text.get());
    int const width = text->getClientWidth();
    // An area that isn't known drops the location line and leaves the rest of the card as it is.
    if (Area const* area = world.getAreaById(invite_->get<"areaId">()))
        lines->addWidget(boldLine(
            Morvik::format(Morvik::translate("Локация: \"%s\""), area->get<"title">()), width));
    lines->addWidget(boldLine(Morvik::format(Morvik::translate("приглашает вас на корабль \"%s\""),
                                             invite_->get<"title">()),
                              width));
}

void Ship::Invite::ItemFrame::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                             WidgetParam param) {
    // Needed because the base handler still runs after close(), which may release the last other
    // reference to the card.
    std::shared_ptr<GUIWidget> const keep = this_widget();
    if (evt == EvtWidgetPush && sender != nullptr) {
        if (sender == acceptButton_.get()) {
            close();
        } else if (sender == declineButton_.get()) {
            // The refusal is sent before the card closes and uses the id kept from construction.
            Morvik::Network::Default::Request::declineShipInvite(shipId_);
            close();
        }
    }
    Frame::onWidgetAction(sender, eventId, evt, param);
}

// The meaning of text depends on declined: with true it is the name of the player who refused,
// with false the title of the ship whose invitation has lapsed.
Ship::Dead::ItemFrame::ItemFrame(std::string const& text, bool declined)
    : Frame(icon("i_sandclock.png"), {}, kShipCardLife, true), text_(text), declined_(declined) {}

void Ship::Dead::ItemFrame::init_construct() {
    Frame::init_construct();
    auto const& inner = shipRow(*this);
    if (!inner) return;
    auto column = GUIFrame::frame();
    column->setLayout(GUIFrame::LayoutColumn, int(XY(10)));
    column->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    column->setIsAutoHeight(true);
    inner->addWidget(column);
    // The column must already be in the row here, and the width read next is the one its labels
    // are built with.
    Gui::Layout::setWidgetWidthToMax(column.get());
    int const width = column->getClientWidth();
    // A column lays out its first child lowest.
    if (declined_) {
        // The leading space belongs to the translation key and also parts the name from the words,
        // so it must not be trimmed. For the name Anna the line reads "Anna не придет", under the
        // line that explains the refusal.
        column->addWidget(boldLine(text_ + Morvik::translate(" не придет"), width, 1));
        column->addWidget(
            boldLine(Morvik::translate("Игрок отклонил ваше приглашение на корабль"), width, 1));
    } else {
        column->addWidget(boldLine(
            Morvik::format(Morvik::translate("Приглашение на корабль \"%s\" больше не актуально."),
                           text_),
            width));
    }
}

UniqueItem::ItemFrame::ItemFrame(std::string const& itemId)
    : Frame("", {}, defaultMaxElapsedUpdateTime(), true), itemId_(itemId) {}

// Finds the item by id in the bag and its template through the item. If either is missing the card
// stays empty, and clientUpdate then has no label to refresh.
void UniqueItem::ItemFrame::init_construct() {
    Frame::init_construct();
    setDelegate(this, 0);
    setIsAutoHeight(true);
    auto const& inner = getNotificationItemInnerFrame();
    World& world = World::sharedInstance();
    ItemData const* item = world.user().getBag().getItem(itemId_);
    ItemTpl const* tpl = item ? item->getArticle() : nullptr;
    if (!inner || !tpl) return;
    inner->setLayout(GUIFrame::LayoutRow, int(XY(20)));
    inner->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    inner->setIsAutoHeight(true);
    auto column = GUIFrame::frame();
    column->setLayout(GUIFrame::LayoutColumn, 0);
    column->setLayoutAnchor(AnchorLeft | AnchorTop);
    column->setIsAutoHeight(true);
    // Only an item with an expiry time above 0 gets a life line. The label starts empty;
    // clientUpdate writes its text.
    if (item->getExpireTime() > 0) {
        lifeLabel_ = GUILabel::labelWithString("", "static/data/font/normal_bold.fnt", 0, 0, true);
        lifeLabel_->setColor(Gui::Default::Color("standart"));
    }
    auto cell = GUIItemCell::itemCell("static/data/gui/icons/notification/iconbg.png", "repUp",
                                      "static/data/gui/userInfo/item_info_overlay_41_41.png");
    int const tplId = tpl->get<"id">();
    cell->setCell(tplId, 0);
    auto toBag =
        Gui::Default::Button::createActiveThinButtonFrameH44(Morvik::translate("В рюкзак"));
    // The action captures the template id by value and not the card or the item, so it doesn't
    // depend on either still being there. It does nothing if the main GUI or its character window
    // is missing.
    toBag->setAction([tplId] {
        auto gui = World::sharedInstance().gui();
        std::shared_ptr<GUIPersWindow> const window = gui ? gui->getPersWindow() : nullptr;
        if (!window) return;
        // The window is opened first, then switched to the tab that holds this kind of item.
        window->open();
        window->selectTabByItemTplId(tplId);
    });
    bagButton_ = toBag;
    inner->addWidget(cell);
    inner->addWidget(column);
    inner->addWidget(toBag);
    // Run once cell, column and button are all in the row, so the column gets the room the other
    // two leave; the name and the title are then made to that width.
    Gui::Layout::setWidgetWidthToMax(column.get());
    int const width = column->getClientWidth();
    auto name = GUILabel::labelWithString("\"" + tpl->get<"title">() + "\"",
                                          "static/data/font/normal_bold.fnt", width, 0, false);
    name->setColor(Hints::qualityColor(tpl->get<"quality">()));
    auto title = GUILabel::labelWithString(Morvik::translate("Вам выпал уникальный предмет"),
                                           "static/data/font/normal_bold.fnt", width, 0, false);
    title->setColor(Gui::Default::Color("brown"));
    // A column lays out its first child lowest: title, name, life.
    if (lifeLabel_) column->addWidget(lifeLabel_);
    column->addWidget(name);
    column->addWidget(title);
}

// Rewrites the life text when the countdown drops below 0 and then sets it back to 1, so the
// string isn't built on every frame. The base update runs in every case, with or without a life
// label.
void UniqueItem::ItemFrame::clientUpdate(float dt) {
    if (lifeLabel_ && isOpen()) {
        refreshCountdown_ -= dt;
        if (refreshCountdown_ < 0) {
            // Looked up afresh at each refresh, because the item can leave the bag while the card
            // is open; the text then becomes empty.
            ItemData const* item = World::sharedInstance().user().getBag().getItem(itemId_);
            // The remaining time is the expiry time less the network clock's time: an expiry at
            // 1000 with the clock at 940 gives 60. The difference is clamped to the range of int
            // before it is turned into text.
            lifeLabel_->setString(
                item ? Morvik::translate("Оставшееся время жизни") + ": " +
                           Utils::secondsToStr(
                               Utils::toIntClamped(item->getExpireTime() -
                                                   Morvik::Network::Default::getTime()),
                               false, 2)
                     : std::string());
            refreshCountdown_ = 1;
        }
    }
    Frame::clientUpdate(dt);
}

std::string UniqueItem::ItemFrame::getLifeText() const {
    return lifeLabel_ ? lifeLabel_->getString() : std::string();
}

BrokenItem::ItemFrame::ItemFrame(std::string const& itemId)
    : Frame("", {}, defaultMaxElapsedUpdateTime(), true), itemId_(itemId) {}

void BrokenItem::ItemFrame::init_construct() {
    Frame::init_construct();
    setDelegate(this, 0);
    setIsAutoHeight(true);
    auto const& inner = getNotificationItemInnerFrame();
    World& world = World::sharedInstance();
    ItemData const* item = world.user().getBag().getItem(itemId_);
    // Unlike the unique item card, this one needs only the item: a missing template merely costs
    // it the name line further down.
    if (!inner || !item) return;
    inner->setLayout(GUIFrame::LayoutRow, int(XY(20)));
    inner->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    inner->setIsAutoHeight(true);
    auto cell = GUIItemCell::itemCell("static/data/gui/icons/notification/iconbg.png", "repUp",
                                      "static/data/gui/userInfo/item_info_overlay_41_41.png");
    cell->setCell(item->getItemTplId(), 0);
    auto column = GUIFrame::frame();
    column->setLayout(GUIFrame::LayoutColumn, 0);
    column->setLayoutAnchor(AnchorTop | AnchorLeft);
    column->setIsAutoHeight(true);
    // Looked up again at the push: the item may have left the bag since.
    std::string const id = itemId_;
    auto repair =
        Gui::Default::Button::createThinButtonFrameH44(Morvik::translate("Починить и надеть"));
    // Captures a copy of the id and not the card, so the action needs nothing from the card when
    // it runs. If the item is gone or there is no main GUI, the push does nothing.
    repair->setAction([id] {
        World& w = World::sharedInstance();
        ItemData const* now = w.user().getBag().getItem(id);
        if (auto gui = w.gui(); gui && now) gui->showItemRepairWindow(*now, true);
    });
    repairButton_ = repair;
    inner->addWidget(cell);
    inner->addWidget(column);
    inner->addWidget(repair);
    Gui::Layout::setWidgetWidthToMax(column.get());
    // A column lays out its first child lowest: the headline stands on top.
    if (ItemTpl const* tpl = world.getItemTplById(item->getItemTplId())) {
        // The name is added before the headline and so lies under it. It sizes itself to its text,
        // while the headline is held to the column's width.
        auto name = GUILabel::labelWithString("\"" + tpl->get<"title">() + "\"",
                                              "static/data/font/normal_bold.fnt", 0, 0, true);
        name->setColor(Hints::qualityColor(tpl->get<"quality">()));
        column->addWidget(name);
    }
    auto headline = GUILabel::labelWithString(Morvik::translate("Предмет полностью сломался"),
                                              "static/data/font/normal_bold.fnt",
                                              column->getClientWidth(), 0, false);
    headline->setColor(Gui::Default::Color("brown"));
    column->addWidget(headline);
}

// The icon is the picture of the crafted item's template.
FinishRecipe::ItemFrame::ItemFrame(Recipe const& recipe)
    : Frame(
          [&recipe] {
              // The lambda is called on the spot, while the base's arguments are evaluated, so
              // capturing the recipe by reference is sound. A template that isn't found gives an
              // empty icon path.
              ItemTpl const* tpl =
                  World::sharedInstance().getItemTplById(recipe.get<"itemTplId">());
              return tpl ? tpl->get<"picture">() : std::string();
          }(),
          {}, std::nullopt, true),
      text_(text(recipe)) {}

// For template 512 and a count of 3 the untranslated result is "Получено: {item 512} (3)". The
// text is built in the constructor, so the card has no need to keep the recipe.
std::string FinishRecipe::ItemFrame::text(Recipe const& recipe) {
    return Morvik::translate("Получено") + ": {item " + std::to_string(recipe.get<"itemTplId">()) +
           "} (" + std::to_string(recipe.get<"itemCnt">()) + ")";
}

void FinishRecipe::ItemFrame::init_construct() {
    Frame::init_construct();
    auto const& inner = getNotificationItemInnerFrame();
    if (!inner) return;
    inner->setLayout(GUIFrame::LayoutRow, 0);
    inner->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    // A rich text view is used because the text holds an {item} tag, which a plain label would
    // show as written. The size of 0 goes with automatic width, so the view follows its text.
    auto view = GUICustomRichTextView::customRichText(engine::Size(0, 0));
    view->setIsAutoWidth(true);
    view->pushDecoration(
        TextDecoration(true, "static/data/font/large.fnt", Gui::Default::Color("standart")));
    view->setText(text_, 0, true);
    inner->addWidget(view);
}

MinerAttack::ItemFrame::ItemFrame(int farmPointId, BaseUser const& attacker)
    : Frame(icon("i_attacked.png"), {}, kLifetime, true), farmPointId_(farmPointId),
      attacker_(std::make_unique<BaseUser>(attacker)) {
    // The key uses the farm point and not the attacker, so attacks on one point share a key
    // whoever makes them.
    setKey(Gui::Notification::Kind::MinerAttack, farmPointId);
}

// The skill is a percentage of the route's cost: a skill of 80 turns 250 into 200. A skill below 1
// counts as absent and leaves the cost as it is. Fractions are cut off, so a skill of 50 turns 5
// into 2.
int MinerAttack::ItemFrame::travelCost(int routeCost, int skill) {
    if (skill < 1) return routeCost;
    float const cost = float(skill) / 100.0f * float(routeCost);
    // A cast of a float beyond int is undefined: a huge skill stays in range.
    constexpr float kHighest = 2147483520.0f; // the largest float below INT_MAX
    // For example, a skill of 200 on a cost of 2000000000 would give 4000000000, which is above
    // the range of int and comes back as 2147483520.
    if (cost >= kHighest) return int(kHighest);
    // The skill is at least 1 by now, so a negative result can come only from a negative route
    // cost.
    if (cost <= -kHighest) return -int(kHighest);
    return int(cost);
}

// Builds a column of text and, when travel costs something, a defend button beside it. The farm
// point, its area and the cost are worked out first, since they decide which lines appear.
void MinerAttack::ItemFrame::init_construct() {
    Frame::init_construct();
    auto const inner = openCardRow(*this, 0);
    if (!inner) return;
    auto column = GUIFrame::frame();
    column->setLayout(GUIFrame::LayoutColumn, 0);
    column->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    column->setIsAutoHeight(true);
    inner->addWidget(column);

    World& world = World::sharedInstance();
    UserVO& user = world.user();
    FarmPoint const* point = world.getFarmPointById(farmPointId_);
    Area const* area = nullptr;
    // An unknown farm point leaves the area null and the cost 0; the card then names an unknown
    // location and has neither a travel line nor a button.
    if (point) {
        farmPointAreaId_ = point->get<"areaId">();
        area = world.getAreaById(farmPointAreaId_);
    }
    int cost = 0;
    // Travel is priced only when the point lies outside the player's current area. The call also
    // needs a list for the route, but only the cost is used here.
    if (point && farmPointAreaId_ != user.getAreaId()) {
        std::list<int> path;
        cost = world.costAmountPath(user.getAreaId(), farmPointAreaId_, user.getKind(), path);
        cost = travelCost(cost, user.getSkill("teleportCostMult"));
    }
    int const width = inner->getClientWidth();
    // Builds one line of mark-up at the row's full width. It is used for the lines with tags,
    // {MONEY} for the cost and <b> for the place.
    auto richLine = [width](std::string const& markup) {
        auto view = GUICustomRichTextView::customRichText(engine::Size(float(width), 0));
        view->pushDecoration(
            TextDecoration(false, "static/data/font/normal.fnt", Gui::Default::Color("standart")));
        view->setText(markup, 0, true);
        return view;
    };
    // A column lays out its first child lowest.
    if (cost != 0) {
        // The cast to long matches the %ld in the format. A cost of 200 gives "Перемещение: {MONEY
        // 200}" when the word is left untranslated.
        travelText_ =
            Morvik::format("%s: {MONEY %ld}", Morvik::translate("Перемещение"), long(cost));
        column->addWidget(richLine(travelText_));
    }
    std::string const place =
        area ? area->get<"title">() : Morvik::translate("Неизвестная локация");
    column->addWidget(
        richLine(Morvik::format("%s: <b>%s</b> ", Morvik::translate("Место"), place)));
    // An unknown point counts as no lighthouse, so the card then speaks of workers.
    bool const lighthouse = point && point->isLighthouse();
    auto attack = GUILabel::labelWithString(
        Morvik::translate(lighthouse ? "атаковал ваш маяк!" : "атаковал ваших рабочих!"),
        "static/data/font/large_bold.fnt", 0, 0, true);
    attack->setColor(Gui::Default::Color("brown"));
    column->addWidget(attack);
    // Added last and so on top: the attacker's name followed by the line below it reads as one
    // sentence.
    column->addWidget(GUIChatUser::chatUser(*attacker_, GUIChatUser::SmallIcons,
                                            "static/data/font/normal.fnt", int(XY(820)), false));
    if (cost != 0) {
        defendButton_ =
            Gui::Default::Button::createActiveThinButtonFrameH44(Morvik::translate("Защитить"));
        defendButton_->setDelegate(this, 0);
        inner->addWidget(defendButton_);
    }
    int const buttonWidth = defendButton_ ? defendButton_->getWidth() : 0;
    // Done last, when it is known whether there is a button. With a row of 600 and a button of 150
    // the column gets 600 less 150 less 16, which is 434; without a button it gets 584.
    column->setWidth(std::max(0, width - buttonWidth - 16));
}

void MinerAttack::ItemFrame::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                            WidgetParam param) {
    // defendButton_ stays null on a card without travel cost, so the null test keeps a null sender
    // from matching it.
    if (evt == EvtWidgetPush && sender != nullptr && sender == defendButton_.get()) {
        std::shared_ptr<GUIWidget> const keep = this_widget();
        // The player's area is read at the push and not taken from the time of building, because
        // the player may have travelled since. In the point's own area the defence is requested
        // directly; elsewhere the teleport dialog opens for that area and point.
        if (farmPointAreaId_ == World::sharedInstance().user().getAreaId()) {
            Morvik::Network::Default::Request::defendFarmPoint(farmPointId_, 0, {});
        } else if (auto gui = World::sharedInstance().gui()) {
            gui->openTeleportDialog(farmPointAreaId_, farmPointId_, BaseUser());
        }
        // The card closes on either path, even if there is no main GUI to open the dialog, and the
        // base doesn't see the push.
        close();
        return;
    }
    Frame::onWidgetAction(sender, eventId, evt, param);
}

ExpiredItem::ItemFrame::ItemFrame(int itemTplId, double time)
    : Frame("", {}, kLifetime, true), itemTplId_(itemTplId), time_(time) {
    // The key is the item's template, so two items of the same kind share it.
    setKey(Gui::Notification::Kind::ExpiredItem, itemTplId);
}

// Puts a clock, a text column and the item's cell in a row. Whether time is left at this moment
// decides both the wording and whether there is a count-down line.
void ExpiredItem::ItemFrame::init_construct() {
    Frame::init_construct();
    auto const inner = openCardRow(*this, int(XY(20)));
    if (!inner) return;
    auto clock = GUILazySprite::lazySprite("static/data/gui/icons/notification/i_sandclock.png", 0);
    auto column = GUIFrame::frameAuto();
    column->setLayout(GUIFrame::LayoutColumn, int(XY(14)));
    column->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    auto cell = GUIItemCell::itemCell("static/data/gui/userInfo/cellBig.png", "bestAmunit",
                                      GUICell::defaultOverlayImageFileName());
    cell->setCell(itemTplId_, 0);
    inner->addWidget(clock);
    inner->addWidget(column);
    inner->addWidget(cell);
    // The text takes what the clock, the cell and the row's two spacings leave.
    int const width =
        std::max(0, inner->getClientWidth() - clock->getWidth() - cell->getWidth() - int(XY(40)));
    // Every line gets the same fixed width. With 600 inside, a clock of 60, a cell of 80 and
    // spacings of 40 in all, that is 420.
    auto line = [width](std::string const& text) {
        auto label =
            GUILabel::labelWithString(text, "static/data/font/normal_bold.fnt", width, 0, false);
        label->setColor(Gui::Default::Color("standart"));
        return label;
    };
    bool const left = time_ > 0;
    // A column lays out its first child lowest: the count-down goes under.
    if (left) {
        // Starts empty and is filled by clientUpdate. A card built with no time left has no such
        // label, and a later setTime doesn't add one.
        timeLeftLabel_ = line("");
        column->addWidget(timeLeftLabel_);
    }
    column->addWidget(
        line(Morvik::translate(left ? "Заканчивается время жизни одного из ваших предметов"
                                    : "Закончилось время жизни одного из ваших предметов")));
}

// Counts time_ down by the frame time, without asking the clock or the bag. Once time_ reaches 0
// the updates stop and the last text written stays on the card.
void ExpiredItem::ItemFrame::clientUpdate(float dt) {
    if (time_ > 0 && timeLeftLabel_) {
        tickTimer_ -= dt;
        time_ -= dt;
        // The text changes only once the timer is below 0. Starting from 1 with steps of 0.5, the
        // timer goes to 0.5, 0 and -0.5, so the third step writes the text and sets the timer back
        // to 1.
        if (time_ > 0 && tickTimer_ < 0) {
            timeLeftLabel_->setString(
                Morvik::format(Morvik::translate("Оставшееся время жизни %s"),
                               Utils::secondsToStr(Utils::toIntClamped(time_), true, 2)));
            tickTimer_ = 1;
        }
    }
    Frame::clientUpdate(dt);
}

std::string ExpiredItem::ItemFrame::getTimeLeftText() const {
    return timeLeftLabel_ ? timeLeftLabel_->getString() : std::string();
}

// Fills a table with one function per card kind and hands it to the port, through which the main
// GUI side can have cards made without knowing their classes. Must run before a card is asked for
// through the port.
void installToastCards() {
    ToastCardsPort::Makers m;
    m.fightResults = [](FightResultVO const& r) {
        return Morvik::create<FightResults::ItemFrame>(r);
    };
    m.shipArrival = [] { return Morvik::create<Ship::Arrival::ItemFrame>(); };
    m.houseRentFinished = [] { return Morvik::create<HouseRentFinished::ItemFrame>(); };
    m.shipInvite = [](ShipInviteData const& d) {
        return Morvik::create<Ship::Invite::ItemFrame>(d);
    };
    // The text is a player's name when declined is true and a ship's title when it is false, as
    // the card expects.
    m.shipDead = [](std::string const& text, bool declined) {
        return Morvik::create<Ship::Dead::ItemFrame>(text, declined);
    };
    m.uniqueItem = [](std::string const& id) { return Morvik::create<UniqueItem::ItemFrame>(id); };
    m.brokenItem = [](std::string const& id) { return Morvik::create<BrokenItem::ItemFrame>(id); };
    m.finishRecipe = [](Recipe const& r) { return Morvik::create<FinishRecipe::ItemFrame>(r); };
    m.minerAttack = [](int id, BaseUser const& user) {
        return Morvik::create<MinerAttack::ItemFrame>(id, user);
    };
    m.tradeRequest = [](BaseUser const& partner) {
        return Morvik::create<Request::Trade::ItemFrame>(partner);
    };
    m.expiredItem = [](int tplId, double time) {
        return Morvik::create<ExpiredItem::ItemFrame>(tplId, time);
    };
    // The port passes cards by their base type, so the cast finds out whether this is an expired
    // item card. Any other card gives 0, the same answer as one whose time has just run out.
    m.expiredTime = [](Gui::Notification::Item::Frame const& card) {
        auto const* expiring = dynamic_cast<ExpiredItem::ItemFrame const*>(&card);
        return expiring ? expiring->getTime() : 0.0;
    };
    // A card of another kind is left untouched. On an expired item card the new time is what
    // clientUpdate goes on counting down from.
    m.setExpiredTime = [](Gui::Notification::Item::Frame& card, double time) {
        if (auto* expiring = dynamic_cast<ExpiredItem::ItemFrame*>(&card)) expiring->setTime(time);
    };
    // One adder for the life of the makers: it keeps one card per collection.
    auto adder = std::make_shared<Collections::ItemFrameAdder>();
    // The capture by value gives the function a share in the adder, which therefore lives on after
    // this method returns, and copies of the function go on using the same one.
    m.collections = [adder](Gui::Notification::ItemsFrame& strip, std::string const& itemId) {
        adder->addNotificationItem(strip, itemId);
    };
    // The table is moved in, so m must not be used after this line.
    ToastCardsPort::install(std::move(m));
}

} // namespace Modules::Notifications
