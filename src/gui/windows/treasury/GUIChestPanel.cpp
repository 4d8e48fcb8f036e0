// GUIChestPanel. GL thread only.
#include "gui/windows/treasury/GUIChestPanel.h"

#include "amf/Amf.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIScroll.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/ClanRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/House.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

using namespace Gui::Treasury;
namespace Request = Morvik::Network::Default::Request;

namespace {

// Runs the storage side of one room. setData stores the house id and view flag, rebuilds the title
// and caption buttons, then the item grid, then the occupied text, and subscribes to the model;
// the model's events lead back into setData with the same arguments. refreshItems leaves its count
// in usedCells_ for refreshWeight, so it has to run first. Between events clientUpdate keeps the
// rent title current and looks for rents about to end, while onWidgetAction checks the balance
// before it passes a purchase on.
constexpr double cpDay = 86400;
constexpr char const* cpBuyShort =
    "Недостаточно денег для выкупа комнаты. Воспользуйтесь банком для пополнения своего счета.";
constexpr char const* cpRentShort =
    "Недостаточно денег для аренды комнаты. Воспользуйтесь банком для пополнения своего счета.";

int cpRealType() {
    return World::sharedInstance().getEnum("moneyType", "real");
}

// The long-form duration of two units at most.
std::string cpDuration(double seconds) {
    return Utils::secondsToStr(Utils::toIntClamped(seconds), false, 2);
}

// Null when the player has no record of the house, which refreshHeaders treats as neither bought
// nor rented. The pointer leads into the user's own map, so use it at once and do not store it.
UserHouse const* cpRecord(int houseId) {
    auto const& houses = World::sharedInstance().user().getHouses();
    auto it = houses.find(houseId);
    return it == houses.end() ? nullptr : &it->second;
}

void cpHide(GUIFrameButton& button) {
    button.clearButton();
    button.setIsVisible(false);
}

// Enabling matters as much as showing: onWidgetAction disables a button once its command is sent,
// and the next refreshHeaders has to make it pressable again.
void cpShow(GUIFrameButton& button, std::string const& title, int amount, bool real) {
    button.initWithMoney("Green", title, true, amount, real);
    button.setIsVisible(true);
    button.setIsEnabled(true);
}

} // namespace

GUIChestPanel::GUIChestPanel(int width, int height) : GUIFrame(width, height) {}

GUIChestPanel::~GUIChestPanel() {
    // listen_ hands the model a raw `this`, so the subscriptions must end before the panel does.
    unsubscribeAllDispatchers();
}

void GUIChestPanel::init_construct() {
    GUIFrame::init_construct();
    view_.build(*this, "bag");
    GUIFrame& caption = *view_.caption;
    caption.setLayout(LayoutRow, int(XY(8)));
    caption.setLayoutAnchor(AnchorLeft | AnchorCenterY);
    caption.setClientMargin(int(XY(8)), caption.getClientBottom(), int(XY(8)),
                            caption.getClientTop());
    // The list holds addresses because the loop creates the buttons. Each one stays hidden until
    // refreshHeaders picks it for the room's state.
    for (auto* button : {&buyButton_, &linkButton_, &rentButton_}) {
        *button = GUIFrameButton::buttonEmpty();
        (*button)->setDelegate(this, 0);
        (*button)->setIsVisible(false);
        caption.addWidget(*button);
    }
    occupied_ = captionText(caption, {100, 50, 22}, int(XY(4)));
    occupied_->setText(Morvik::translate("Занято") + ":", 0, false);
    view_.tabs->addTabWithBody(nullptr, kStorageTab, false, 0);
}

void GUIChestPanel::listen_(bool on) {
    auto model = Model::sharedInstance();
    for (Evt evt : {kEvtUserInfo, kEvtItemRemoved, kEvtItemChanged}) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
}

void GUIChestPanel::setData(int houseId, bool viewOnly) {
    houseId_ = houseId;
    viewOnly_ = viewOnly;
    refreshHeaders();
    refreshItems();
    refreshWeight();
    listen_(true);
}

void GUIChestPanel::clearData() {
    // Zero means no room: onEvent stops refreshing and clientUpdate stops the countdown, although
    // rentEnd_ keeps its last value.
    houseId_ = 0;
    view_.cells->clearCells();
    for (auto const& button : {buyButton_, linkButton_, rentButton_}) cpHide(*button);
    listen_(false);
}

