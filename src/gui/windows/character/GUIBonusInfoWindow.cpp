// GUIBonusInfoWindow. GL thread only.
#include "gui/windows/character/GUIBonusInfoWindow.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "network/commands/GameCommands.h"
#include "templates/PaymentTemplates.h"
#include "world/Locale.h"
#include "world/World.h"

namespace {

// The player state's news of a granted share bonus: {"type", "noMoney"}.
constexpr Evt EvtBonusInfo = static_cast<Evt>(207);

} // namespace

// Only KilledBots picks the first record; other values fall to "killedUsers", so a type of 5 would
// keep type_ 5 beside that name. The name is the key for the record, the news and the claim.
GUIBonusInfoWindow::GUIBonusInfoWindow(int type)
    : GUIWindow2("bonusInfoWindow", WithTitle), type_(type),
      name_(type != KilledBots ? "killedUsers" : "killedBots") {}

GUIBonusInfoWindow::~GUIBonusInfoWindow() = default;

// The widgets are built once, even when the record is missing: then money_ stays null, the
// congratulation is empty and the reward frame has no children, so users of getMoney() must allow
// for null.
void GUIBonusInfoWindow::init_construct() {
    GUIWindow2::init_construct();
    setIsCloseButton(false);
    setIsHelpButton(false);
    setDelaydOpenAfterFight(true);
    setWidthAndHeight(int(XY(1330)), int(XY(200)));
    World const& world = World::sharedInstance();
    ShareBonus const* bonus = world.getShareBonusByName(name_);

    // Pinned because onEvent places ribbon and title by hand, outside the column the window gets
    // below.
    ribbon_ = GUIBatchSprite::batchSprite("static/data/gui/quests/ribbonWideRed.png", 1);
    ribbon_->setIsPined(true);
    addWidget(ribbon_);
    title_ = GUISprite::spriteWithName(Morvik::Locale::localizedResource("gui/youWinText2.png"));
    title_->setIsPined(true);
    addWidget(title_);

    content_ = GUIFrame::frameAuto();
    content_->setLayout(LayoutColumn, int(XY(20)));
    content_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    content_->setClientMargin(0, int(XY(20)), 0, int(XY(40)));
    addWidget(content_);

    auto reward = GUIFrame::frameAuto();
    reward->setLayout(LayoutColumn, int(XY(10)));
    reward->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    if (bonus) {
        money_ = GUIMoney::createMoneyWithSize(true, false, {});
        // The amount goes to one of two setters by comparison with the world's enum values; a type
        // that matches neither leaves the widget without an amount from here.
        int const moneyType = bonus->get<"moneyType">();
        if (moneyType == world.getEnum("moneyType", "game"))
            money_->setMoney(bonus->get<"money">(), false);
        else if (moneyType == world.getEnum("moneyType", "real"))
            money_->setReal(bonus->get<"money">());
        auto label = GUILabel::labelWithString(Morvik::translate("В награду вы получаете") + ":",
                                               "static/data/font/large.fnt", 0, 0, false);
        label->setColor(Gui::Default::Color("standart"));
        reward->addWidget(money_);
        reward->addWidget(label);
    }

    // The congratulation is a pattern from data: a bad one shows as it is.
    congratulation_ = GUILabel::labelWithString(
        bonus ? Morvik::format(bonus->get<"congratulation">(), bonus->get<"amount">())
              : std::string(),
        "static/data/font/large_bold.fnt", 0, 0, false);
    congratulation_->setColor(Gui::Default::Color("red"));

    // The listener is in place before onOpen asks for an image, so the event that positions ribbon
    // and title is not missed.
    picture_ = GUILazySprite::lazySprite("", 0);
    picture_->addEventListener(EvtSpriteImageSet, this);

    int const side = int(XY(20));
    // The closure holds its own copy of the name and a bare pointer to the window; a shared
    // pointer would tie window and button into an ownership cycle.
    std::string const name = name_;
    button_ = Gui::Default::Button::Detail::createButtonFrame(
        "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_",
        "static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h34_", std::nullopt, side,
        0, side, 0, Morvik::translate("Забрать награду"), "static/data/font/normal.fnt",
        Gui::Default::Color("title"), [this, name] {
            Morvik::Network::Default::Request::getBonus(name);
            close();
        });
    // From the bottom up: a column stacks its first child lowest.
    content_->addWidget(button_);
    content_->addWidget(reward);
    content_->addWidget(congratulation_);
    content_->addWidget(picture_);

    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
    // Subscribed at construction and not at opening, because this event is what opens a closed
    // window.
    Model::sharedInstance()->addEventListener(EvtBonusInfo, this);
}

void GUIBonusInfoWindow::onOpen() {
    ShareBonus const* bonus = World::sharedInstance().getShareBonusByName(name_);
    picture_->loadImage(bonus ? bonus->get<"picture">() : std::string(), 0);
    GUIWindow2::onOpen();
}

void GUIBonusInfoWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtSpriteImageSet && sender == picture_.get()) {
        // Both stand above the window's top edge.
        int const w = getClientWidth(), h = getClientHeight();
        // Redone for each new image because the picture can change the client height. With a
        // client 1000 wide the ribbon is centred at 500; its top is XY(120) above the client area
        // and the title's XY(90), so the title starts lower.
        ribbon_->setPosition(w / 2, h + int(XY(120)), AnchorCenterX | AnchorTop);
        title_->setPosition(w / 2, h + int(XY(90)), AnchorCenterX | AnchorTop);
    } else if (evt == EvtBonusInfo && getEventData<std::string>(data, "type", "") == name_) {
        // Windows of both types hear the same event and the name decides. A missing "type" reads
        // as an empty string, which equals neither name, so such news opens nothing.
        open();
    }
    GUIWindow2::onEvent(evt, sender, data);
}
