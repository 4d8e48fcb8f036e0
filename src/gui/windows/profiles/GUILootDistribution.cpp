/*
 * Builds the window's content anew for each opening and turns a push on one of its buttons into at
 * most one drop request. The frame made in init_construct lasts as long as the window, so that
 * step has to run before openWithData, which fills the frame and keeps the nick and item id for
 * the later push. The push handler reads the amount from the picker, sends it and posts the close.
 * Closing empties the frame again through clear_.
 */
#include "gui/windows/profiles/GUILootDistribution.h"

#include "app/platform/XY.h"
#include "app/thread/Dispatcher.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUISeparator.h"
#include "gui/windows/inventory/GUIItemCount.h"
#include "gui/windows/profiles/ItemTitleRow.h"
#include "messages/records/ItemRecords.h"
#include "network/commands/GameCommands.h"

#include <algorithm>

namespace {

int lootXY(float length) {
    return int(XY(length));
}

std::shared_ptr<GUISeparator> lootLine() {
    return GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0,
                                         false);
}

} // namespace

GUILootDistribution::GUILootDistribution() : GUIWindow2("lootDistrWindow", WithTitle, 0) {}

GUILootDistribution::~GUILootDistribution() = default;

void GUILootDistribution::init_construct() {
    GUIWindow2::init_construct();
    close();
    setTitle(Morvik::translate("Распределение"));
    content_ = GUIFrame::frameAuto();
    content_->setLayout(LayoutColumn, 5);
    content_->setLayoutAnchor(6);
    int const m = lootXY(10);
    content_->setClientMargin(m, m, m, m);
    addWidget(content_);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(3);
    setIsAutoHeight(true);
    setIsAutoWidth(true);
    setPositionToWinCenter(this, 3);
}

void GUILootDistribution::openWithData(std::string const& nick, PartyItem const& item,
                                       int count) {
    clear_();
    nick_ = nick;
    // Only the id is kept, as a copy, so `item` need not outlive this call.
    itemId_ = item.getId();

    auto buttons = GUIFrame::frameAuto();
    buttons->setLayout(LayoutRow, lootXY(20));
    buttons->setLayoutAnchor(3);
    distribute_ = makeFrameButton(Morvik::translate("Распределить"), "Green");
    // Only the word goes through translation and the number is added after it: a count of 5 gives
    // "Все(5)".
    all_ = makeFrameButton(Morvik::format(Morvik::translate("Все") + "(%1%)", count), "Green");
    cancel_ = makeFrameButton(Morvik::translate("Отменить"), "Red");
    for (auto const& button : {distribute_, all_, cancel_}) {
        button->setDelegate(this, 0);
        buttons->addWidget(button);
    }

    itemCount_ = GUIItemCount::itemCount(lootXY(600));
    // The count passed to the picker is at least 1, so 0 becomes 1.
    itemCount_->initItemCount(false, 0, false, 0, std::max(count, 1), 1, false, 0);

    content_->addWidget(buttons);
    content_->addWidget(lootLine());
    content_->addWidget(itemCount_);
    content_->addWidget(lootLine());

    auto row = Gui::Profiles::itemTitleRow(item.getArticle(), content_->getClientWidth());
    content_->addWidget(row);
    content_->updateLayout();

    // The buttons stay centred across the dialog.
    buttons->setIsAutoWidth(false);
    // Needs the layout pass above, which settles both widths. The row takes the larger one: 500 in
    // a content of 600 becomes 600, while 700 stays 700.
    buttons->setWidthAndHeight(std::max(buttons->getWidth(), content_->getClientWidth()),
                               buttons->getHeight());
    // Widening the row calls for a second pass, and the window then sizes itself around the
    // finished content before it opens.
    content_->updateLayout();
    updateLayout();
    open();
}

void GUILootDistribution::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                         WidgetParam param) {
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
    if (evt != EvtWidgetPush || !sender) return;
    bool const distribute = distribute_ && sender == distribute_.get();
    bool const all = all_ && sender == all_.get();
    // Buttons already reset by clear_ are null and match no sender.
    if (!distribute && !all && !(cancel_ && sender == cancel_.get())) return;
    if ((distribute || all) && itemCount_) {
        // The full count is not stored in the window; the picker's maximum stands for it.
        int const count = all ? itemCount_->getMaxAmount() : itemCount_->getAmount();
        Morvik::Network::Default::Request::dropToPartyMember(itemId_, count, nick_);
    }
    // Closing drops the pushed button: not while it is still reporting.
    std::weak_ptr<GUILootDistribution> const self =
        std::dynamic_pointer_cast<GUILootDistribution>(shared_from_this());
    // The task holds a weak pointer, so a window destroyed before it runs is skipped.
    Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread([self] {
        if (auto window = self.lock()) window->close();
    });
}

// Tests content_ because init_construct calls close() before the frame exists.
void GUILootDistribution::clear_() {
    if (content_) content_->removeAllWidgets();
    itemCount_.reset();
    distribute_.reset();
    all_.reset();
    cancel_.reset();
}

void GUILootDistribution::onClose() {
    GUIWindow2::onClose();
    clear_();
}
