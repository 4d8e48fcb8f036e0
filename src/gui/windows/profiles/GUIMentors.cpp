/*
 * Builds a property sheet on the first opening and keeps it between openings: closing unloads the
 * sheet and the next opening loads it again. setupWidgets lays out the whole window and also runs
 * when the compact state is switched, replacing the sheet and its pages. While open, the window
 * listens on the Model for a request to answer a question and passes the ticket id to the answer
 * page before turning to it.
 */
#include "gui/windows/profiles/GUIMentors.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/profiles/GUIMentorsPages.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {
// Has to equal the number that the questions page schedules from its answer button, or the press
// would go unheard.
constexpr Evt kMentorsWindowAnswer = Evt(137);
}

GUIMentors::GUIMentors() : GUIWindow2("mentors", Big, 0) {}

GUIMentors::~GUIMentors() = default;

void GUIMentors::init_construct() {
    GUIWindow2::init_construct();
    setSuperTitle(Morvik::translate("Хранители мудрости"));
    setIsHelpButton(false);
}

// The window buttons go too, since setupWidgets adds one on each run and they would pile up.
void GUIMentors::clearWidgets() {
    if (sheet_) removeWidget(sheet_);
    sheet_.reset();
    answersPage_.reset();
    removeAllWindowButtons();
}

void GUIMentors::toggleCompact_(bool compact) {
    compact_ = compact;
    // The button's own handler is still running: rebuild on the next frame.
    std::weak_ptr<GUIWidget> self = this_widget();
    addAction(0, [self] {
        if (auto window = std::static_pointer_cast<GUIMentors>(self.lock())) {
            window->setupWidgets();
            // The new sheet's pages were added without loading, so it has to be loaded here just
            // as onOpen does.
            if (window->sheet_) window->sheet_->load();
        }
    });
}

void GUIMentors::setupWidgets() {
    clearWidgets();
    setDefaultSizeAndPlace(2.0f);
    if (compact_) {
        auto const screen = WindowsScreenPort::currentOrNone();
        int const width = screen->getGuiWidth(), height = screen->getGuiHeight();
        // Half the screen each way, less a strip of height: on 1280 by 720, with XY(32) as 32 and
        // XY(10) as 10, this gives 640 by 328 with the top right corner at 1270, 688.
        setWidthAndHeight(width / 2, height / 2 - int(XY(32)));
        setPosition(width - int(XY(10)), height - int(XY(32)), AnchorRight | AnchorTop);
        addWindowButton(Morvik::translate("Развернуть"), [this] { toggleCompact_(false); });
    } else {
        addWindowButton(Morvik::translate("Свернуть"), [this] { toggleCompact_(true); });
    }
    sheet_ = GUIPropertySheet::propertySheet(
        {float(getClientWidth()), float(getClientHeight())}, false, 0, 0, 0, 0, false);
    sheet_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    addWidget(sheet_);

    // A quarter of the width that the window buttons leave, less 100: (1000 - 200) / 4 - 100 =
    // 100. Size and buttons must therefore be set before this line. The divisor stays 4 when the
    // leader's page is left out.
    int const labelWidth = int((getWidth() - getRightButtonsWidth()) / 4 - XY(100));
    answersPage_ = GUIMentorsAnswersPage::mentorsAnswersPage();
    sheet_->addPageWithoutLoading(GUIMentorsTicketsPage::mentorsTicketsPage(), labelWidth, "", 0);
    sheet_->addPageWithoutLoading(answersPage_, labelWidth, "", 0);
    sheet_->addPageWithoutLoading(GUIMentorsListPage::mentorsListPage(), labelWidth, "", 0);
    // Asked while the sheet is being built, so a change of leader shows in the tabs after the next
    // rebuild.
    if (Gui::Social::isMentorsLeader())
        sheet_->addPageWithoutLoading(GUIMentorsAddPage::mentorsAddPage(), labelWidth, "", 0);
}

void GUIMentors::onAnswer(int ticketId) {
    if (!sheet_ || !answersPage_) return;
    // The id goes in first because the answer page looks up its ticket when it loads.
    answersPage_->setTicketId(ticketId);
    sheet_->selectPage(answersPage_);
}

void GUIMentors::onOpen() {
    World::sharedInstance().user().resetUnreadTicketCount();
    if (!sheet_) setupWidgets();
    sheet_->load();
    Model::sharedInstance()->addEventListener(kMentorsWindowAnswer, this);
    GUIWindow2::onOpen();
}

void GUIMentors::onClose() {
    GUIWindow2::onClose();
    Model::sharedInstance()->removeEventListener(kMentorsWindowAnswer, this);
    if (sheet_) sheet_->unload();
    World::sharedInstance().detachCurrentWithIME();
    scheduleCloseModule("numpad");
}

// A missing ticketId reads as 0 and is ignored.
void GUIMentors::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kMentorsWindowAnswer)
        if (int const ticketId = getEventData<int>(data, "ticketId", 0)) onAnswer(ticketId);
    GUIWidget::onEvent(evt, sender, data);
}

void GUIMentors::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
