// GUIFightPopups. GL thread only.
#include "fight/gui/GUIFightPopups.h"

#include "amf/Amf.h"
#include "app/bus/EventRead.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/ServCmd.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIWindow2.h"
#include "templates/FightPresentationTemplates.h"
#include "world/World.h"

#include <algorithm>

namespace {

constexpr Evt EvtFightReadyReply = static_cast<Evt>(46);
constexpr Evt EvtFightListApplied = static_cast<Evt>(50);
// The same number that PairChangeCmd raises as EvtFightOppWait when the player is left without an
// opponent.
constexpr Evt EvtFightOppWaits = static_cast<Evt>(53);
constexpr Evt EvtFightOppLoaded = static_cast<Evt>(54);
constexpr Evt EvtFightStateButton = static_cast<Evt>(60);
constexpr Evt EvtFightResultsArrived = static_cast<Evt>(76);
constexpr char kNormal[] = "static/data/font/normal.fnt";

std::shared_ptr<GUILabel> titleColoured(std::shared_ptr<GUILabel> label) {
    label->setColor(Gui::Default::Color("title"));
    return label;
}

} // namespace

// Strictly less, as a sort needs; links of equal order count as equivalent and keep the order in
// which they were collected.
bool graphLinkSortFunc(FightGraphLink const* a, FightGraphLink const* b) {
    return a->get<"order">() < b->get<"order">();
}

std::shared_ptr<GUIFightPopups> GUIFightPopups::fightPopups() {
    return Morvik::create<GUIFightPopups>();
}

GUIFightPopups::GUIFightPopups() = default;
GUIFightPopups::~GUIFightPopups() = default;

void GUIFightPopups::init_construct() {
    GUIFrame::init_construct();
    bigLabel_ =
        GUILabel::labelWithString("empty", "static/data/font/large_outlined.fnt", 0, 1, false);
    bigLabel_->setIsHidden(true);
    addWidget(bigLabel_, 0);

    window_ = GUIWindow2::window("fightPopup", GUIWindow2::WithTitle);
    window_->setLayout(LayoutColumn, int(XY(8)));
    window_->setWidthAndHeight(int(XY(870)), int(XY(440)));
    window_->setIsCloseButton(false);
    window_->setUseEffect(false);

    linksPanel_ = GUIFrame::frameAuto();
    linksPanel_->setLayout(LayoutRow, int(XY(8)));
    int const m = int(XY(8));
    linksPanel_->setClientMargin(m, m, m, m);
    window_->addWidget(linksPanel_, 0);
    // The label's width is taken from the window's client width, so the window must have its size
    // by now.
    textLabel_ = titleColoured(GUILabel::labelWithString(
        "", kNormal, int(float(window_->getClientWidth()) - XY(32)), 1, false));
    window_->addWidget(textLabel_, 0);
    addWidget(window_, 0);

    // The popups are driven by these model events, so the fight model must exist before this
    // widget is constructed.
    FightModel& model = *FightModel::shared();
    for (Evt evt :
         {EvtFightResultsArrived, EvtFightOpponentApplied, EvtFightOppWaits, EvtFightNearPairMode,
          EvtFightReadyReply, EvtFightListApplied, EvtFightOppLoaded})
        model.addEventListener(evt, this);
}

// Touches neither the timers nor the link buttons; callers that want those gone reset them
// separately.
void GUIFightPopups::closeAll_() {
    bigLabel_->setIsHidden(true);
    window_->close();
}

void GUIFightPopups::showWaitingResult() {
    bigLabel_->setIsHidden(true);
    // Only starts the countdown; clientUpdate opens the window when it runs out. Results that
    // arrive earlier zero the timer, and the window is not shown.
    resultTimer_ = kResultDelay;
}

void GUIFightPopups::hideWindow() {
    closeAll_();
}

void GUIFightPopups::checkNearPairMode() {
    FightUserVO const* self = FightModel::shared()->getSelfInfo();
    // Waiting means ready and without an opponent. In any other case, also when there is no own
    // fighter, the popups close.
    if (self && self->getReady() && !self->getOppUser())
        showObsInfoWindow();
    else
        closeAll_();
}

