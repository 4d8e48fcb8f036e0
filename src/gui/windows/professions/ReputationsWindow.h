// Gui::Reputations::Window: the player's reputations, a big window with the
// super title "Репутации", a help button and the money, whose body is a
// reputations frame. It chooses the reputations listed (the clan ones only
// in a clan) and their order, keeps the selection from a closing to the
// next opening, and turns the player-data changes the main GUI forwards
// into at most one rebuild a frame, none while closed. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/professions/ReputationsFrame.h"

#include <memory>
#include <optional>
#include <vector>

class GUIMoneyLabel;
class Reputation;

namespace Gui::Reputations {

class Window : public GUIWindow2 {
public:
    using ReputationPtrs = std::vector<Reputation const*>;

    Window();
    explicit Window(ReputationPtrs reputations);
    ~Window() override;
    void init_construct() override;

    // The reputations without "notRep", and in a clan those with "notRep"
    // and "isClanReputation", by "order" (equal orders in id order).
    static ReputationPtrs defaultReputationPtrs();

    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void clientUpdate(float dt) override;

    void openFirstReputation();
    // Reopens the window (so the kept selection comes back), then opens
    // the reputation on the rank the player holds.
    void openOnCurrentReputationRank(int reputationId);
    void onUserInfo() { isUpdateRequested_ = true; }
    void onUserItemsInfo() { isUpdateRequested_ = true; }
    void onUserAttrs() { isUpdateRequested_ = true; }
    void onSomething() { isUpdateRequested_ = true; }
    void onUserClanInfo() {
        isNeedReloadReputations_ = true;
        isUpdateRequested_ = true;
    }
    bool getIsNeedUpdate() const { return isNeedUpdate_; }
    void setIsNeedUpdate(bool on) { isNeedUpdate_ = on; }
    bool getIsUpdateRequested() const { return isUpdateRequested_; }
    void setIsUpdateRequested(bool on) { isUpdateRequested_ = on; }
    bool getIsNeedReloadReputations() const { return isNeedReloadReputations_; }
    void updateIfIsNeedUpdate();
    void updateIfIsOpen();

    ReputationPtrs const& getReputationPtrs() const { return reputationPtrs_; }
    std::shared_ptr<Frame> const& getReputationsFrame() const { return reputationsFrame_; }
    std::optional<Frame::SelectParameters> const& getSavedSelection() const {
        return savedSelection_;
    }

private:
    void setupWidgets_();
    void clearWidgets_();

    ReputationPtrs reputationPtrs_;
    std::optional<Frame::SelectParameters> savedSelection_;
    std::shared_ptr<GUIMoneyLabel> moneyLabel_;
    std::shared_ptr<Frame> reputationsFrame_;
    bool isNeedUpdate_ = true;
    bool isNeedReloadReputations_ = false;
    bool isUpdateRequested_ = false;
};

} // namespace Gui::Reputations
