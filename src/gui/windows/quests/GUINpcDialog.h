// GUINpcDialog: the window in which the player talks to an NPC
// ("npcDialog"). A strip of tabs chooses the view: the quest list (tab −1:
// the NPC's greeting, an entry per quest with its status picture, and the
// leave answer "Уйти") or one quest's conversation (tab = the quest's key:
// the lines so far, the NPC's current line, the player's answers). The
// window only sends the chosen quest or answer ("processQuest" through the
// player); the server's reply (Evt 124, refreshQuestProcess) brings the next
// point. It hangs from the top of the screen, its answers below it, and dims
// the screen behind it to 70 % while open. The main GUI creates it once and
// opens it on Evt 155; the location preloader and the link lists close it by
// name. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"
#include "messages/records/NpcDialogRecords.h"

#include <memory>

class GUIFrame;
class GUILabel;
class GUIListPanel;
class GUISprite;
class GUITabPanel;

// True when a comes first in the sorted list: "order" descending, then
// "subpointId" descending. Each answer is stacked above the one before, so
// they read top down by ascending "order", then "subpointId".
bool answersSortFunc(Subpoint const& a, Subpoint const& b);

class GUINpcDialog : public GUIWindow2 {
public:
    static constexpr int kTagTabs = 255;
    static constexpr int kTagEntry = -60;
    static constexpr int kTagAnswer = -61;
    static constexpr int kTagLeave = -255;
    static constexpr int kQuestListTab = -1;

    static std::shared_ptr<GUINpcDialog> createNpcDialog() {
        return Morvik::create<GUINpcDialog>();
    }
    GUINpcDialog();
    ~GUINpcDialog() override;
    void init_construct() override;

    void setupWidgets();
    void clearWidgets();
    // Takes the player's current NPC and shows its quest list.
    void refreshDialog();
    // −1: the quest list (tabs rebuilt when asked); a quest key: an empty
    // conversation waiting for the server's reply.
    void selectTab(int questKey, bool rebuildTabs);
    // Shows the reply to the last "processQuest" (Evt 124); nothing while
    // closed.
    void refreshQuestProcess();
    void refreshAnswersListHeight();
    void scrollDownConversation();
    // The player's avatar, flipped to stand upright; null without one.
    static std::shared_ptr<GUISprite> createUserIcon();

    int getSelectedQuestKey() const { return selectedQuestKey_; }
    int getAnswersHeightLimit() const { return answersHeightLimit_; }
    std::shared_ptr<GUITabPanel> const& getTabPanel() const { return tabPanel_; }
    std::shared_ptr<GUILabel> const& getCaptionLabel() const { return captionLabel_; }
    std::shared_ptr<GUIFrame> const& getConversationFrame() const { return conversationFrame_; }
    std::shared_ptr<GUIListPanel> const& getConversationList() const { return conversationList_; }
    std::shared_ptr<GUIFrame> const& getAnswersFrame() const { return answersFrame_; }
    std::shared_ptr<GUIListPanel> const& getAnswersList() const { return answersList_; }

    void visit() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void appendConversation_(std::shared_ptr<GUIWidget> const& line);
    // A line of the NPC (npc true) or of the player.
    void appendLine_(std::string const& text, bool npc);

    std::shared_ptr<GUIFrame> captionFrame_;
    std::shared_ptr<GUITabPanel> tabPanel_;
    std::shared_ptr<GUILabel> captionLabel_;
    std::shared_ptr<GUIFrame> conversationFrame_;
    std::shared_ptr<GUIListPanel> conversationList_;
    std::shared_ptr<GUIFrame> answersFrame_;
    std::shared_ptr<GUIListPanel> answersList_;
    int selectedQuestKey_ = kQuestListTab;
    int answersHeightLimit_ = 0;
    NpcDialogData npcDialog_;
    ProcessQuestData questProcess_;
};