void GUIFightPopups::showObsInfoWindow() {
    FightModel const& model = *FightModel::shared();
    if (model.getPrepareFinish()) return;
    FightUserVO const* self = model.getSelfInfo();
    // With no own fighter the texts for the living are used.
    bool const dead = self && self->getDead() != 0;
    bigLabel_->setString(
        Morvik::translate(dead ? "Ожидайте окончания боя." : "Ожидайте противника."));
    setGraphLinksPanel();
    showWaitingWindow(Morvik::translate(dead ? "Вы мертвы" : "Вы в резерве"), dead);
    // Shown last, because opening the window goes through closeAll_, which hides this label.
    bigLabel_->setIsHidden(false);
}

void GUIFightPopups::showWaitingWindow(std::string const& title, bool dead) {
    FightModel& model = *FightModel::shared();
    FightUserVO const* self = model.getSelfInfo();
    std::string text;
    if (dead) {
        text = Morvik::translate("Вы можете выбрать цель для наблюдения. Для этого необходимо "
                                 "выбрать цель и нажать кнопку \"следить\".");
        int const dragonId = self ? self->getSummonedDragonId() : 0;
        auto const dragon = dragonId != 0 ? model.getUsers().getUser(dragonId) : nullptr;
        EventData payload;
        // A dragon found here implies a nonzero id, hence that self is not null. The dragon must
        // be alive, switching allowed and not yet done: living dragon 12 then gives the payload
        // dragonControl with dragon 12. A dead dragon falls through to the two cases below.
        if (!model.getNoDragonSwitch() && dragon && dragon->getDead() == 0 &&
            !self->getSwitchedToDragon()) {
            text +=
                " " + Morvik::translate("Также вы можете переключиться на управление драконом.");
            payload = {{"type", std::string("dragonControl")}, {"dragon", dragonId}};
        } else if (model.getNoUnbind()) {
            payload = {{"type", std::string("checkForResurrection")}};
        } else {
            text += " " + Morvik::translate("Также вы можете покинуть бой.");
            payload = {{"type", std::string("exitFight")}};
        }
        // Sent before the check for an observed fighter, so the state is announced even when no
        // window opens.
        model.dispatchEvent(EvtFightStateButton, payload);
    } else {
        text = Morvik::translate(
            "Вы можете выбрать в цель союзника или противника, чтобы использовать на них "
            "целебные символы и знаки из пояса или вредоносные символы и травящие заклинания. "
            "Так же Вы можете выбрать цель для наблюдения.");
    }
    // While someone is observed the window is left as it is; showObsInfoWindow still shows the big
    // label afterwards.
    if (model.getObsInfo()) return;
    // Moving is mentioned only if some link leads away from the owner's current point.
    if (!getGraphLinks().empty())
        text += " " + Morvik::translate("Также Вы можете перемещаться внутри боя");
    showWindow(title, text);
}

void GUIFightPopups::showWindow(std::string const& title, std::string const& text) {
    closeAll_();
    window_->setTitle(title, 0);
    textLabel_->setString(text);
    window_->open();
}

void GUIFightPopups::showWaitingResultWindow() {
    showWindow(Morvik::translate("Бой закончен"), Morvik::translate("Ожидайте результатов"));
}

// The result holds bare pointers to the links that World keeps, so it is meant for immediate use
// and not for storing. At point 3, links from 3 with orders 20 and 10 come back as 10, 20, and a
// link from point 5 is left out. Without an owner the list is empty.
std::vector<FightGraphLink const*> GUIFightPopups::getGraphLinks() const {
    std::vector<FightGraphLink const*> links;
    auto const& owner = FightModel::shared()->getOwnerInfo();
    if (!owner) return links;
    int const point = owner->getFightGraphPointId();
    for (auto const& [id, link] : World::sharedInstance().getFightGraphLinks())
        if (link.get<"fromId">() == point) links.push_back(&link);
    std::stable_sort(links.begin(), links.end(), graphLinkSortFunc);
    return links;
}

void GUIFightPopups::removeLinkButtons_() {
    linksPanel_->removeAllWidgets();
    // With no buttons left there is nothing to enable, so the countdown stops too.
    linksTimer_ = 0;
}

