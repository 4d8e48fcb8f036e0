// GUIBgTeamItem and GUIBgTeamBlock. GL thread.
#include "gui/windows/arena/GUIBgTeamBlock.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/ActionPointer.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/SkillRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/QueueTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Shows a queue with teams as one row per team, each with its own join and leave buttons, under
// shared level and start lines. The block owns the signed state and the chosen team; signRow_
// turns them into each row's look, and the rows keep only their ids and that result. init rebuilds
// the rows from the queue's template, updateQueue refreshes numbers and texts, and setIsSigned
// restyles everything. A push in a row goes straight to the network as a request and leaves the
// local state alone until setIsSigned is called.
char const* const kTeamSkin = "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_";

// Adds the frame skin, hidden if asked, so that it can later be switched by showTileset(0) and
// hideTileset(0). If the tileset is not found the widget simply has no skin.
void addTeamSkin(GUIWidget& widget, bool shown) {
    if (auto skin = Tileset::tilesetWithPattern(0, kTeamSkin, 8)) {
        widget.addTileset(skin);
        if (!shown) widget.hideTileset(0);
    }
}

} // namespace

// The height of 0 is only a start value; init_construct turns on automatic height.
GUIBgTeamItem::GUIBgTeamItem(int width) {
    setWidthAndHeight(width, 0);
}

void GUIBgTeamItem::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorRight | AnchorCenterY);
    int const margin = int(XY(8));
    setClientMargin(margin, margin, margin, margin);
    setIsAutoHeight(true);
    addTeamSkin(*this, true);
    joinButton = makeFrameButton(Morvik::translate("Встать в очередь"), "Green");
    joinButton->setDelegate(this, 0);
    joinButton->setModuleName("button_queue_join");
    addWidget(joinButton);
    leaveButton = makeFrameButton(Morvik::translate("Выйти из очереди"), "Red");
    leaveButton->setDelegate(this, 0);
    leaveButton->setModuleName("button_queue_leave");
    leaveButton->setIsVisible(false);
    addWidget(leaveButton);
    auto const title = Gui::Default::Color("title");
    titleLabel = GUILabel::labelWithString("", "static/data/font/large.fnt", 0, 0, true);
    titleLabel->setColor(title);
    // Both labels and the pointer are pinned, which keeps them out of the row layout: only the
    // buttons are laid out, against the right edge.
    titleLabel->setIsPined(true);
    addWidget(titleLabel);
    queueLengthLabel = GUILabel::labelWithString("", "static/data/font/normal.fnt", 0, 0, true);
    queueLengthLabel->setColor(title);
    queueLengthLabel->setIsPined(true);
    addWidget(queueLengthLabel);
    pointer = ActionPointer::actionPointer(ActionPointer::Right, XY(2));
    pointer->setIsPined(true);
    pointer->setIsVisible(false);
    addWidget(pointer);
    // The automatic height must be settled here, since the positions below are computed from
    // getHeight().
    updateLayout();
    titleLabel->setPosition(int(XY(20)), getHeight() / 2, AnchorLeft | AnchorCenterY);
    queueLengthLabel->setPosition(int(XY(20)), getHeight() / 2, AnchorLeft | AnchorTop);
    // Puts the pointer's right edge just left of the join button. With a width of 600, a right
    // margin of 8, a button of 150 and a gap of 20, that is x = 422.
    pointer->setPosition(getWidth() - getClientRight() - joinButton->getWidth() - int(XY(20)),
                         getHeight() / 2, AnchorRight | AnchorCenterY);
}

// Both ids are stored before updateQueue, which counts by them. If the team record is unknown, the
// title keeps its former text.
void GUIBgTeamItem::setData(int queue, int team) {
    queueId = queue;
    teamId = team;
    if (QueueTeam const* record = World::sharedInstance().getQueueTeamById(teamId))
        titleLabel->setString(record->getTitle());
    updateQueue();
}

