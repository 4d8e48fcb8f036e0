// GUINpcDialog: the conversation with an NPC. GL thread only.
#include "gui/windows/quests/GUINpcDialog.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIAlert.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/quests/GUIDialogSlots.h"
#include "gui/windows/quests/QuestPictures.h"
#include "templates/Npc.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace {

// The fraction is dropped for each length on its own, so a sum of converted lengths can differ
// slightly from the converted sum. Edges that have to meet are therefore built from the same
// calls.
int dialogLength(float length) {
    return int(XY(length));
}

// Makes a new sprite on each call, because the quest list tab is added once in setupWidgets and
// again whenever selectTab rebuilds the strip.
std::shared_ptr<GUIWidget> questListTabBody() {
    return GUISprite::spriteWithName("static/data/gui/icons/baloon.png");
}

} // namespace

// Equal "order" falls through to "subpointId", so the result doesn't depend on how the answers
// arrived. For example (order 1, id 3), (2, 5), (1, 9) sort to (2, 5), (1, 9), (1, 3).
// refreshQuestProcess inserts each one at position 0, so the player reads ids 3, 9, 5 from the
// top.
bool answersSortFunc(Subpoint const& a, Subpoint const& b) {
    if (a.get<"order">() != b.get<"order">()) return a.get<"order">() > b.get<"order">();
    return a.get<"subpointId">() > b.get<"subpointId">();
}

GUINpcDialog::GUINpcDialog() : GUIWindow2("npcDialog", WithTitle, 0) {}

GUINpcDialog::~GUINpcDialog() = default;

// Sets only the window flags. The widgets are built by the first onOpen, which takes a null
// captionFrame_ as the sign that nothing has been set up yet.
void GUINpcDialog::init_construct() {
    GUIWindow2::init_construct();
    setIsModal(true);
    setIsHelpButton(false);
}

// Only the four direct children are detached. The caption label, the conversation frame and the
// answers frame sit inside them, so dropping the pointers is enough. Null members are skipped,
// which lets setupWidgets call this before anything was built.
void GUINpcDialog::clearWidgets() {
    for (auto const& child : {std::static_pointer_cast<GUIWidget>(conversationList_),
                              std::static_pointer_cast<GUIWidget>(captionFrame_),
                              std::static_pointer_cast<GUIWidget>(tabPanel_),
                              std::static_pointer_cast<GUIWidget>(answersList_)})
        if (child) removeWidget(child);
    captionFrame_.reset();
    tabPanel_.reset();
    captionLabel_.reset();
    conversationFrame_.reset();
    conversationList_.reset();
    answersFrame_.reset();
    answersList_.reset();
}

