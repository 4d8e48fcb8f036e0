// GUITaskGoalAdditionalInfo. GL thread only.
#include "gui/windows/quests/GUITaskGoalAdditionalInfo.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/GUIWebViewBase.h"
#include "gui/windows/WindowsScreenPort.h"
#include "messages/records/AreaRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/AreaTemplates.h"
#include "templates/PresentationTemplates.h"
#include "templates/Settings.h"
#include "templates/TaskTemplates.h"
#include "user/UserVO.h"
#include "world/AmfLoader.h"
#include "world/World.h"

#include <list>

namespace {

// The key is passed with its colon, as in "action:". Braces and commas are handed over as
// delimiters, and the value is trimmed because setData compares it exactly, where a stray space
// would make an action unknown.
std::string paramValue(std::string const& params, std::string const& key) {
    std::string value = Utils::parseString(params, key, "{},");
    Utils::trim(value);
    return value;
}

// Translates the hint itself, so callers pass the source text.
std::shared_ptr<GUISpriteButton> iconButton(char const* picture, std::string const& hint) {
    auto button = GUISpriteButton::buttonWithName(picture);
    button->setTextAlt(Morvik::translate(hint), false);
    return button;
}

} // namespace

std::shared_ptr<GUITaskGoalAdditionalInfo> GUITaskGoalAdditionalInfo::taskGoalAdditionalInfo() {
    return Morvik::create<GUITaskGoalAdditionalInfo>();
}

GUITaskGoalAdditionalInfo::~GUITaskGoalAdditionalInfo() = default;

// The frame sizes itself to its buttons, and the goal row subtracts that width from its text.
void GUITaskGoalAdditionalInfo::init_construct() {
    GUIFrame::init_construct();
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutRow, int(XY(8)));
}

// Returns the frame to its state without a goal. The row calls this on every refresh but calls
// setData only for a goal not yet reached, so the rate flag has to be reset here as well.
void GUITaskGoalAdditionalInfo::clearData() {
    goalId_ = 0;
    teleportTarget_ = 0;
    rateTheGame_ = false;
    teleportButton_.reset();
    removeAllWidgets(false);
}

// Adds at most one button for the goal's action and, independently of it, the travel button after
// it. An unknown action adds nothing, and an unknown goal leaves the frame without new buttons.
void GUITaskGoalAdditionalInfo::setData(int goalId) {
    goalId_ = goalId;
    socnetCode_.clear();
    rateTheGame_ = false;
    World& world = World::sharedInstance();
    TaskGoal const* goal = world.getTaskGoalById(goalId);
    if (!goal) return;
    std::string const& params = goal->get<"additionalParams">();
    std::string const action = paramValue(params, "action:");
    if (action == "ratethegame") {
        auto body = GUIFrame::frame();
        body->setIsAutoWidth(true);
        body->setIsAutoHeight(true);
        body->setLayout(LayoutRow, int(XY(8)));
        body->addWidget(
            GUISpriteButton::buttonWithName("static/data/gui/iteminfo/buttons/buton_best.png"));
        auto label = GUILabel::labelWithString(Morvik::translate("Оценить игру"),
                                               Gui::Default::Font::normalFont(), 0, 0, true);
        label->setColor(Gui::Default::Color("title"));
        body->addWidget(label);
        auto button = makeFrameButton(body, "Green");
        button->setDelegate(this, kTagRateGame);
        addWidget(button);
        // The goal row reads this flag right after setData and then leaves out its buy and skip
        // buttons and its place text.
        rateTheGame_ = true;
    } else if (action == "openbag") {
        auto button = iconButton("static/data/gui/icons/openbagIcon.png", "Сумка");
        // Availability is checked at the moment of the push, not when the button is built, so the
        // answer fits the player's current state.
        button->setPushAction([] {
            if (WindowsScreenPort::currentOrNone()->isInterfaceAvailable(
                    "bag", Morvik::translate("Рюкзак"), 0))
                scheduleOpenModule("bag", EventData{});
        });
        addWidget(button);
    } else if (action == "openbank") {
        auto button = iconButton("static/data/gui/icons/openbankIcon.png", "Банк");
        // The push goes to the root frame and not to this object, which is why onWidgetAction here
        // has no branch for the bank tag. Without a root no delegate is set.
        if (auto root = GUIRoot::current()) button->setDelegate(root->rootFrame(), kTagBank);
        addWidget(button);
    } else if (action == "bindSocnet") {
        // The code is kept as a member because the push handler looks the network up again by it.
        // An unknown code adds no button.
        socnetCode_ = paramValue(params, "code:");
        if (Socnet const* socnet = world.getSocnetByCode(socnetCode_)) {
            int const height = int(XY(64));
            auto body = GUIFrame::frame(0, height);
            auto picture = GUILazySprite::lazySprite(socnet->get<"smallPicture">(), 0);
            body->addWidget(picture);
            picture->setPosition(int(XY(8)), height / 2, AnchorLeft | AnchorCenterY);
            auto label = GUILabel::labelWithString(Morvik::translate("Авторизоваться"),
                                                   Gui::Default::Font::normalFont(), 0, 0, true);
            label->setColor(Gui::Default::Color("standart"));
            // The label starts at 80: a left gap of 8, a slot of 64 for the picture and a gap of
            // 8. The slot is fixed, so the label's place does not depend on the picture's own
            // width. A label of 120 makes the body 80 + 8 + 120 = 208 wide.
            int const x = int(XY(64)) + int(XY(8)) + int(XY(8));
            body->addWidget(label);
            label->setPosition(x, height / 2, AnchorLeft | AnchorCenterY);
            body->setWidth(x + int(XY(8)) + label->getWidth());
            auto button = makeFrameButton(body, "Green");
            button->setDelegate(this, kTagSocnet);
            addWidget(button);
        }
    }
    // Either flag rules out travel, whatever the action was.
    if (!goal->get<"noTeleport">() && !goal->get<"notAvailableMobile">())
        addTravel_(goal->get<"areaId">());
}

