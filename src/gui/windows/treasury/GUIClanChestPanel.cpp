// GUIClanChestPanel. GL thread only.
#include "gui/windows/treasury/GUIClanChestPanel.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUIScroll.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/SkillRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/FeatureSettings.h"
#include "templates/House.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

using namespace Gui::Treasury;
namespace Request = Morvik::Network::Default::Request;

namespace {

// Runs the storage side of a clan house and, in the main house, a small state machine for moving
// money. refreshHeaders is its centre: it stores the mode and swaps the caption between the row of
// money buttons and the amount entry with its confirm button. A money button's tag is passed to it
// as the new mode, and confirmPushed_ checks and sends the entry, then calls it with Idle. Model
// events rerun setData in the current mode, so an operation under way survives a refresh.
// refreshItems must precede refreshWeight, which prints its usedCells_.
bool ccIsDeposit(int mode) {
    return mode == GUIClanChestPanel::DepositReal || mode == GUIClanChestPanel::DepositGame;
}
bool ccIsReal(int mode) {
    return mode == GUIClanChestPanel::DepositReal || mode == GUIClanChestPanel::WithdrawReal;
}

int ccLimit() {
    return World::sharedInstance().getClanSettings().get<"limitsRealMoney">();
}

// What the clan may still pay in this month: the limit less its real
// deposits so far, in 64 bits.
std::int64_t ccRemaining() {
    // With a limit of 1000 and 900 already paid in, 100 remains. The result may be 0 or less, and
    // without a limit it has no meaning, so callers test ccLimit() for 0 separately.
    ClanVO const& clan = World::sharedInstance().user().getClan();
    return std::int64_t(ccLimit()) - clan.getLimits().get<"money">().getRealCoins();
}

// Builds markup for the rich text views: name "real" and amount 250 give "{real 250}".
std::string ccTag(char const* name, std::int64_t amount) {
    return std::string("{") + name + " " + std::to_string(amount) + "}";
}

} // namespace

GUIClanChestPanel::GUIClanChestPanel(int width, int height) : GUIFrame(width, height) {}

GUIClanChestPanel::~GUIClanChestPanel() {
    unsubscribeAllDispatchers();
}

void GUIClanChestPanel::init_construct() {
    GUIFrame::init_construct();
    view_.build(*this, "chest");
    GUIFrame& caption = *view_.caption;
    caption.setLayout(LayoutRow, int(XY(8)));
    caption.setLayoutAnchor(AnchorLeft | AnchorCenterY);
    caption.setClientMargin(int(XY(8)), caption.getClientBottom(), int(XY(8)),
                            caption.getClientTop());
    engine::Color3B const& title = Gui::Default::Color("title");
    occupied_ = captionText(caption, title, int(XY(4)));
    occupied_->setText(Morvik::translate("Занято") + ":", 0, false);

    // Both frames made here cover the same client area of the caption, so refreshHeaders must show
    // no more than one at a time. They start hidden because the mode and house are not known yet.
    auto pinnedFrame = [&](int spacing, int anchor) {
        auto frame = GUIFrame::frame(caption.getClientWidth(), caption.getClientHeight());
        frame->setLayout(LayoutRow, spacing);
        frame->setLayoutAnchor(anchor);
        frame->setIsPined(true);
        frame->setPosition(caption.getClientLeft(), caption.getClientBottom(),
                           AnchorLeft | AnchorBottom);
        frame->setIsVisible(false);
        caption.addWidget(frame);
        return frame;
    };
    buttons_ = pinnedFrame(int(XY(4)), AnchorLeft | AnchorCenterY);
    amount_ = pinnedFrame(int(XY(8)), AnchorLeft | AnchorBottom);
    amount_->setClientMargin(0, int(XY(8)), 0, 0);
    entry_ = GUIMoney::createMoneyWithSize(true, true, {});
    amount_->addWidget(entry_);
    confirm_ = GUIFrameButton::buttonEmpty();
    // The tag 0 lies outside the range of the money buttons' tags; onWidgetAction knows this
    // button by its pointer.
    confirm_->setDelegate(this, 0);
    amount_->addWidget(confirm_);
    limit_ = captionText(caption, title, int(XY(4)));
    limit_->setIsVisible(false);
    view_.tabs->addTabWithBody(nullptr, kStorageTab, false, 0);
}

