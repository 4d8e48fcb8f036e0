/*
 * Previews the looks a player is trying on with an animated figure and prices the difference from
 * the saved looks. setData loads the background, fills the view and starts listening on Model.
 * Picked colours are written into the user's temporary looks, and refreshData then rebuilds
 * figure, prices and buttons together. Those temporary looks are the shared state: the prices
 * derive from them, and the apply step reads the amounts back from the money widgets.
 * init_construct must run before setData, since it creates the widgets used there.
 */
#include "gui/windows/character/GUILookContainer.h"

#include "animation/skeleton/BattleSprite.h"
#include "animation/skeleton/SkeletonAnimation.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/core/Defaults.h"
#include "gui/windows/character/CharacterViewBase.h"
#include "gui/windows/character/DressRoomEvents.h"
#include "messages/UserLooks.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

void lookAlert(std::string const& text) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate("Цирюльня"), Morvik::translate(text), {}, false, true,
                          {});
}

// Call this after a figure has been cleared or rebuilt, because what it has let go can only then
// count as unused in the two managers.
void freeUnusedSkeletons() {
    SkeletonAnimationManager::sharedInstance()->removeUnusedAnimations();
    SkeletonDecorationManager::sharedInstance()->removeUnusedDecorators();
}

} // namespace

GUILookContainer::GUILookContainer(int height) : GUIFrame(0, height) {}

GUILookContainer::~GUILookContainer() {
    // Model was given this object as a listener, so the registrations have to go before the object
    // does.
    listen_(false);
}

void GUILookContainer::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, int(XY(8)));
    setLayoutAnchor(AnchorCenterX | AnchorBottom);
    setClientMargin(0, 0, 0, int(XY(4)));
    setWidthAndHeight(int(XY(454) * scale_), getHeight());
    int const width = getWidth();

    // A column stacks upward: the buttons first, the caption last.
    auto buttons = GUIFrame::frameAuto();
    buttons->setLayout(LayoutRow, int(XY(16)));
    buttons->setClientMargin(0, int(XY(8)), 0, int(XY(8)));
    apply_ = makeFrameButton(Morvik::translate("Купить"), "Green");
    apply_->setDelegate(this, 0);
    cancel_ = makeFrameButton(Morvik::translate("Сбросить"), "Red");
    cancel_->setDelegate(this, 0);
    buttons->addWidget(apply_);
    buttons->addWidget(cancel_);
    addWidget(buttons);
    realMoney_ = GUIMoney::createMoneyWithSize(true, false, nullptr);
    realMoney_->setReal(0);
    addWidget(realMoney_);
    gameMoney_ = GUIMoney::createMoneyWithSize(true, false, nullptr);
    gameMoney_->setMoney(0, true);
    addWidget(gameMoney_);
    auto total = GUILabel::labelWithString(Morvik::translate("Итого") + ":",
                                           "static/data/font/normal_bold.fnt", 0, 0, false);
    total->setColor(Gui::Default::Color("title"));
    addWidget(total);

    separator_ = GUISeparator::createWithImage("static/data/gui/panels/defaultH.png",
                                               std::max(width - int(XY(4)), 0), false);
    separator_->setIsPined(true);
    addWidget(separator_, 2);

    background_ = GUILazySprite::lazySprite("", 0);
    background_->setImageScale(scale_);
    background_->setIsPined(true);
    background_->setPosition(width / 2, getHeight() - getClientTop(), AnchorCenterX | AnchorTop);
    // Registered before setData asks for the picture, so the result of the load reaches onEvent
    // and from there onBgLoading.
    background_->addEventListener(EvtSpriteImageSet, this);
    addWidget(background_, -1);

    figure_ = BattleSprite::battleSprite();
    figure_->setAnchorPoint({0.5f, 0});
    figure_->setFramesOffset(0, 0);
    figure_->setScale(XY(2) * scale_);
    // Hidden until the background has loaded, because onBgLoading needs the size of the picture to
    // place the figure.
    figure_->setIsVisible(false);
    background_->addChild(figure_, 1);

    gear_ = GUISimpleGear::simpleGear(180);
    gear_->setIsPined(true);
    gear_->setIsVisible(false);
    addWidget(gear_, 3);
    updateLayout();
}

void GUILookContainer::listen_(bool on) {
    // A repeated call does nothing: a second setData adds no second registration, and the
    // destructor after clearData removes nothing twice.
    if (on == listening_) return;
    auto const& model = Model::sharedInstance();
    for (Evt evt : {EvtLookPicked, EvtLooksChanged, EvtHairColorPicked, EvtSkinColorPicked}) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
    listening_ = on;
}

void GUILookContainer::setData() {
    background_->loadImage("static/data/gui/userInfo/dressRoomBg.jpg", 0);
    refreshData();
    listen_(true);
}

void GUILookContainer::clearData() {
    background_->loadImage("", 0);
    if (figure_) figure_->clear();
    freeUnusedSkeletons();
    listen_(false);
}

