// GUIClanAttackUserFrame: the clan block of the attack-user dialog. Made for
// a target, it asks the server for the clan assaults ("clanAssault"); its
// reply (Evt 202 of that "seq") builds one column per clan standard, in
// "order". A push sends "clanAssault" for the target and closes the dialog
// that holds the block. GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/core/GUIFrame.h"
#include "messages/BaseUser.h"

#include <memory>

class Assault;

class GUIClanAttackUserFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIClanAttackUserFrame> clanAttackUser(BaseUser const* user) {
        return Morvik::create<GUIClanAttackUserFrame>(user);
    }
    explicit GUIClanAttackUserFrame(BaseUser const* user);
    ~GUIClanAttackUserFrame() override;
    void init_construct() override;

    void showClanAssaults(bool unused);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getPendingRequest() const { return pendingRequest_; }
    std::shared_ptr<GUIFrame> const& getAssaultsRow() const { return assaultsRow_; }

private:
    int pendingRequest_ = -1;
    BaseUser target_;
    std::shared_ptr<GUIFrame> assaultsRow_, headerColumn_;
    std::unique_ptr<AmfLongMap<Assault>> assaults_;
};