// Builds the empty skeleton: conversation, caption, tabs and answers. Text and entries come later
// from selectTab and refreshQuestProcess. A second call replaces the old widgets, because it
// clears them first.
void GUINpcDialog::setupWidgets() {
    clearWidgets();
    auto screen = WindowsScreenPort::currentOrNone();
    int const width = dialogLength(1360) + getClientLeft() + getClientRight();

    conversationList_ = GUIListPanel::listPanel(false, false);
    conversationList_->setWidthAndHeight(dialogLength(1360), dialogLength(680));
    conversationList_->setListMargin(dialogLength(16), 0, dialogLength(16), dialogLength(16));
    // The width leaves out the two side margins of 16. The height starts at 0 and follows the
    // lines as they are added.
    conversationFrame_ =
        GUIFrame::frame(conversationList_->getClientWidth() - 2 * dialogLength(16), 0);
    conversationFrame_->setIsAutoHeight(true);
    conversationFrame_->setLayout(LayoutColumn, dialogLength(8));
    conversationFrame_->setLayoutAnchor(AnchorCenterX | AnchorTop);
    conversationList_->addListItem(conversationFrame_);

    captionFrame_ = GUITabPanel::tabPanelCaptionFrameDefault(dialogLength(1360), false);
    captionLabel_ =
        GUILabel::labelWithString("", Gui::Default::Font::largeBold(),
                                  captionFrame_->getClientWidth() - dialogLength(16), 1, true);
    captionLabel_->setColor(Gui::Default::Color("standart"));
    captionLabel_->setPosition(captionFrame_->getWidth() / 2, captionFrame_->getHeight() / 2,
                               AnchorCenterX | AnchorCenterY);
    captionFrame_->addWidget(captionLabel_);

    tabPanel_ = GUITabPanel::tabPanelDefault(dialogLength(1360));
    tabPanel_->setDelegate(this, kTagTabs);
    tabPanel_->addTabWithBody(questListTabBody(), kQuestListTab, false, 0);
    tabPanel_->setButtonOffset(0, getRightButtonsWidth());

    // The 8 subtracted here is the overlap between the caption and the conversation list, which
    // captionY below applies as well. Change both together, or the tabs no longer end at the top
    // of the client area.
    int const height = getClientTop() + getClientBottom() + conversationList_->getHeight() +
                       captionFrame_->getHeight() + tabPanel_->getHeight() - dialogLength(8);
    setWidthAndHeight(width, height);
    // The window hangs from the top of the screen; its answers hang below it.
    setPosition(screen->getGuiWidth() / 2, screen->getGuiHeight() - dialogLength(2),
                AnchorCenterX | AnchorTop);
    // The distance from the window's lower edge to the bottom of the screen, which is all the room
    // the answers have. With the top edge at 1078 and a height of 900 the limit is 178. It needs
    // the size and position set above.
    answersHeightLimit_ = getTop() - getHeight();

    auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel3", 8);
    skin->setTile(7, "", false);
    skin->setTile(8, "", false);
    skin->setTile(9, "", true);
    answersList_ = GUIListPanel::listPanel(false, false);
    answersList_->setWidthAndHeight(dialogLength(1360) - dialogLength(80), 0);
    // The list is 80 narrower than the client width and starts 40 in. Its top edge lies at 0, the
    // window's lower edge, so it hangs outside the window. Its height stays 0 until
    // refreshAnswersListHeight runs.
    answersList_->setPosition(dialogLength(40), 0, AnchorLeft | AnchorTop);
    answersList_->setIsPined(true);
    answersList_->addTileset(skin);
    answersFrame_ = GUIFrame::frame(answersList_->getListClientWidth(), 0);
    answersFrame_->setIsAutoHeight(true);
    answersFrame_->setClientMargin(dialogLength(16), dialogLength(16), dialogLength(16),
                                   dialogLength(16));
    answersFrame_->setLayout(LayoutColumn, 0);
    answersList_->addListItem(answersFrame_);

    // The parts are stacked from the bottom up: conversation, caption, tabs. Each position is
    // derived from the height of the part beneath it.
    conversationList_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    int const captionY = getClientBottom() + conversationList_->getHeight() - dialogLength(8);
    captionFrame_->setPosition(getClientLeft(), captionY, AnchorLeft | AnchorBottom);
    tabPanel_->setPosition(getClientLeft(), captionY + captionFrame_->getHeight(),
                           AnchorLeft | AnchorBottom);

    addWidget(conversationList_, 0, 0);
    addWidget(captionFrame_, 0, 0);
    addWidget(tabPanel_, 0, 0);
    addWidget(answersList_, -1, 0);
}

// Stores the player's current NPC data in npcDialog_, which selectTab, appendLine_ and
// refreshQuestProcess read afterwards. It must therefore run before any of them can show something
// for a new NPC.
void GUINpcDialog::refreshDialog() {
    World& world = World::sharedInstance();
    npcDialog_ = world.user().getCurrentNpc();
    Npc const* npc = world.getNpcById(npcDialog_.get<"npcId">());
    // With an unknown NPC the title, tabs and conversation stay as they were, although npcDialog_
    // already holds the new data.
    if (!npc) return;
    setTitle(npc->get<"title">());
    selectTab(kQuestListTab, true);
}

// The current widget count is used as the position, so each line goes below the earlier ones. The
// answers do the opposite and are inserted at 0.
void GUINpcDialog::appendConversation_(std::shared_ptr<GUIWidget> const& line) {
    if (conversationFrame_)
        conversationFrame_->addWidget(line, 0, conversationFrame_->getWidgetCount());
}

// An NPC line takes its name and picture from the NPC in npcDialog_, and a player line takes the
// nick and the avatar. If that NPC is unknown, its line is dropped.
void GUINpcDialog::appendLine_(std::string const& text, bool npcLine) {
    if (!conversationFrame_) return;
    World& world = World::sharedInstance();
    auto line = GUIConversationSlot::conversationSlot(conversationFrame_->getClientWidth());
    if (npcLine) {
        Npc const* npc = world.getNpcById(npcDialog_.get<"npcId">());
        if (!npc) return;
        line->setData(text, false, npc->get<"title">(),
                      GUILazySprite::lazySprite(npc->get<"iconMobile">(), 0));
    } else {
        line->setData(text, true, world.user().getNick(), createUserIcon());
    }
    appendConversation_(line);
}

