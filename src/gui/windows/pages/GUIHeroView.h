// The hero tab's inner pages. GUIHeroView is the hero's paper doll: the
// figure in the hall with its 27 slot cells in a left group, a right group
// (each spread over the doll's whole height) and the hands row at the
// bottom, the ring button of a married hero (a push fetches the spouse's
// profile) and, for another player, the strip of his buffs. GUIUserInfoPage
// ("Экипировка") holds the doll; GUIUserInfoStatsPage ("Характеристики")
// holds GUIHeroStats, the hero's skills table (in the comparison window
// against the other pane's). In the comparison window both pages announce
// themselves with Evt 372 as they load. GL thread only.
#pragma once

#include "gui/windows/character/CharacterViewBase.h"
#include "gui/windows/character/GUICharacterInfoPage.h"
#include "gui/windows/character/StatsViewBase.h"

#include <memory>

class GUISpriteButton;

class GUIHeroView : public CharacterViewBase {
public:
    static std::shared_ptr<GUIHeroView> heroView(bool ext, bool compare, int width, int height) {
        return Morvik::create<GUIHeroView>(ext, compare, width, height);
    }
    GUIHeroView(bool ext, bool compare, int width, int height);
    ~GUIHeroView() override;
    void init_construct() override;

    std::shared_ptr<GUIFrame> createSlots() override;
    // The worn items, the figure in the hero's looks, the ring while married
    // and, for another player, his buffs.
    void refresh() override;

    std::shared_ptr<GUISpriteButton> const& getRingButton() const { return ring_; }

    void onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUISpriteButton> ring_;
    bool compare_;
};

class GUIUserInfoPage : public GUICharacterInfoPage {
public:
    static std::shared_ptr<GUIUserInfoPage> userInfo(bool ext, bool compare, int width,
                                                     int height) {
        return Morvik::create<GUIUserInfoPage>(ext, compare, width, height);
    }
    GUIUserInfoPage(bool ext, bool compare, int width, int height);
    ~GUIUserInfoPage() override;
    void init_construct() override;

    void refresh();
    void onLoad() override;

private:
    bool ext_;
    bool compare_;
};

class GUIHeroStats : public StatsViewBase {
public:
    static std::shared_ptr<GUIHeroStats> heroStats(bool ext, bool compare) {
        return Morvik::create<GUIHeroStats>(ext, compare);
    }
    GUIHeroStats(bool ext, bool compare) : ext_(ext), compare_(compare) {}
    ~GUIHeroStats() override;

    // A new table of the shown hero's skills, in columns of three quarters
    // and one quarter of the client width.
    void refresh(int width, int height) override;

private:
    bool ext_;
    bool compare_;
};

class GUIUserInfoStatsPage : public GUICharacterInfoStatsPage {
public:
    static std::shared_ptr<GUIUserInfoStatsPage> userInfo(bool ext, bool compare) {
        return Morvik::create<GUIUserInfoStatsPage>(ext, compare);
    }
    GUIUserInfoStatsPage(bool ext, bool compare);
    ~GUIUserInfoStatsPage() override;
    void init_construct() override;

    void refresh();
    // The own hero's statistics also end the character window's presets mode.
    void onLoad() override;

private:
    bool ext_;
    bool compare_;
};
