// GUINearUserPanel: the pad right of the screen's centre during a
// "wellFightPanel" phase, headed by "Рядом" and the number of players,
// listing the users of the chat panel's "Рядом" list: the first two always,
// the others when expanded. A touch on a player opens that player's menu.
// Each change of a chat users list (event 306) rebuilds it. GL thread.
#pragma once

#include "gui/windows/arena/GUIBgListPad.h"

#include <memory>
#include <vector>

class GUIChatUser;
class GUILabel;

class GUINearUserPanel : public GUIBgListPad {
public:
    static std::shared_ptr<GUINearUserPanel> nearUserPanel() {
        return Morvik::create<GUINearUserPanel>();
    }
    GUINearUserPanel();
    ~GUINearUserPanel() override;
    void init_construct() override;

    void setData();
    void clearData();
    void onWindowResized();
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUILabel> const& getHeaderLabel() const { return headerLabel_; }
    std::vector<std::shared_ptr<GUIChatUser>> const& getLines() const { return lines_; }

private:
    std::shared_ptr<GUILabel> headerLabel_;
    std::vector<std::shared_ptr<GUIChatUser>> lines_;
};
