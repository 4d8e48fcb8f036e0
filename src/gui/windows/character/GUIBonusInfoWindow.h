// GUIBonusInfoWindow: the congratulation for a share bonus for kills (the
// "shareBonuses" record "killedBots", type 0, or "killedUsers", type 1):
// the localized victory title on a red ribbon above the window, the bonus
// picture, the record's congratulation with its amount, the money the
// player receives and "Забрать награду", which claims the bonus
// ("getBonus") and closes. The main GUI makes one of each type; each opens
// itself when Evt 207 names its bonus, after the fight when one is on. The
// texts are read when the window is made, the picture at every opening.
// GL thread only.
#pragma once

#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class GUIBatchSprite;
class GUILabel;
class GUILazySprite;
class GUIMoney;
class GUISprite;

class GUIBonusInfoWindow : public GUIWindow2 {
public:
    enum Type { KilledBots = 0, KilledUsers = 1 };

    static std::shared_ptr<GUIBonusInfoWindow> createBonusInfo(int type) {
        return Morvik::create<GUIBonusInfoWindow>(type);
    }
    explicit GUIBonusInfoWindow(int type);
    ~GUIBonusInfoWindow() override;
    void init_construct() override;

    // The two kinds the main GUI makes: 0 and 1.
    int getBonusType() const { return type_; }
    std::string const& getBonusName() const { return name_; }
    std::shared_ptr<GUILabel> const& getCongratulation() const { return congratulation_; }
    std::shared_ptr<GUIMoney> const& getMoney() const { return money_; }
    std::shared_ptr<GUILazySprite> const& getPicture() const { return picture_; }
    std::shared_ptr<Gui::Default::Button::Detail::SkinnedButton> const& getButton() const {
        return button_;
    }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;

private:
    int type_;
    std::string name_;
    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUIBatchSprite> ribbon_;
    std::shared_ptr<GUISprite> title_;
    std::shared_ptr<GUILazySprite> picture_;
    std::shared_ptr<GUILabel> congratulation_;
    std::shared_ptr<GUIMoney> money_;
    std::shared_ptr<Gui::Default::Button::Detail::SkinnedButton> button_;
};