// Runs after a successful load, when the size of the picture is known. With top at 700 and a
// picture 500 high, the gear is centred at 450 and the separator lies on the picture's lower edge
// at 200.
void GUILookContainer::onBgLoading() {
    int const width = getWidth();
    int const top = getHeight() - getClientTop();
    figure_->setIsVisible(true);
    figure_->setPosition(engine::Point{float(background_->getWidth()) / 2, XY(40) * scale_});
    gear_->setPosition(width / 2, top - background_->getHeight() / 2,
                       AnchorCenterX | AnchorCenterY);
    separator_->setPosition(width / 2, top - background_->getHeight(),
                            AnchorCenterX | AnchorCenterY);
}

AmfLongMap<int> GUILookContainer::getShownParts() {
    World& world = World::sharedInstance();
    int const head = world.getEnum("slotMask", "head");
    AmfLongMap<int> parts;
    for (auto const& [tplId, mask] : world.user().getParts()) {
        ItemTpl const* tpl = world.getItemTplById(tplId);
        // The template is tested first, so a null one is never read. The mask is compared whole
        // with the head value, and a nonzero weaponType also drops the part.
        if (tpl && mask != head && tpl->get<"weaponType">() == 0) parts[tplId] = mask;
    }
    return parts;
}

void GUILookContainer::refreshData() {
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    if (figure_) {
        figure_->initFromSkeletonName(user.getGender(), user.getLooksTemp(), getShownParts(), "",
                                      nullptr);
        // Done after the figure has taken its new skeleton, so that what it still needs is in use
        // and stays loaded.
        freeUnusedSkeletons();
        figure_->playAnim("userinfo", 0, 0);
        gear_->setIsVisible(true);
    }
    // The result maps a money type to an amount, and a type without an entry costs 0. A map
    // holding only 300 of game money shows 300 and 0.
    auto const prices = user.getLooks().getPriceDiff(user.getLooksTemp());
    auto amount = [&](char const* type) {
        auto const found = prices.find(world.getEnum("moneyType", type));
        return found == prices.end() ? 0 : found->second;
    };
    gameMoney_->setMoney(amount("game"), true);
    realMoney_->setReal(amount("real"));
    updateButtons();
}

void GUILookContainer::updateButtons() {
    UserVO& user = World::sharedInstance().user();
    // onApplyButton sends this same difference, so the buttons are enabled just when there is
    // something to send or to undo.
    core::Amf const change = user.getLooks().getDataDiff(user.getLooksTemp().getData());
    bool const changed = !change.empty();
    for (auto const& button : {apply_, cancel_}) {
        button->setIsEnabled(changed);
        button->setButtonOpacity(changed ? 255 : 128);
    }
}

void GUILookContainer::onHairColorSelected(EventData const& payload) {
    auto const* color = findEventData<int>(payload, "color");
    // An event without an int under "color" changes nothing. A colour of 0 is accepted, as the
    // test is on the pointer.
    if (!color) return;
    World::sharedInstance().user().getLooksTemp().changeHairColor(*color);
    refreshData();
}

void GUILookContainer::onSkinColorSelected(EventData const& payload) {
    auto const* color = findEventData<int>(payload, "color");
    if (!color) return;
    World::sharedInstance().user().getLooksTemp().changeSkinTint(*color);
    refreshData();
}

void GUILookContainer::onApplyButton() {
    UserVO& user = World::sharedInstance().user();
    if (user.getBotTplId() != 0) {
        lookAlert("В перевоплощенном состоянии изменить образ невозможно");
        return;
    }
    // The amounts are those refreshData last showed, not a new calculation, so each change of the
    // temporary looks must be followed by refreshData.
    int const game = gameMoney_->getMoney();
    int const real = realMoney_->getReal();
    // Each currency is checked on its own, and a zero price passes whatever the balance. A price
    // of 300 game and 0 real against 250 game money fails at 300 <= 250.
    bool const canPay =
        (game == 0 || game <= user.getMoney()) && (real == 0 || real <= user.getReal());
    if (!canPay) {
        lookAlert("Недостаточно денег для смены образа. Воспользуйтесь банком для пополнения "
                  "своего счета.");
        return;
    }
    Morvik::Network::Default::Request::cmdSetLook(
        user.getLooks().getDataDiff(user.getLooksTemp().getData()));
}

void GUILookContainer::onCancelButton() {
    UserVO& user = World::sharedInstance().user();
    // The saved data goes into the temporary looks first, since both refreshData and the answer of
    // GUILooksList to EvtLooksReset read them.
    user.getLooksTemp().deserialize(user.getLooks().getData());
    refreshData();
    Model::sharedInstance()->scheduleEvent(EvtLooksReset, {});
}

void GUILookContainer::clientUpdate(float dt) {
    if (figure_) driveIdleFigure(*figure_, *gear_, "userinfo");
    GUIFrame::clientUpdate(dt);
}

void GUILookContainer::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush) return;
    if (sender == apply_.get())
        onApplyButton();
    else if (sender == cancel_.get())
        onCancelButton();
}

void GUILookContainer::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The sender test keeps out image events from other sprites, and without a success flag the
    // figure is not placed or shown.
    if (evt == EvtLookPicked || evt == EvtLooksChanged)
        refreshData();
    else if (evt == EvtSpriteImageSet && sender == background_.get() &&
             getEventData<bool>(data, "success", false))
        onBgLoading();
    else if (evt == EvtSkinColorPicked)
        onSkinColorSelected(data);
    else if (evt == EvtHairColorPicked)
        onHairColorSelected(data);
    GUIFrame::onEvent(evt, sender, data);
}
