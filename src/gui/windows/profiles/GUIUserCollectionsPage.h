// GUIUserCollectionsPage: the medals and achievements page of the extended
// profile's right half: the viewed player's (UserVO::getExtUser) reputation
// medals, one per shown reputation and greyed where the player has none
// yet, over the achievements with the achievement score. A snapshot built on
// every load and dropped on unload; it sends nothing. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"

#include <memory>

class GUILabel;
class GUIListPanel;

class GUIUserCollectionsPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIUserCollectionsPage>
    userCollectionsPage(std::shared_ptr<GUILabel> label) {
        return Morvik::create<GUIUserCollectionsPage>(std::move(label));
    }
    // `label`: the sheet title the page names itself in; may be null.
    explicit GUIUserCollectionsPage(std::shared_ptr<GUILabel> label);
    ~GUIUserCollectionsPage() override;

    // Adds the panels' skin; nothing for null.
    static void applyTileset(std::shared_ptr<GUIWidget> const& widget);
    // The medals panel over the achievements panel; null while unloaded.
    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }

    void onLoad() override;
    void onUnload() override;
    void onWidgetAction(GUIWidget*, int, int, WidgetParam) override {}

private:
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUIListPanel> list_;
};