void GUIClanChestPanel::listen_(bool on) {
    auto model = Model::sharedInstance();
    for (Evt evt : {kEvtUserInfo, kEvtClanInfo, kEvtClanItemChanged, kEvtClanItemRemoved}) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
}

void GUIClanChestPanel::setData(int houseId, bool viewOnly) {
    houseId_ = houseId;
    viewOnly_ = viewOnly;
    // Passing the current mode on, not Idle, is what lets a model event refresh the panel while
    // the player is typing an amount.
    refreshHeaders(mode_);
    refreshItems();
    refreshWeight();
    refreshLimits();
    listen_(true);
}

void GUIClanChestPanel::clearData() {
    houseId_ = 0;
    // The mode is reset with the house so that the next setData opens on the money buttons, not in
    // the middle of an old operation.
    mode_ = Idle;
    view_.cells->clearCells();
    buttons_->removeAllWidgets();
    moneyButtons_.clear();
    confirm_->clearButton();
    listen_(false);
}

GUIFrameButton* GUIClanChestPanel::getMoneyButton(int mode) const {
    auto it = moneyButtons_.find(mode);
    return it == moneyButtons_.end() ? nullptr : it->second.get();
}

void GUIClanChestPanel::refreshHeaders(int mode) {
    mode_ = mode;
    World& world = World::sharedInstance();
    // The treasury belongs to the main house alone. Other clan houses get a plain title and
    // neither of the money frames.
    if (houseId_ != world.getClanSettings().get<"mainHouseId">()) {
        amount_->setIsVisible(false);
        buttons_->setIsVisible(false);
        setTabTitle(Morvik::translate("Все предметы"), false);
        return;
    }
    setTabTitle(Morvik::translate("Клановая казна") + ":", true);
    if (viewOnly_) return;
    if (mode_ == Idle) {
        amount_->setIsVisible(false);
        // The row is rebuilt on each idle refresh, so a change in the player's clan rights takes
        // effect with the next event. The map is cleared along with it, or getMoneyButton would
        // return buttons no longer in the frame.
        buttons_->removeAllWidgets();
        moneyButtons_.clear();
        buttons_->setIsVisible(true);
        // Going idle wipes both amounts, so whoever needs them must read them before calling with
        // Idle.
        entry_->setMoney(0, false);
        entry_->setReal(0);
        UserVO const& user = world.user();
        struct Offer {
            int tag;
            char const* title;
            char const* colour;
            bool real;
            char const* right;
        };
        for (Offer const& offer : {Offer{DepositReal, "Внести", "Green", true, nullptr},
                                   Offer{DepositGame, "Внести", "Green", false, nullptr},
                                   Offer{WithdrawReal, "Забрать", "Red", true, "chest_out_real"},
                                   Offer{WithdrawGame, "Забрать", "Red", false, "chest_out_money"}}) {
            // Deposits carry no right and are open to each member; a withdrawal button appears
            // only with its own right, so a member may see two, three or four buttons.
            if (offer.right && !user.getClanAccess(offer.right)) continue;
            auto button = GUIFrameButton::buttonEmpty();
            button->initWithMoney(offer.colour, Morvik::translate(offer.title), true, 0, offer.real);
            button->setDelegate(this, offer.tag);
            buttons_->addWidget(button);
            moneyButtons_[offer.tag] = button;
        }
        limit_->setIsVisible(false);
        occupied_->setIsVisible(true);
        return;
    }
    buttons_->removeAllWidgets();
    moneyButtons_.clear();
    buttons_->setIsVisible(false);
    amount_->setIsVisible(true);
    entry_->setMaxHeroMoney(ccIsDeposit(mode_));
    // With no monthly limit the allowance means nothing: the occupied text
    // stays in its place.
    bool const showLimit = mode_ == DepositReal && ccLimit() != 0;
    limit_->setIsVisible(showLimit);
    occupied_->setIsVisible(!showLimit);
    // An operation moves a single currency, so the other is zeroed while the typed amount is read
    // first and written back. In a real deposit an entry of 30 real and 500 game becomes 30 and 0;
    // in a game operation it becomes 0 and 500.
    if (ccIsReal(mode_)) {
        int const keep = entry_->getReal();
        entry_->setMoney(0, false);
        entry_->setReal(keep);
    } else {
        int const keep = entry_->getMoney();
        entry_->setReal(0);
        entry_->setMoney(keep, false);
    }
    confirm_->clearButton();
    if (ccIsDeposit(mode_))
        confirm_->initWithLabelAndColor(Morvik::translate("Положить"), "Green");
    else
        confirm_->initWithLabelAndColor(Morvik::translate("Забрать"), "Red");
}

