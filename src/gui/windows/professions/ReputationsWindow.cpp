// The reputations window: the list it shows, its content, the kept
// selection and the coalesced rebuild. GL thread only.
#include "gui/windows/professions/ReputationsWindow.h"

#include "app/text/Translate.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/richtext/GUIMoneyLabel.h"
#include "templates/ProfessionTemplates.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace Gui::Reputations {

// Creates the list frame and money label on each opening and drops them on closing, so between
// openings only the reputation pointers, the selection and the flags remain. Data changes merely
// set flags; clientUpdate acts on them while the window is open, passing through updateIfIsOpen
// and updateIfIsNeedUpdate to the frame. A request made while closed stays pending until the first
// update after opening.
Window::Window() : Window(defaultReputationPtrs()) {}

Window::Window(ReputationPtrs reputations)
    : GUIWindow2("reputations", Big, 0), reputationPtrs_(std::move(reputations)) {
    setIsStayAlone(true);
}

Window::~Window() = default;

void Window::init_construct() {
    GUIWindow2::init_construct();
    // Pushes of the help button come back to onWidgetAction under this id, which opens the first
    // reputation.
    if (auto const& help = getHelpButton()) help->setDelegate(this, kHelpEventId);
}

Window::ReputationPtrs Window::defaultReputationPtrs() {
    World& world = World::sharedInstance();
    bool const inClan = world.user().getClan().getId() != 0;
    ReputationPtrs out;
    // A reputation without "notRep" is listed whatever its clan flag; one with "notRep" needs both
    // the flag and a clan. The list stores addresses of the world's entries, so it must not
    // outlive them.
    for (auto const& [id, reputation] : world.getReputations())
        if (!reputation.get<"notRep">() || (inClan && reputation.get<"isClanReputation">()))
            out.push_back(&reputation);
    std::stable_sort(out.begin(), out.end(), [](Reputation const* a, Reputation const* b) {
        return a->get<"order">() < b->get<"order">();
    });
    return out;
}

void Window::setupWidgets_() {
    setSoundForAction(EvtWidgetOpened, "reputations");
    setSuperTitle(Morvik::translate("Репутации"));
    setIsHelpButton(true);
    setDefaultSizeAndPlace(2);
    reputationsFrame_ = Morvik::create<Frame>(this, reputationPtrs_, getClientWidth(),
                                              getClientHeight(), savedSelection_, true);
    addWidget(reputationsFrame_);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    moneyLabel_ = makeTitleMoneyLabel();
    addWidget(moneyLabel_, 0, 0);
}

void Window::clearWidgets_() {
    if (moneyLabel_) removeWidget(moneyLabel_);
    if (reputationsFrame_) removeWidget(reputationsFrame_);
    moneyLabel_.reset();
    reputationsFrame_.reset();
}

void Window::onOpen() {
    setupWidgets_();
    moneyLabel_->startListeningEvents();
    GUIWindow2::onOpen();
}

// The selection has to be read before clearWidgets_, which releases the frame holding it.
void Window::onClose() {
    GUIWindow2::onClose();
    if (reputationsFrame_) savedSelection_ = reputationsFrame_->getSelectParametersOptional();
    clearWidgets_();
}

void Window::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && eventId == kHelpEventId) openFirstReputation();
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}

void Window::openFirstReputation() {
    if (reputationsFrame_) reputationsFrame_->openFirstReputation();
}

void Window::openOnCurrentReputationRank(int reputationId) {
    close();
    open();
    // Closing dropped the earlier frame, so this is the one that open has just built.
    if (reputationsFrame_) reputationsFrame_->openOnCurrentReputationRank(reputationId);
}

void Window::updateIfIsNeedUpdate() {
    if (!reputationsFrame_ || !isNeedUpdate_) return;
    // The new list must reach the frame before updateWidgets, which rebuilds from it.
    if (isNeedReloadReputations_) reputationsFrame_->setReputationPtrs(reputationPtrs_);
    reputationsFrame_->updateWidgets();
    isNeedUpdate_ = false;
}

// The list is reloaded first because the next call hands it to the frame, and the reload flag is
// cleared last because that call still reads it.
void Window::updateIfIsOpen() {
    if (isNeedReloadReputations_) reputationPtrs_ = defaultReputationPtrs();
    if (isOpen()) updateIfIsNeedUpdate();
    isNeedReloadReputations_ = false;
}

void Window::clientUpdate(float dt) {
    if (isOpen() && isUpdateRequested_) {
        updateIfIsOpen();
        // Set again after the rebuild cleared it, so that the next request passes the check in
        // updateIfIsNeedUpdate.
        isNeedUpdate_ = true;
        isUpdateRequested_ = false;
    }
    GUIWidget::clientUpdate(dt);
}

} // namespace Gui::Reputations
