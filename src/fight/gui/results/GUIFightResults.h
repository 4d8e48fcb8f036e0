// GUIFightResults: the modal window that tells how a fight ended and what it
// brought: a header ribbon (win, lose, draw) or a note that the player left,
// the damage and kills, a scrolling list of the award blocks
// (GUIFightAwards) and the negative awards, and the "Статистика" and
// "Закрыть" buttons. The main GUI keeps one, closed and empty, and hands it
// each result (openWithResults); a result of the fight already shown
// refreshes it in place. Closing the running fight's result ends the main
// GUI's battle state (Evt 365). Bag and player events (144, 145, 148)
// refresh the blocks while it holds data. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/records/FightRecords.h"

#include <memory>
#include <string>

class GUICustomRichTextView;
class GUIFightAwards;
class GUIFrameButton;
class GUILabel;
class GUIListPanel;
class GUINegativeAwards;

class GUIFightResults : public GUIFrame {
public:
    static std::shared_ptr<GUIFightResults> fightResults() {
        return Morvik::create<GUIFightResults>();
    }
    GUIFightResults();
    ~GUIFightResults() override;
    void init_construct() override;

    void openWithResults(FightResultVO const& result, float delay);
    // Warns instead while carcasses are left to skin.
    void closeFightResult();
    bool isItemInDamagedList(std::string const& itemId) const;

    FightResultVO const& getResult() const { return result_; }
    float getOpenDelay() const { return openDelay_; }
    std::shared_ptr<GUIFightAwards> const& getFightAwards() const { return fightAwards_; }
    std::shared_ptr<GUINegativeAwards> const& getNegativeAwards() const { return negativeAwards_; }
    std::shared_ptr<GUIListPanel> const& getAwardsList() const { return awardsList_; }
    std::shared_ptr<GUICustomRichTextView> const& getSummaryText() const { return summaryText_; }
    std::shared_ptr<GUILabel> const& getStatusLabel() const { return statusLabel_; }
    std::shared_ptr<GUIFrame> const& getHeaderFrame() const { return headerFrame_; }
    std::shared_ptr<GUIFrameButton> const& getStatsButton() const { return statsButton_; }
    std::shared_ptr<GUIFrameButton> const& getCloseButton() const { return closeButton_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void visit() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }
    void clientUpdate(float dt) override;
    bool isMoveArea(engine::Point const& point) override;
    void setWidthAndHeight(int width, int height) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void setupWidgets_();
    void clearData_();
    void setData_(FightResultVO const& result);
    void updateButtons_();
    void refreshListHeight_(bool force);
    void fillHeader_();
    void buildHeader_(std::string const& ribbon, std::string const& textImage,
                      std::string const& headerImage);
    void clearHeader_();
    void refresh_();
    void openStatistics_();
    void listen_(bool on);

    std::shared_ptr<GUIFrame> panelFrame_;
    std::shared_ptr<GUIListPanel> awardsList_;
    std::shared_ptr<GUILabel> statusLabel_;
    FightResultVO result_;
    std::shared_ptr<GUIFrame> headerFrame_;
    std::shared_ptr<GUIFrame> bodyFrame_;
    std::shared_ptr<GUIFightAwards> fightAwards_;
    std::shared_ptr<GUINegativeAwards> negativeAwards_;
    std::shared_ptr<GUICustomRichTextView> summaryText_;
    std::shared_ptr<GUIFrameButton> closeButton_;
    std::shared_ptr<GUIFrameButton> statsButton_;
    float openDelay_ = 0;
    bool listening_ = false;
};