void GUIClanChestPanel::setTabTitle(std::string const& text, bool withMoney) {
    std::shared_ptr<GUIWidget> body;
    title_ = text;
    if (withMoney) {
        ClanVO const& clan = World::sharedInstance().user().getClan();
        // Gives, for example, "Клановая казна: {real 250} {money 9000}". The tags need a rich text
        // body, while the title without money makes do with a plain label.
        title_ += " " + ccTag("real", clan.getReal()) + " " + ccTag("money", clan.getMoney());
        auto rich = GUICustomRichTextView::customRichText({0, 0});
        rich->setIsAutoWidth(true);
        TextDecoration decoration = rich->getDecoration();
        decoration.setFontFace(kNormalFont);
        decoration.setBold(true);
        decoration.color = Gui::Default::Color("title");
        rich->pushDecoration(decoration);
        rich->setText(title_, 0, false);
        body = rich;
    } else {
        auto label = GUILabel::labelWithString(text, kBoldFont, 0, 0, false);
        label->setColor(Gui::Default::Color("title"));
        body = label;
    }
    if (auto tab = view_.tabs->getTabById(kStorageTab)) tab->setBody(body);
}

int GUIClanChestPanel::getTotalCellWeight(AmfMap<ItemData> const& items,
                                          std::string const& place) const {
    World& world = World::sharedInstance();
    int count = 0;
    for (auto const& [id, item] : items) {
        // Each entry with a positive count in this place adds one, whatever its quantity: a stack
        // of 20 counts as 1. Entries elsewhere add nothing.
        if (item.getPlaceCount(place) <= 0) continue;
        ItemTpl const* tpl = world.getItemTplById(item.getItemTplId());
        // An item whose template is unknown is treated like a weightless one and adds 0.
        count += tpl && !tpl->get<"noWeight">() ? 1 : 0;
    }
    return count;
}

void GUIClanChestPanel::refreshItems() {
    World& world = World::sharedInstance();
    ClanVO const& clan = world.user().getClan();
    House const* house = world.getHouseById(houseId_);
    // Without a clan or a known house the cells and usedCells_ stay as they were, and just the
    // page is shown again.
    if (clan.getId() != 0 && house) {
        view_.cells->setPlace(house->get<"chest">());
        view_.cells->clearCells();
        AmfMap<ItemData> const* items = clan.getItems();
        // A clan may have no item list yet; null is shown as an empty grid. Either way the
        // conditional makes a temporary map that lives until the call returns.
        view_.cells->refreshWithItems(items ? *items : AmfMap<ItemData>());
        usedCells_ = items ? getTotalCellWeight(*items, house->get<"chest">()) : 0;
    }
    view_.showPage(page_);
}

void GUIClanChestPanel::refreshWeight() {
    World& world = World::sharedInstance();
    ClanVO const& clan = world.user().getClan();
    House const* house = world.getHouseById(houseId_);
    auto const& houses = clan.getHouses();
    auto record = houses.find(houseId_);
    // All three are needed: the base size comes from the house and the clan's own part from its
    // record. If one is missing the text is emptied, so no stale count remains.
    if (clan.getId() == 0 || !house || record == houses.end()) {
        occupied_->setText("", 0, false);
        return;
    }
    // Widening the first operand makes the whole sum 64-bit, so two large sizes cannot overflow
    // before clampToInt.
    std::int64_t const capacity = std::int64_t(record->second.get<"size">()) + house->get<"chestSize">();
    occupied_->setText(Morvik::translate("Вес") + ": " + Utils::itoa(usedCells_) + "/" +
                           Utils::itoa(clampToInt(capacity)),
                       0, false);
    pinRight(*occupied_, *view_.caption, int(XY(4)));
}

