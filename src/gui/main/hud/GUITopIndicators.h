// GUITopIndicators: the row of three progress bars in the top band of the
// top panel (experience, honour, second honour), sharing the width given.
// GUITopIndicator: one of them, a coloured bar with an icon at its left end
// (the level number or the rank picture), the text gained/needed, the
// ladder's hint popup and, on a push, the ladder's information page.
// GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <array>
#include <memory>

class GUILabel;
class GUILazySprite;
class GUIProgressBar;
class GUISpriteButton;

class GUITopIndicator : public GUIFrame {
public:
    enum Kind { Exp = 1, Honor = 2, Honor2 = 3 };

    static std::shared_ptr<GUITopIndicator> topIndicator(int kind);
    explicit GUITopIndicator(int kind);
    ~GUITopIndicator() override;
    void init_construct() override;

    void resizeWidth(int width);
    void updateExp();
    void updateHonor();
    void updateHonor2();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getKind() const { return kind_; }
    std::shared_ptr<GUIProgressBar> const& getBar() const { return bar_; }
    std::shared_ptr<GUISpriteButton> const& getIcon() const { return icon_; }
    std::shared_ptr<GUILabel> const& getLevelLabel() const { return levelLabel_; }
    std::shared_ptr<GUILazySprite> const& getRankPicture() const { return rankPicture_; }

private:
    template <class Record>
    void updateLadder_(Record const* current, Record const* next, int honor,
                       char const* placeholder);
    void showProgress_(long long gained, long long needed);

    int kind_;
    std::shared_ptr<GUIProgressBar> bar_;
    std::shared_ptr<GUISpriteButton> icon_;
    std::shared_ptr<GUILabel> levelLabel_;
    std::shared_ptr<GUILazySprite> rankPicture_;
};

class GUITopIndicators : public GUIFrame {
public:
    static std::shared_ptr<GUITopIndicators> topIndicators() {
        return Morvik::create<GUITopIndicators>();
    }
    void init_construct() override;

    // Each bar gets an equal third of the width less the margins and gaps.
    void resizeWidth(int width);
    int getLastWidth() const { return lastWidth_; }
    std::shared_ptr<GUITopIndicator> const& getIndicator(int kind) const {
        return indicators_[std::size_t(kind - 1)];
    }

private:
    std::array<std::shared_ptr<GUITopIndicator>, 3> indicators_;
    int lastWidth_ = 0;
};
