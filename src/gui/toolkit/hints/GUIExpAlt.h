// GUIExpAlt: the hint of the top panel's three progress indicators — the
// experience towards the next level ("exp"), the honour towards the next
// rank ("rank") and the second honour towards the next title ("rank2"): a
// title, a bar with a caption such as 1.2k/5.0k between two icons, and a
// sentence with what is still needed. It listens to its own ladder's two
// events while on screen and follows the finger. GL thread.
#pragma once

#include "gui/toolkit/hints/GUIBaseAlt.h"

class GUILabel;
class GUILazySprite;
class GUIProgressBar;

class GUIExpAlt : public GUIBaseAlt {
public:
    static std::shared_ptr<GUIExpAlt> expAlt(EventData const& payload) {
        return Morvik::create<GUIExpAlt>(payload);
    }
    explicit GUIExpAlt(EventData payload) : GUIBaseAlt(std::move(payload)) {}
    ~GUIExpAlt() override;

    void init_construct() override;
    void refreshAlt();
    void updateExp();
    void updateHonor();
    void updateHonor2();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

    std::shared_ptr<GUIProgressBar> const& getBar() const { return bar_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return title_; }
    std::shared_ptr<GUILabel> const& getDescriptionLabel() const { return description_; }
    std::shared_ptr<GUILazySprite> const& getLeftIcon() const { return leftIcon_; }
    std::shared_ptr<GUILazySprite> const& getRightIcon() const { return rightIcon_; }

private:
    // One honour ladder: the records' lookups, the player's values, the
    // sentence and the picture for a rank without one.
    template <class Rank>
    void updateLadder_(Rank const* (*lookup)(int), int rank, int honor, char const* sentence,
                       char const* placeholder);

    std::shared_ptr<GUIProgressBar> bar_;
    std::shared_ptr<GUILabel> title_;
    std::shared_ptr<GUILazySprite> leftIcon_;
    std::shared_ptr<GUILazySprite> rightIcon_;
    std::shared_ptr<GUILabel> description_;
    std::string type_;
    bool listening_ = false;
};