void GUIFightPopups::setGraphLinksPanel() {
    auto const& owner = FightModel::shared()->getOwnerInfo();
    if (!owner || owner->getFightGraphPointId() == 0) return;
    auto const links = getGraphLinks();
    // A point without links must not keep another point's buttons: they
    // would send moves that start elsewhere.
    removeLinkButtons_();
    if (links.empty()) return;
    for (FightGraphLink const* link : links) {
        auto content = GUIFrame::frameAuto();
        content->setLayout(LayoutRow, int(XY(8)));
        content->setClientMargin(int(XY(8)), 0, int(XY(8)), 0);
        // The icon is data: GUILazySprite reads only names inside its roots.
        content->addWidget(GUILazySprite::lazySprite(link->get<"icon">(), 0), 0);
        content->addWidget(
            titleColoured(GUILabel::labelWithString(link->get<"title">(), kNormal, 0, 0, true)), 0);
        auto button = GUIFrameButton::buttonWithWidget(
            "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_", content);
        // The link's id becomes the button's id; onWidgetAction reads it back to tell which move
        // to request.
        button->setId(link->get<"id">());
        button->setDelegate(this, kLinkEventId);
        button->setIsColored(true);
        // Buttons start disabled and are enabled together when linksTimer_ runs out.
        button->setIsEnabled(false);
        linksPanel_->addWidget(button, 0);
    }
    // Each rebuild starts the full delay again, since the new buttons are disabled as well.
    linksTimer_ = kLinksDelay;
}

void GUIFightPopups::enableGraphLinkButtons() {
    for (auto const& button : linksPanel_->getWidgets()) button->setIsEnabled(true);
}

void GUIFightPopups::onFightResults() {
    // Cancels a pending waiting window, which would otherwise open over the results.
    resultTimer_ = 0;
    closeAll_();
    removeLinkButtons_();
}

void GUIFightPopups::onOppNew(EventData const& payload) {
    core::Amf const* amf = findEventData<core::Amf>(payload, "amf");
    // An event without the record or without persId is ignored, and so is one about another
    // fighter: only the player's own new opponent ends the waiting.
    if (!amf) return;
    core::Amf const* persId = amf->find("persId");
    if (!persId || !FightModel::shared()->isMyId(static_cast<int>(*persId))) return;
    closeAll_();
    removeLinkButtons_();
}

void GUIFightPopups::clientUpdate(float dt) {
    // A timer above 0 is running and 0 means stopped. With 0.01 s left and a step of 0.016 s it
    // falls to -0.006, is set to 0 and fires once. Zeroing comes before the call, so a timer
    // started inside that call would not be wiped out.
    if (resultTimer_ > 0) {
        resultTimer_ -= dt;
        if (resultTimer_ <= 0) {
            resultTimer_ = 0;
            showWaitingResultWindow();
        }
    }
    if (linksTimer_ > 0) {
        linksTimer_ -= dt;
        if (linksTimer_ <= 0) {
            linksTimer_ = 0;
            enableGraphLinkButtons();
        }
    }
    GUIFrame::clientUpdate(dt);
}

void GUIFightPopups::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    // Sizing may come before init_construct has made the label; then only the frame itself takes
    // the size.
    if (!bigLabel_) return;
    // The label hangs below the upper edge and the window below the label. If XY left its values
    // unscaled, a height of 768 and a label 40 high would put the label's top at 708 and the
    // window's at 708 - 40 - 20 = 648.
    int const top = height - int(XY(60));
    bigLabel_->setPosition(width / 2, top, AnchorCenterX | AnchorTop);
    window_->setPosition(width / 2, top - bigLabel_->getHeight() - int(XY(20)),
                         AnchorCenterX | AnchorTop);
}

void GUIFightPopups::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtFightNearPairMode || evt == EvtFightReadyReply)
        checkNearPairMode();
    else if (evt == EvtFightListApplied)
        setGraphLinksPanel();
    else if (evt == EvtFightOppWaits)
        showObsInfoWindow();
    else if (evt == EvtFightOppLoaded)
        closeAll_();
    else if (evt == EvtFightResultsArrived)
        onFightResults();
    else if (evt == EvtFightOpponentApplied)
        onOppNew(data);
    // The base class gets every event as well, including those handled above.
    GUIFrame::onEvent(evt, sender, data);
}

void GUIFightPopups::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // Only a push on a link button is taken here, and the sender's id is the link to follow;
    // everything else goes to the base class.
    if (sender && eventId == kLinkEventId && evt == EvtWidgetPush) {
        CommandsManager::shared()->addAsyncCmd(ServCmd::createFightChangePoint(sender->getId()),
                                               {});
        return;
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}