void GUIClanChestPanel::refreshLimits() {
    // The text is updated in each mode, even while hidden; refreshHeaders decides whether it is
    // seen, and shows it only for a real deposit under a limit.
    limit_->setText(Morvik::format("%s: %s", Morvik::translate("Месячный лимит на внесение реалов"),
                                   ccTag("real", ccRemaining())),
                    0, false);
    pinRight(*limit_, *view_.caption, int(XY(4)));
}

bool GUIClanChestPanel::checkMoney(int game, int real, bool withdrawal) {
    World& world = World::sharedInstance();
    std::string refusal;
    if (withdrawal) {
        ClanVO const& clan = world.user().getClan();
        // Both balances have to cover the request, and equality passes.
        if (clan.getReal() >= real && clan.getMoney() >= game) return true;
        // A shortage of game money is named first. With 100 game in the treasury and 150 asked
        // for, the alert quotes "{money 100}"; otherwise it quotes the real balance.
        std::string const most = clan.getMoney() < game ? ccTag("money", clan.getMoney())
                                                        : ccTag("real", clan.getReal());
        refusal = Morvik::format(Morvik::translate("Можно взять максимум %s"), most);
    } else {
        UserVO const& user = world.user();
        std::int64_t const remaining = ccRemaining();
        // The player's own funds are checked before the monthly limit, so someone short of money
        // is told that and not the allowance.
        if (user.getReal() < real || user.getMoney() < game)
            refusal = Morvik::translate("Недостаточно денег для внесения в клановый сундук");
        else if (ccLimit() == 0 || remaining >= real)
            return true;
        else if (remaining < 1)
            refusal = Morvik::translate("Лимит по внесению реалов в клановую казну исчерпан.");
        else
            refusal = Morvik::format(
                Morvik::translate("На данный момент в клановую казну можно внести %s реалов."),
                ccTag("real", remaining));
    }
    showCloseAlert(Morvik::translate("Клановый сундук"), refusal);
    return false;
}

void GUIClanChestPanel::confirmPushed_() {
    // A push with no operation open has nothing to send.
    if (mode_ == Idle) return;
    int const game = entry_->getMoney(), real = entry_->getReal();
    bool const withdrawal = !ccIsDeposit(mode_);
    // An empty entry skips both the check and the request, so it closes the operation without an
    // alert.
    if ((game > 0 || real > 0) && checkMoney(game, real, withdrawal)) {
        if (withdrawal)
            Request::moneyFromClan(game, real);
        else
            Request::moneyToClan(game, real);
    }
    // Runs after a refusal too, so the player enters the amount again from the start. It must come
    // last, since it clears the mode and the entry read above.
    refreshHeaders(Idle);
}

void GUIClanChestPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The houseId_ test keeps a late event from filling a panel that clearData has emptied.
    if ((evt == kEvtUserInfo || evt == kEvtClanInfo || evt == kEvtClanItemChanged ||
         evt == kEvtClanItemRemoved) &&
        houseId_ != 0)
        setData(houseId_, viewOnly_);
    GUIFrame::onEvent(evt, sender, data);
}

void GUIClanChestPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == kScrollMoved && sender == view_.pages.get()) {
        view_.turnTo(page_, Utils::toIntClamped(param.value));
    } else if (evt == EvtWidgetPush && eventId == GUIItemCell::kEventTag) {
        openCellInfo(sender, viewOnly_ ? 0 : houseId_);
    } else if (evt == EvtWidgetPush && sender == confirm_.get()) {
        confirmPushed_();
    } else if (evt == EvtWidgetPush && eventId <= DepositReal && eventId >= WithdrawGame) {
        refreshHeaders(eventId);
    }
}