void GUIBgTeamItem::updateQueue() {
    int const count = GUIBgBaseBlock::getQueueLength(queueId, teamId);
    queueLengthLabel->setString(
        count < 1 ? Morvik::translate("В очереди никого")
                  : Morvik::format(Morvik::translate("В очереди %s"), Utils::itoa(count)));
}

// The template check comes last because it overrides the two lines above and hides both buttons.
// It needs the player's queue entry, found through queueId, so setData has to run first; without
// an entry the plain rule stands.
void GUIBgTeamItem::setIsSigned(bool value) {
    isSigned = value;
    joinButton->setIsVisible(!isSigned);
    leaveButton->setIsVisible(isSigned);
    World& world = World::sharedInstance();
    if (UserQueue const* entry = world.user().getQueueById(queueId))
        if (QueueTpl const* tpl = world.getQueueTplById(entry->get<"queueTplId">());
            tpl && tpl->get<"notAvailableMobile">()) {
            joinButton->setIsVisible(false);
            leaveButton->setIsVisible(false);
        }
}

// Makes room for two lines or centres one. With a height of 60 and a margin of 8, the visible case
// puts the title's top at 52 and the count hangs down from 30; otherwise the title is centred on
// 30. It uses the current height, so the row must have been laid out.
void GUIBgTeamItem::setIsQueueLengthVisible(bool visible) {
    if (visible)
        titleLabel->setPosition(int(XY(20)), getHeight() - int(XY(8)), AnchorLeft | AnchorTop);
    else
        titleLabel->setPosition(int(XY(20)), getHeight() / 2, AnchorLeft | AnchorCenterY);
    queueLengthLabel->setIsVisible(visible);
}

void GUIBgTeamItem::setPointer(std::string const& name) {
    Gui::Arena::showPointer(*pointer, name);
}

