// GUIUserAddPage: the general information page of the extended profile:
// who the viewed player (UserVO::getExtUser) is — avatar, nick, ranks and
// faction —, the clan (a tap opens its web page) and four facts: status,
// location, time since the last login and time in the game. A snapshot
// built on every load; it sends nothing. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"

#include <memory>

class GUILabel;
class GUIListPanel;

class GUIUserAddPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIUserAddPage> userAddPage(std::shared_ptr<GUILabel> label) {
        return Morvik::create<GUIUserAddPage>(std::move(label));
    }
    explicit GUIUserAddPage(std::shared_ptr<GUILabel> label);
    ~GUIUserAddPage() override;

    // Adds the blocks' panel skin; nothing for null.
    static void applyTileset(std::shared_ptr<GUIWidget> const& widget);
    // The blocks, top to bottom; null before the first load.
    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }

    void onLoad() override;
    void onUnload() override;
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUIListPanel> list_;
};