// Both lists are emptied first, whatever the key. For a quest key nothing more happens here: the
// conversation, caption and answers are filled by refreshQuestProcess when the reply arrives.
void GUINpcDialog::selectTab(int questKey, bool rebuildTabs) {
    selectedQuestKey_ = questKey;
    if (conversationFrame_) conversationFrame_->removeAllWidgets();
    if (answersFrame_) answersFrame_->removeAllWidgets();
    if (questKey == kQuestListTab && conversationFrame_ && answersFrame_) {
        // Only refreshDialog asks for a rebuild. A click on the list tab passes false, so the
        // strip isn't torn down while it is still reporting that click.
        if (rebuildTabs && tabPanel_) {
            tabPanel_->removeAllTabs();
            tabPanel_->addTabWithBody(questListTabBody(), kQuestListTab, false, 0);
        }
        if (captionLabel_) captionLabel_->setString(Morvik::translate("Список квестов"));
        World& world = World::sharedInstance();
        if (Npc const* npc = world.getNpcById(npcDialog_.get<"npcId">())) {
            auto hello =
                GUIConversationSlot::conversationSlot(conversationFrame_->getClientWidth());
            hello->setData(npc->get<"helloText">(), false, npc->get<"title">(),
                           GUILazySprite::lazySprite(npc->get<"iconMobile">(), 0));
            appendConversation_(hello);
        }
        for (auto const& [key, quest] : npcDialog_.get<"quests">()) {
            auto entry = GUIDialogSlot::dialogSlot(conversationFrame_->getClientWidth() -
                                                   2 * dialogLength(40));
            // The quest key serves as the id of both the entry and its tab. onWidgetAction reads
            // it back from the pushed entry and uses it to select the matching tab.
            entry->setId(int(key));
            entry->setData(quest);
            entry->setDelegate(this, kTagEntry);
            appendConversation_(entry);
            if (!rebuildTabs || !tabPanel_) continue;
            // A quest in this state is listed, since its entry was added above, but gets no tab.
            if (Quests::questStatusName(quest.get<"status">()) == "availableSoon") continue;
            tabPanel_->addTabWithBody(
                GUISprite::spriteWithName(Quests::questStatusPicture(quest.get<"status">())),
                int(key), false, 0);
        }
        auto leave = GUIAnswerSlot::createAnswerSlot(answersFrame_->getClientWidth());
        // The 0 is never sent as an answer: the slot carries kTagLeave, and that branch closes the
        // window.
        leave->setData(Morvik::translate("Уйти"), 0);
        leave->setDelegate(this, kTagLeave);
        answersFrame_->addWidget(leave, 0, answersFrame_->getWidgetCount());
        refreshAnswersListHeight();
    }
    scrollDownConversation();
}

// The reply has three outcomes: no quests and no point closes the window, quests without a point
// lead back to the quest list, and a point is shown as the next step of the selected conversation.
void GUINpcDialog::refreshQuestProcess() {
    if (!isOpen()) return;
    questProcess_ = World::sharedInstance().user().getCurrentQuestProcess();
    int const pointId = questProcess_.get<"pointId">();
    // This test has to come before the one for pointId alone, which would otherwise catch the same
    // reply and show an empty quest list.
    if (questProcess_.get<"quests">().empty() && pointId == 0) {
        scheduleCloseModule(getModuleName());
        return;
    }
    if (pointId == 0) {
        refreshDialog();
        return;
    }
    auto const& quests = npcDialog_.get<"quests">();
    auto quest = quests.find(selectedQuestKey_);
    // If the selected key is not among the NPC's quests, the caption, lines and answers are left
    // alone.
    if (quest != quests.end() && conversationFrame_ && answersFrame_) {
        if (captionLabel_) captionLabel_->setString(quest->second.get<"title">());
        if (World::sharedInstance().getNpcById(npcDialog_.get<"npcId">())) {
            // A history node with npcId 0 was spoken by the player. For other nodes the id only
            // picks the side; the name and picture still come from npcDialog_.
            for (auto const& [key, node] : questProcess_.get<"history">())
                appendLine_(node.get<"text">(), node.get<"npcId">() != 0);
            if (!questProcess_.get<"text">().empty())
                appendLine_(questProcess_.get<"text">(), true);
        }
        // Removes the answers to the previous point, so that they can't be pushed for the new one.
        answersFrame_->removeAllWidgets();
        std::vector<Subpoint> answers;
        for (auto const& [key, subpoint] : questProcess_.get<"subpoints">())
            answers.push_back(subpoint);
        std::stable_sort(answers.begin(), answers.end(), answersSortFunc);
        for (Subpoint const& subpoint : answers) {
            auto answer = GUIAnswerSlot::createAnswerSlot(answersFrame_->getClientWidth());
            answer->setData(subpoint.get<"text">(), subpoint.get<"subpointId">());
            answer->setDelegate(this, kTagAnswer);
            answersFrame_->addWidget(answer, 0, 0);
        }
        refreshAnswersListHeight();
    }
    scrollDownConversation();
}