// The join request carries this row's team next to the entry's template id; leaving needs only the
// queue. A join push without an entry is consumed without a request.
void GUIBgTeamItem::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush) {
        if (sender == joinButton.get()) {
            if (UserQueue const* entry = World::sharedInstance().user().getQueueById(queueId))
                Morvik::Network::Default::Request::queueJoin(entry->get<"queueTplId">(), teamId,
                                                             0);
            return;
        }
        if (sender == leaveButton.get()) {
            Morvik::Network::Default::Request::queueDecline(queueId);
            return;
        }
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

GUIBgTeamBlock::GUIBgTeamBlock(int width, int queueId) : GUIBgBaseBlock(width, queueId) {}

void GUIBgTeamBlock::init_construct() {
    GUIBgBaseBlock::init_construct();
    setLayout(LayoutColumn, int(XY(8)));
    setIsAutoHeight(true);
    int const margin = int(XY(16));
    setClientMargin(margin, margin, margin, margin);
    levelText = makeLine_(getClientWidth());
    levelText->setIsVisible(false);
    addWidget(levelText);
    statusText = makeLine_(getClientWidth());
    statusText->setIsVisible(false);
    addWidget(statusText);
    teamsFrame = GUIFrame::frame();
    teamsFrame->setWidthAndHeight(getClientWidth(), 0);
    teamsFrame->setIsAutoHeight(true);
    teamsFrame->setLayout(LayoutColumn, int(XY(8)));
    addWidget(teamsFrame);
    // The block's own skin starts hidden, unlike that of the rows, and appears only while the
    // player is queued.
    addTeamSkin(*this, false);
}

void GUIBgTeamBlock::init() {
    lastShownSeconds = -1;
    // Old rows go first, so calling init again does not duplicate teams. Without a queue entry the
    // frame stays empty.
    teamsFrame->removeAllWidgets();
    if (UserQueue const* entry = entry_())
        for (int team : getTeamsByQueueTplId(entry->get<"queueTplId">())) addBlock(team);
    updateQueue();
    applyHilight();
}

// Only the row of the signed team offers to leave. Signed for team 2, row 1 still shows join and
// row 2 shows leave, while both show their queue lengths.
void GUIBgTeamBlock::signRow_(GUIBgTeamItem& row) const {
    row.setIsSigned(isSigned && row.getTeamId() == signedTeamId);
    row.setIsQueueLengthVisible(isSigned);
}

// setData precedes signRow_, which looks up the queue by the row's id. A row added while the
// player is queued thus takes on the current state at once, and the final applyHilight gives it
// the same pointer as the others.
void GUIBgTeamBlock::addBlock(int teamId) {
    auto row = GUIBgTeamItem::bgTeamItem(teamsFrame->getClientWidth());
    row->setData(queueId, teamId);
    teamsFrame->addWidget(row);
    signRow_(*row);
    applyHilight();
}

// Finds the rows among the frame's children by type, so no separate row list has to be kept in
// step with the frame.
template <class F> static void forEachTeamRow(GUIFrame& frame, F&& f) {
    for (auto const& child : frame.getWidgets())
        if (auto* row = dynamic_cast<GUIBgTeamItem*>(child.get())) f(*row);
}

void GUIBgTeamBlock::updateQueue() {
    forEachTeamRow(*teamsFrame, [](GUIBgTeamItem& row) { row.updateQueue(); });
    UserQueue const* entry = entry_();
    // The rows are already refreshed at this point; without an entry the level and start lines
    // keep their last text.
    if (!entry) return;
    QueueTpl const* tpl = template_();
    int low = 0;
    int high = 0;
    // The key is the group's lower level and levelGroups maps it to the upper one: key 20 mapped
    // to 29 gives 20 and 29. With several keys the last one sets the lower bound; with none both
    // bounds stay 0.
    for (auto const& [key, counts] : entry->get<"teamInfo">()) {
        low = key;
        if (tpl) {
            auto const& groups = tpl->get<"levelGroups">();
            if (auto const group = groups.find(key); group != groups.end()) high = group->second;
        }
    }
    auto const bound = [](int level) {
        return Morvik::format("<b>{sys %i, %s}</b>", level, Utils::intToHexStr(0x4F321E));
    };
    levelText->setText(Morvik::format(Morvik::translate("Уровневая группа %s - %s"), bound(low),
                                      bound(high)),
                       0, false);
    applySearchLine_(*statusText);
}

void GUIBgTeamBlock::setIsSigned(bool value, int teamId) {
    // Both fields are set before the rows are walked, because signRow_ reads them from the block.
    isSigned = value;
    signedTeamId = teamId;
    forEachTeamRow(*teamsFrame, [this](GUIBgTeamItem& row) { signRow_(row); });
    statusText->setIsVisible(isSigned);
    levelText->setIsVisible(isSigned);
    if (isSigned) {
        showTileset(0);
        updateCooldownField(true);
    } else {
        hideTileset(0);
    }
    // Showing or hiding the two lines changes the column, so the layout is redone after all
    // visibility changes.
    updateLayout();
    applyHilight();
}

void GUIBgTeamBlock::updateCooldownField(bool force) {
    applyCountdownLine_(*statusText, lastShownSeconds, force);
}

void GUIBgTeamBlock::setPointers(std::string const& name) {
    forEachTeamRow(*teamsFrame, [&name](GUIBgTeamItem& row) { row.setPointer(name); });
}

void GUIBgTeamBlock::applyHilight() {
    setPointers(hilightHolds_() ? "mouse" : "");
}

// signedTeamId keeps its old value, which does no harm: signRow_ compares it only while isSigned
// is true.
void GUIBgTeamBlock::clearData() {
    GUIBgBaseBlock::clearData();
    teamsFrame->removeAllWidgets();
    levelText->setText("", 0, false);
    statusText->setText("", 0, false);
    isSigned = false;
    applyHilight();
}

void GUIBgTeamBlock::clientUpdate(float dt) {
    // Unforced, so the last shown second is passed along on each update; setIsSigned makes the
    // forced call when the player is signed.
    if (isSigned) updateCooldownField(false);
    GUIBgBaseBlock::clientUpdate(dt);
}
