// GUIBgInstanceBlock. GL thread.
#include "gui/windows/arena/GUIBgInstanceBlock.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/windows/arena/GUISignButton.h"
#include "messages/records/QueueRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/QueueTemplates.h"

// Keeps one join/leave pair and a few info lines in step with the player's queue state.
// init_construct builds the widgets and leaves the block unsigned, init fills in what depends on
// the queue's template, and setIsSigned then switches between the two looks. While signed,
// clientUpdate drives the countdown through updateCooldownField. Button pushes only send requests:
// isSigned changes in setIsSigned and clearData, not in the push handler. init should come before
// setIsSigned, which reads the isInstance flag that init sets.
GUIBgInstanceBlock::GUIBgInstanceBlock(int width, int queueId) : GUIBgBaseBlock(width, queueId) {}

void GUIBgInstanceBlock::init_construct() {
    GUIBgBaseBlock::init_construct();
    setLayout(LayoutColumn, int(XY(8)));
    setLayoutAnchor(AnchorTop | AnchorLeft);
    setIsAutoHeight(true);
    int const margin = int(XY(16));
    setClientMargin(margin, margin, margin, margin);
    // All three lines start hidden; setIsSigned decides which of them show, while updateQueue may
    // fill their text at any time.
    for (auto* line : {&queueText, &levelText, &statusText}) {
        *line = makeLine_(getClientWidth());
        (*line)->setIsVisible(false);
        addWidget(*line);
    }
    auto buttons = GUIFrame::frame();
    buttons->setWidthAndHeight(getClientWidth(), 0);
    buttons->setIsAutoHeight(true);
    buttons->setLayout(LayoutRow, 0);
    buttons->setClientMargin(int(XY(160)), 0, int(XY(160)), 0);
    auto join = GUIFrame::frame();
    join->setIsAutoWidth(true);
    join->setIsAutoHeight(true);
    join->setLayout(LayoutRow, 0);
    joinButton = Morvik::create<GUISignButton>(std::string("Green"), buttons->getClientWidth());
    joinButton->setDelegate(this, 0);
    joinButton->setModuleName("button_queue_join");
    join->addWidget(joinButton);
    pointer = ActionPointer::actionPointer(ActionPointer::Left, XY(2));
    pointer->setIsPined(true);
    // The pinned pointer is placed by hand from the join button's size, so the button has to exist
    // first.
    pointer->setPosition(joinButton->getWidth() + int(XY(20)), joinButton->getHeight() / 2,
                         AnchorLeft | AnchorCenterY);
    pointer->setIsVisible(false);
    join->addWidget(pointer);
    buttons->addWidget(join);
    leaveButton = Morvik::create<GUISignButton>(std::string("Red"), buttons->getClientWidth());
    leaveButton->setDelegate(this, 0);
    leaveButton->setModuleName("button_queue_leave");
    leaveButton->setIsVisible(false);
    buttons->addWidget(leaveButton);
    addWidget(buttons);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8)) {
        addTileset(skin);
        hideTileset(0);
    }
    // Comes last because it touches both buttons, all lines, the skin and, through applyHilight,
    // the pointer.
    setIsSigned(false, 0);
}

void GUIBgInstanceBlock::init() {
    lastShownSeconds = -1;
    if (QueueTpl const* tpl = template_()) {
        // A non-zero instance template marks an instance queue. Only the flag is stored here; the
        // start line's visibility follows at the next setIsSigned.
        isInstance = tpl->get<"instanceTplId">() != 0;
        std::string const title = " \"" + RichText::escape(tpl->get<"title">()) + "\"";
        joinButton->setLabel(Morvik::translate("Встать в очередь") + title);
        leaveButton->setLabel(Morvik::translate("Выйти из очереди") + title);
    }
    updateQueue();
    applyHilight();
}

void GUIBgInstanceBlock::updateQueue() {
    if (template_()) levelText->setText(levelText_(""), 0, false);
    applySearchLine_(*statusText);
    queueText->setText(queueLengthText_(), 0, false);
}

// For a signed instance queue this shows the leave button, queue length and level, but not the
// start line. The team argument is ignored.
void GUIBgInstanceBlock::setIsSigned(bool value, int) {
    isSigned = value;
    joinButton->setIsVisible(!isSigned);
    leaveButton->setIsVisible(isSigned);
    queueText->setIsVisible(isSigned);
    levelText->setIsVisible(isSigned);
    statusText->setIsVisible(isSigned && !isInstance);
    if (isSigned) {
        showTileset(0);
        updateCooldownField(true);
    } else {
        hideTileset(0);
    }
    // Has to follow the visibility calls above, since it overrides them: such a queue shows
    // neither button, signed or not, while its text lines stay as set.
    if (QueueTpl const* tpl = template_(); tpl && tpl->get<"notAvailableMobile">()) {
        joinButton->setIsVisible(false);
        leaveButton->setIsVisible(false);
    }
    updateLayout();
    applyHilight();
}

void GUIBgInstanceBlock::updateCooldownField(bool force) {
    applyCountdownLine_(*statusText, lastShownSeconds, force);
}

void GUIBgInstanceBlock::applyHilight() {
    Gui::Arena::showPointer(*pointer, hilightHolds_() ? "mouse" : "");
}

// Both buttons stay hidden after this until setIsSigned runs again, and isInstance falls back to
// false until init reads a template.
void GUIBgInstanceBlock::clearData() {
    GUIBgBaseBlock::clearData();
    for (auto const& line : {queueText, levelText, statusText}) line->setText("", 0, false);
    joinButton->setIsVisible(false);
    leaveButton->setIsVisible(false);
    isSigned = false;
    isInstance = false;
    hideTileset(0);
    applyHilight();
}

void GUIBgInstanceBlock::clientUpdate(float dt) {
    // A hidden start line, as for an instance queue, is not refreshed between forced updates.
    if (isSigned && statusText->getIsVisible()) updateCooldownField(false);
    GUIBgBaseBlock::clientUpdate(dt);
}

// Joining sends the template id taken from the player's queue entry, with 0 as the team, whereas
// leaving sends the block's own queueId. Without an entry a join push is consumed and nothing is
// sent.
void GUIBgInstanceBlock::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                        WidgetParam param) {
    if (evt == EvtWidgetPush) {
        if (sender == joinButton.get()) {
            if (UserQueue const* entry = entry_())
                Morvik::Network::Default::Request::queueJoin(entry->get<"queueTplId">(), 0, 0);
            return;
        }
        if (sender == leaveButton.get()) {
            Morvik::Network::Default::Request::queueDecline(queueId);
            return;
        }
    }
    GUIBgBaseBlock::onWidgetAction(sender, eventId, evt, param);
}