void GUIChestPanel::setHilight(bool on) {
    // Stored because refreshHeaders rebuilds the buttons and ends by applying the flag to them
    // again.
    hilight_ = on;
    for (auto const& button : {buyButton_, linkButton_, rentButton_}) button->setAnimHilight(on);
}

int GUIChestPanel::getItemsCount() const {
    return view_.cells ? view_.cells->getTotalFillCells() : 0;
}

std::string GUIChestPanel::rentTitle_() const {
    return Morvik::format(Morvik::translate("Аренда заканчивается через %s"),
                          cpDuration(rentEnd_ - Morvik::Network::Default::getTime()));
}

void GUIChestPanel::refreshHeaders() {
    // Hiding all three first lets each branch below show just what its state offers, with nothing
    // left from the previous state.
    for (auto const& button : {buyButton_, linkButton_, rentButton_}) cpHide(*button);
    World& world = World::sharedInstance();
    House const* house = world.getHouseById(houseId_);
    if (!house) return;
    // Only the rent branch sets this again; clientUpdate takes a value above 0 as a running
    // countdown.
    rentEnd_ = 0;
    std::string title;
    bool gridEnabled = true;
    UserHouse const* record = cpRecord(houseId_);
    auto offerBuy = [&] {
        if (!viewOnly_)
            cpShow(*buyButton_, Morvik::translate("Выкупить"), house->get<"buyPrice">(), true);
    };
    // The order of the branches decides. A room always available ignores its record, and a
    // purchase outranks a rent: a record with both "bought" and "rent" above 0 shows as bought,
    // without a countdown.
    if (house->get<"availableAlways">()) {
        title = house->get<"title">();
    } else if (record && record->get<"bought">() > 0) {
        title = Morvik::translate("Комната выкуплена");
        int const linkId = house->get<"linkShownInBoughtRoom">();
        AreaLink const* link = world.getAreaLinkById(linkId);
        if (!viewOnly_ && link && world.user().getAreaLinks().count(linkId) != 0) {
            cpShow(*linkButton_, link->getAreaObjBtnTitle(), link->getCost(), true);
            linkButton_->setTextAlt(link->getAreaObjAlt(), false);
        }
    } else if (record && record->get<"rent">() > 0) {
        rentEnd_ = record->get<"rent">();
        title = rentTitle_();
        offerBuy();
    } else {
        // The cell counts are the game's own text as the server's tables
        // translate it: kept as written.
        title = Morvik::format(
            Morvik::translate("Выкупить 50 ячеек навсегда или арендовать 25 ячеек на %s?"),
            cpDuration(house->get<"rentPeriod">()));
        offerBuy();
        if (!viewOnly_)
            cpShow(*rentButton_, Morvik::translate("Арендовать"), house->get<"rentPrice">(),
                   house->get<"rentMoneyType">() == cpRealType());
        gridEnabled = false;
    }
    view_.cells->setIsEnabled(gridEnabled);
    setTabTitle(title);
    setHilight(hilight_);
}

void GUIChestPanel::setTabTitle(std::string const& text) {
    // Model events and the countdown often bring the same text, for instance while the time left
    // still reads as the same two units. Returning here spares building a new label.
    if (text == title_) return;
    title_ = text;
    ++titleRebuilds_;
    auto label = GUILabel::labelWithString(text, kBoldFont, 0, 0, false);
    // XY(240) of the width is held back from the title. A wider title is laid out again within the
    // rest; on a panel narrower than the reserve the difference is negative and max makes it 0.
    int const room = getClientWidth() - int(XY(240));
    if (label->getWidth() > room) label->setStringWithAlign(text, std::max(room, 0), 0, false);
    label->setColor(Gui::Default::Color("title"));
    if (auto tab = view_.tabs->getTabById(kStorageTab)) tab->setBody(label);
}

void GUIChestPanel::refreshItems() {
    World& world = World::sharedInstance();
    if (House const* house = world.getHouseById(houseId_)) {
        // The grid's place and the bag count use the same "chest" value, which keeps usedCells_ in
        // step with the cells shown.
        view_.cells->setPlace(house->get<"chest">());
        view_.cells->clearCells();
        view_.cells->refreshWithBagFilter(-1, 0, {});
        usedCells_ = world.user().getBag().getTotalCellWeight(house->get<"chest">());
    }
    view_.showPage(page_);
}