// Picks where the travel button leads in two steps. If costAmountPath finds a way, the target is
// the goal's area itself; otherwise agilAmountPath supplies a route, and the target is the last
// area on it that the map shows. If both fail there is no target and no button.
void GUITaskGoalAdditionalInfo::addTravel_(int goalAreaId) {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    int const kind = user.getKind();
    int const from = user.getAreaId();
    teleportTarget_ = 0;
    std::list<int> route;
    if (world.costAmountPath(from, goalAreaId, kind, route) != 0) {
        teleportTarget_ = goalAreaId;
    } else {
        // The first search was given the same list, so anything it left there is dropped before
        // the second one fills it.
        route.clear();
        if (world.agilAmountPath(from, goalAreaId, kind, route) != 0 && !route.empty()) {
            // The mapped area nearest to the goal along the route: the map
            // can only send the player to an area it shows.
            for (auto it = route.rbegin(); it != route.rend(); ++it) {
                // The route holds ids of links, not of areas, so each one is resolved to the area
                // it leads to. If the links lead to areas 5, 8 and 9 and only 5 and 8 have map
                // positions, the backward walk passes over 9 and takes 8.
                AreaLink const* link = world.getAreaLinkById(*it);
                if (!link) continue;
                Area const* area = world.getAreaById(link->getToId());
                // A coordinate of 0 counts as not being on the map, so both must be set.
                if (area && area->get<"mapPosX">() != 0 && area->get<"mapPosY">() != 0) {
                    teleportTarget_ = area->get<"id">();
                    break;
                }
            }
        }
    }
    // The target stays 0 here, which getTeleportTarget reports as no travel button.
    if (teleportTarget_ == 0) return;
    teleportButton_ = iconButton("static/data/gui/icons/teleportIcon.png", "Переместиться");
    teleportButton_->setDelegate(this, kTagTravel);
    addWidget(teleportButton_);
}

// Handles the rate, network and travel buttons by their tags. The bag button acts through its own
// push action and the bank button through the root frame.
void GUITaskGoalAdditionalInfo::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                               WidgetParam param) {
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
    if (evt != EvtWidgetPush) return;
    World& world = World::sharedInstance();
    if (eventId == kTagRateGame) {
        // The store page comes from data: only the store's own scheme or
        // https on a game host reaches the platform. The goal is bought
        // either way, as the player did what was asked.
        std::string const page = world.getSettings().get<"androidRateGame">();
        if (Detail::isStorePageAddress(page)) MorvikPlatforms::rateTheGame(page);
        Morvik::Network::Default::Request::cmdBuyTaskGoal(goalId_);
    } else if (eventId == kTagSocnet) {
        // Looked up afresh by the stored code, so no pointer to the record has to be kept between
        // building the button and the push.
        Socnet const* socnet = world.getSocnetByCode(socnetCode_);
        if (!socnet) return;
        std::string const& address = socnet->get<"groupUrl">();
        // The address comes from the record, so it has to pass the web view's own check before a
        // window is opened; otherwise the push does nothing.
        if (!Detail::GUIWebViewBase::isAllowedUrl(address)) return;
        WindowsScreenPort::currentOrNone()->showWebWindow(socnet->get<"title">(), address, true,
                                                          true);
    } else if (eventId == kTagTravel) {
        if (!world.getTaskGoalById(goalId_)) return;
        // The player may have moved since the button was built, so the current area is compared at
        // the push. On a match an alert says so and no popup opens.
        if (teleportTarget_ == world.user().getAreaId()) {
            if (auto screen = ScreenPort::current())
                screen->showAlert(Morvik::translate("Сообщение"),
                                  Morvik::translate("Вы уже находитесь в нужном месте"),
                                  {GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Green", 0)},
                                  false, true, {});
            return;
        }
        // The travel itself is left to the popup; this only hands over the target chosen by
        // addTravel_, which may be an area on the way and not the goal's own.
        WindowsScreenPort::currentOrNone()->openTeleportPopup(teleportTarget_, teleportButton_);
    }
}
