// GUIUserInfo: the player information half of the character window, the
// host of the character pages (hero, dragon, dragon form, mount, gifts),
// which report their mode back through GUIUserInfoInterface::setMode. Its
// fold button asks the character window to fold or unfold the bag half
// (Evt 345 {"switch": "bag"}); while open, Evt 359 (the presets list's
// "Закрыть") brings the current page back and leaves presets mode.
//
// The least host: it keeps the mode, the title and help key the mode gives,
// the stat mode and the chosen mount, and shows its title. Of the pages it
// holds the dragon page and, for its own player, the gifts page: a mode
// chosen with keep false shows and loads its page, the dragon page refreshes
// on the player-state events while shown and takes the quest goals. The
// hero, dragon-form and mount pages are not built yet. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>
#include <string>

class GUIDragonPage;
class GUIDragonformPage;
class GUIFrameButton;
class GUIGiftsPage;
class GUILabel;
class GUIPropertyPage;
class TargetObjectVO;

// The page a host shows.
enum GUIHeroWindowMode : int {
    HeroModeHero = 1,
    HeroModeDragon = 2,
    HeroModeNoDragon = 3,
    HeroModeDragonForm = 6,
    HeroModeGifts = 7
};

// The host of a character page.
class GUIUserInfoInterface {
public:
    virtual ~GUIUserInfoInterface() = default;
    // Records the mode; with `keep` false also selects its page in the stat
    // mode given.
    virtual void setMode(int mode, bool keep, bool stats) = 0;
};

class GUIUserInfo : public GUIFrame, public GUIUserInfoInterface {
public:
    static std::shared_ptr<GUIUserInfo> userInfo(int width, int height, bool otherPlayer) {
        return Morvik::create<GUIUserInfo>(width, height, otherPlayer);
    }
    GUIUserInfo(int width, int height, bool otherPlayer);
    ~GUIUserInfo() override;
    void init_construct() override;

    void setMode(int mode, bool keep, bool stats) override;
    int getMode() const { return mode_; }
    bool getStatMode() const { return statMode_; }
    // "Персонаж", or "Дракон" for the dragon modes.
    std::string const& getTitle() const { return title_; }
    std::string const& getHelpKey() const { return helpKey_; }

    // Shows the page of the mode again and leaves presets mode.
    void openInfoPage(int mode);
    // The host's owner ends its presets mode here.
    void setOnLeavePresets(std::function<void()> onLeave) { onLeavePresets_ = std::move(onLeave); }
    void selectMount(int index) { mountIndex_ = index; }
    int getMountIndex() const { return mountIndex_; }

    std::shared_ptr<GUIFrameButton> const& getFoldButton() const { return foldButton_; }
    std::shared_ptr<GUIDragonPage> const& getDragonPage() const { return dragonPage_; }
    std::shared_ptr<GUIGiftsPage> const& getGiftsPage() const { return giftsPage_; }
    std::shared_ptr<GUIDragonformPage> const& getDragonformPage() const { return dragonformPage_; }
    // The page shown now; null while the mode has no built page.
    std::shared_ptr<GUIPropertyPage> const& getShownPage() const { return shownPage_; }
    // Refreshes the page shown now.
    void refresh();
    // Upper-cased for the gifts page, handed on when it changed.
    void setGiftsFilter(std::string const& text);
    void setGoalHilight(TargetObjectVO const& goal);
    void removeGoalHilight();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    int width_ = 0;
    int height_ = 0;
    bool otherPlayer_ = false;
    int mode_ = HeroModeHero;
    bool statMode_ = false;
    int mountIndex_ = 0;
    std::string title_;
    std::string helpKey_;
    std::function<void()> onLeavePresets_;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUIFrameButton> foldButton_;
    std::shared_ptr<GUIDragonPage> dragonPage_;
    std::shared_ptr<GUIGiftsPage> giftsPage_;
    std::shared_ptr<GUIDragonformPage> dragonformPage_;
    std::shared_ptr<GUIPropertyPage> shownPage_;
    void showPage_(std::shared_ptr<GUIPropertyPage> const& page);
};
