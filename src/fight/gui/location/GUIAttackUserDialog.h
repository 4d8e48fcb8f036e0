// GUIAttackUserDialog: the window "Нападение" in which the player chooses
// how to attack another player. Opening asks the server for the assaults
// the player may use ("assault"); its reply (Evt 202 of that "seq") builds
// one column per assault, in "order", and opens the window when the
// location allows attacks. When the player's clan may attack the target's
// clan, a clan block (GUIClanAttackUserFrame) lists the clan standards;
// when it may not, a line says why. A push sends "assault" for the target,
// or, when the window was opened with a callback, hands the assault to the
// caller once. The main GUI makes it once, closed, and opens it through
// openAttackUserDialog; a change of location closes it. GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/toolkit/GUIWindow2.h"
#include "messages/BaseUser.h"

#include <functional>
#include <memory>
#include <string>

class Assault;
class GUIClanAttackUserFrame;
class GUILabel;

class GUIAttackUserDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAttackUserDialog> attackUser() {
        return Morvik::create<GUIAttackUserDialog>();
    }
    GUIAttackUserDialog();
    ~GUIAttackUserDialog() override;
    void init_construct() override;

    // A null user: no target (an assault chosen to join a fight). The
    // window stays closed until the list arrives.
    void openWithData(BaseUser const* user, std::function<void(int assaultId)> callback);
    // Rebuilds the lists while the window is open; a closed window sends
    // and builds nothing.
    void refresh();
    // The target's nick while open, else empty.
    std::string getOppNick() const;
    void showAssaults(bool unused);
    void removeAll();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getPendingRequest() const { return pendingRequest_; }
    std::shared_ptr<GUILabel> const& getMessageLabel() const { return messageLabel_; }
    std::shared_ptr<GUIClanAttackUserFrame> const& getClanFrame() const { return clanFrame_; }
    std::shared_ptr<GUIFrame> const& getAssaultsRow() const { return assaultsRow_; }
    std::shared_ptr<GUIFrame> const& getClanRow() const { return clanRow_; }
    std::shared_ptr<GUIFrame> const& getHeaderColumn() const { return headerColumn_; }

private:
    void showClanBlock_();

    int pendingRequest_ = -1;
    BaseUser target_;
    std::shared_ptr<GUILabel> messageLabel_;
    std::shared_ptr<GUIClanAttackUserFrame> clanFrame_;
    std::shared_ptr<GUIFrame> clanRow_, separatorRow_, assaultsRow_, headerColumn_;
    std::unique_ptr<AmfLongMap<Assault>> assaults_;
    std::function<void(int)> callback_;
};