void GUIChestPanel::refreshWeight() {
    House const* house = World::sharedInstance().getHouseById(houseId_);
    if (!house) {
        occupied_->setText("", 0, false);
        return;
    }
    // The player's record adds to the house's base size: 10 plus a record of 25 gives 35. The sum
    // is kept in 64 bits until clampToInt narrows it for the text.
    std::int64_t capacity = house->get<"chestSize">();
    if (UserHouse const* record = cpRecord(houseId_)) capacity += record->get<"size">();
    occupied_->setText(usageMarkup(Morvik::translate("Занято"), usedCells_, clampToInt(capacity)),
                       0, false);
    pinRight(*occupied_, *view_.caption, int(XY(4)));
}

bool GUIChestPanel::checkMoney(std::string const& message, int amount, bool real) {
    House const* house = World::sharedInstance().getHouseById(houseId_);
    // With `real` false the house's rent currency decides, so a rent priced in real money is still
    // checked against the real balance. An unknown house falls back to real money.
    int const currency = real || !house ? cpRealType() : house->get<"rentMoneyType">();
    UserVO const& user = World::sharedInstance().user();
    int const balance = currency == cpRealType() ? user.getReal() : user.getMoney();
    if (balance >= amount) return true;
    showCloseAlert(Morvik::translate("Аренда комнаты"), message);
    return false;
}

void GUIChestPanel::clientUpdate(float dt) {
    if (houseId_ != 0 && rentEnd_ > 0) {
        // With frames of 0.4 s this goes 1.0, 0.6, 0.2, −0.2, so the third frame refreshes the
        // title. The overshoot is dropped by starting again from 1.0.
        countdown_ -= dt;
        if (countdown_ <= 0) {
            countdown_ = 1.0;
            setTabTitle(rentTitle_());
        }
    }
    remindRents_();
    GUIFrame::clientUpdate(dt);
}

void GUIChestPanel::remindRents_() {
    UserVO& user = World::sharedInstance().user();
    double const now = Morvik::Network::Default::getTime();
    for (int id : user.getMyHouses()) {
        UserHouse const* record = cpRecord(id);
        // A rent exactly 86400 seconds from its end is still passed over, and one at 86399 gets
        // its card. An end already past gives a negative difference and counts as well.
        if (!record || record->get<"rent">() - now >= cpDay) continue;
        WindowsScreenPort::currentOrNone()->addHouseRentReminder();
        // Removing the id keeps the card from coming back each frame. The return must follow,
        // since the loop is walking the collection that was just changed; further houses wait for
        // later frames.
        user.removeMyHouse(id);
        return;
    }
}

void GUIChestPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if ((evt == kEvtUserInfo || evt == kEvtItemChanged || evt == kEvtItemRemoved) && houseId_ != 0)
        setData(houseId_, viewOnly_);
    GUIFrame::onEvent(evt, sender, data);
}

void GUIChestPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    World& world = World::sharedInstance();
    House const* house = world.getHouseById(houseId_);
    if (evt == kScrollMoved && sender == view_.pages.get()) {
        view_.turnTo(page_, Utils::toIntClamped(param.value));
    } else if (evt == EvtWidgetPush && eventId == GUIItemCell::kEventTag) {
        openCellInfo(sender, viewOnly_ ? 0 : houseId_);
    } else if (evt == EvtWidgetPush && house && sender == buyButton_.get()) {
        if (!checkMoney(Morvik::translate(cpBuyShort), house->get<"buyPrice">(), true)) return;
        // Keeps a second push from sending the command again before the next refreshHeaders.
        buyButton_->setIsEnabled(false);
        Request::cmdRentHouse(houseId_, true);
    } else if (evt == EvtWidgetPush && house && sender == linkButton_.get()) {
        int const linkId = house->get<"linkShownInBoughtRoom">();
        AreaLink const* link = world.getAreaLinkById(linkId);
        // The link is looked up anew because the push may come long after the button was drawn. If
        // it is gone, nothing happens.
        if (!link || !checkMoney(Morvik::translate(cpBuyShort), link->getCost(), true)) return;
        linkButton_->setIsEnabled(false);
        core::Amf options;
        options["ignoreConfirm"] = false;
        WindowsScreenPort::currentOrNone()->processAreaLink(linkId, options);
    } else if (evt == EvtWidgetPush && house && sender == rentButton_.get()) {
        if (!checkMoney(Morvik::translate(cpRentShort), house->get<"rentPrice">(), false)) return;
        rentButton_->setIsEnabled(false);
        Request::cmdRentHouse(houseId_, false);
    }
}
