/*
 * Shows the net standing on a farm point, with its durability and a button that takes it off.
 * setData builds the cell, the text and the button anew for a point and an item id. A push on the
 * button sends the request, remembers its number in pendingSeq_ and closes the window; onEvent
 * later matches the server's reply against that number, and only then is the point removed from
 * the user and the change announced. A pendingSeq_ of -1 means that no reply is awaited.
 */
#include "gui/windows/professions/GUICurrentNetFrame.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUICell.h"
#include "gui/windows/professions/FarmOfferKit.h"
#include "gui/windows/professions/GUIFarmSeedWindow.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemRecords.h"
#include "network/commands/GameCommands.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace FarmEvents = Gui::Professions::FarmEvents;

GUICurrentNetFrame::GUICurrentNetFrame(GUIFarmSeedWindow* window) : window_(window) {}

GUICurrentNetFrame::~GUICurrentNetFrame() {
    // The model was given this frame as a plain pointer, so the registration must not outlast it.
    Model::sharedInstance()->removeEventListener(FarmEvents::NetReply, this);
}

void GUICurrentNetFrame::init_construct() {
    GUIFrame::init_construct();
    int const gap = int(XY(48));
    setLayout(LayoutRow, gap);
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    if (window_) setWidthAndHeight(window_->getClientWidth() - 2 * gap, getHeight());
    setClientMargin(0, int(XY(32)), 0, int(XY(16)));
    Model::sharedInstance()->addEventListener(FarmEvents::NetReply, this);
}

// Drops the widgets and the pointers to them together, so onWidgetAction cannot take an old widget
// for a current one. The point, the net's id and the awaited number stay as they are.
void GUICurrentNetFrame::clear() {
    removeAllWidgets();
    itemCell_.reset();
    text_.reset();
    button_.reset();
}

void GUICurrentNetFrame::setData(FarmPoint const* point, std::string const& netItemId) {
    clear();
    point_ = point;
    // The id is kept beside the pointer, so the request and its reply do not have to read the
    // point record again.
    pointId_ = point ? point->get<"id">() : 0;
    netItemId_ = netItemId;
    // Showing other data gives up the wait, and a late reply to an earlier request is then
    // ignored.
    pendingSeq_ = -1;
    itemCell_ = GUICell::cell("static/data/gui/userInfo/cellBig.png", "",
                              GUICell::defaultOverlayImageFileName());
    itemCell_->setDelegate(this, 0);
    ItemData const* item = World::sharedInstance().user().getBag().getItem(netItemId);
    // When the bag no longer has the item, the cell and the text stay empty but the button is
    // still there.
    if (item) itemCell_->setCell(item->getItemTplId(), 0);
    addWidget(itemCell_);

    auto button = makeFrameButton(Morvik::translate("Снять"), "Red");
    button->setWidthAndHeight(int(XY(168) * 1.5f), button->getHeight());
    button->setDelegate(this, kTakeOffTag);
    button_ = button;

    int const gap = int(XY(48));
    // The text gets what the cell, the gaps and the button leave, which is why the button is made
    // first. For a window of 1000, a cell of 150, gaps of 48, the spare 88 and a button of 252
    // that is 1000 - 150 - 96 - 88 - 252 = 414. Without a window the result is negative, hence the
    // limit at 0 below.
    int const width = (window_ ? window_->getClientWidth() : 0) - itemCell_->getWidth() - 2 * gap -
                      int(XY(88)) - button_->getWidth();
    text_ = GUICustomRichTextView::customRichText({float(std::max(width, 0)), 0});
    TextDecoration decoration = text_->getDecoration();
    decoration.setFontFace("static/data/font/large.fnt");
    decoration.color = Gui::Default::Color("standart");
    text_->pushDecoration(decoration);
    if (item)
        text_->setText(Morvik::format("%s: {ITEM %d}\n%s: %d/%d", Morvik::translate("Установлено"),
                                      item->getItemTplId(), Morvik::translate("Прочность"),
                                      item->getDurability(), item->getArticleMaxDurability()),
                       0, false);
    addWidget(text_);
    addWidget(button_);
}

void GUICurrentNetFrame::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                        WidgetParam /*param*/) {
    if (evt != EvtWidgetPush) return;
    if (eventId == kTakeOffTag && button_ && sender == button_.get()) {
        // The number the send returns: a refused send leaves nothing to
        // wait for.
        pendingSeq_ = Morvik::Network::Default::Request::setNetOnFarmPoint(pointId_, "");
        netItemId_.clear();
        // Closing comes last, so no member is used once the window has begun to go.
        if (window_) window_->close();
        return;
    }
    if (itemCell_ && sender == itemCell_.get()) {
        int const tplId = itemCell_->getItemTplId();
        // The item is searched by the template shown in the cell. If none is found, the
        // information opens for the template alone.
        Gui::Professions::Offers::openItemInfo(
            "bag", tplId, World::sharedInstance().user().getBag().getItemByArticleId(tplId, ""));
    }
}

void GUICurrentNetFrame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    auto const& model = Model::sharedInstance();
    // The test against -1 is needed because a reply without "seq" also reads as -1 and would
    // otherwise match while nothing is awaited. With 17 awaited, a reply 17 with a false status
    // changes nothing here.
    if (evt == FarmEvents::NetReply && sender == model.get() && pendingSeq_ != -1 &&
        getEventData<int>(data, "seq", -1) == pendingSeq_ &&
        getEventData<bool>(data, "status", false)) {
        // Cleared first, so the same reply arriving again does nothing. The point is removed
        // before the event is scheduled, so listeners find the user's points already changed.
        pendingSeq_ = -1;
        World::sharedInstance().user().removeUserFarmPoint(pointId_);
        model->scheduleEvent(FarmEvents::FarmPointChanged, {{"id", pointId_}});
    }
    GUIFrame::onEvent(evt, sender, data);
}