// Must run after each change to the answers. The list first takes the height of its content and is
// then cut to the room below the window: with a limit of 178, content of 120 stays 120 and content
// of 240 becomes 178. A negative limit, when the window reaches past the screen, gives 0.
void GUINpcDialog::refreshAnswersListHeight() {
    if (!answersList_) return;
    answersList_->resizeByContent(false, true);
    if (answersList_->getHeight() > answersHeightLimit_)
        answersList_->setHeight(std::max(answersHeightLimit_, 0));
}

// The last valid position is one less than the scroll length: 300 gives 299, while 0 and 1 both
// give 0.
void GUINpcDialog::scrollDownConversation() {
    if (!conversationList_) return;
    int const length = conversationList_->getScrollLength();
    conversationList_->setScrollPosition(length < 2 ? 0 : length - 1);
}

// Without an avatar texture the result is null, and appendLine_ hands that on as the picture of
// the player's line.
std::shared_ptr<GUISprite> GUINpcDialog::createUserIcon() {
    auto texture = WindowsScreenPort::currentOrNone()->getAvatarTexture();
    if (!texture) return nullptr;
    auto sprite = GUISprite::spriteWithClientTexture(texture);
    sprite->setSpriteFlipY(true);
    return sprite;
}

// The skeleton is built once and kept between openings, while the content is filled anew each
// time. The user's current NPC has to be set before the window opens.
void GUINpcDialog::onOpen() {
    if (!captionFrame_) setupWidgets();
    refreshDialog();
    GUIWindow2::onOpen();
}

// Empties the frames and the tab strip but keeps the widgets themselves, so the next onOpen only
// has to refresh the content.
void GUINpcDialog::onClose() {
    GUIWindow2::onClose();
    if (answersFrame_) answersFrame_->removeAllWidgets();
    if (conversationFrame_) conversationFrame_->removeAllWidgets();
    if (tabPanel_) tabPanel_->removeAllTabs();
}

// The tag tells which kind of widget reported, and the event type filters out its other events. No
// branch returns early, so the base class receives every action too.
void GUINpcDialog::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    UserVO& user = World::sharedInstance().user();
    if (eventId == kTagAnswer && evt == EvtWidgetPush) {
        if (auto* answer = dynamic_cast<GUIAnswerSlot*>(sender)) {
            // The chosen answer is shown at once as the player's line, without waiting for the
            // server's reply.
            appendLine_(answer->getText(), false);
            scrollDownConversation();
            if (tabPanel_) {
                // After the first answer only the tab of the running quest can be used. The other
                // tabs aren't enabled again here; the rebuild in selectTab replaces them with new
                // ones.
                tabPanel_->setTabsEnabled(false);
                if (auto tab = tabPanel_->getTabById(selectedQuestKey_)) tab->setIsEnabled(true);
            }
            user.processQuestSubpoint(selectedQuestKey_, answer->getSubpointId());
        }
    } else if (eventId == kTagLeave && evt == EvtWidgetPush) {
        scheduleCloseModule(getModuleName());
    } else if (eventId == kTagTabs && evt == EvtWidgetOtherSelected) {
        int const tabId = Utils::toIntClamped(param.value);
        // Clears the view before the request goes out, so the reply fills an empty conversation.
        // The list tab is sent as well, with key −1, although its content is drawn locally.
        selectTab(tabId, false);
        user.processQuest(tabId);
    } else if (eventId == kTagEntry && evt == EvtWidgetPush && sender) {
        // The key is copied now because the delayed action must not touch the sender, which
        // selectTab removes.
        int const key = sender->getId();
        // One frame later: the entry that was pushed goes with the list.
        addAction(0, [this, key] {
            if (tabPanel_) tabPanel_->selectTabById(key, false);
            selectTab(key, false);
            World::sharedInstance().user().processQuest(key);
        });
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}

// A hidden window draws no dimming either. The effect is drawn before the window, so it darkens
// what lies behind and not the dialog itself.
void GUINpcDialog::visit() {
    if (!getIsVisible() || getIsHidden()) return;
    Detail::visitWithEffect(this, getEffectTime());
    GUIWindow2::visit();
}
