// GUITutorialMainWindow: the speaking hero of a tutorial, a picture that
// bobs gently up and down and, from one of its corners, a speech panel with
// the tutorial's text. The tutorial pad makes one per tutorial, centres its
// origin on the tutorial's point, opens it first and removes it when the
// tutorial ends; touches pass through it to the pad. The panel shows once the
// hero's picture has its size, so a hero that never loads shows no text.
// It keeps a copy of its tutorial: a new login replaces World's tables before
// the reset reaches the pad. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/records/SkillRecords.h"

#include <memory>

class GUILazySprite;

class GUITutorialMainWindow : public GUIFrame {
public:
    static constexpr char const* kDefaultHero = "static/data/gui/tutorial/tutorialHero.png";

    static std::shared_ptr<GUITutorialMainWindow> tutorialMainWindow(Tutorial const& tutorial);
    explicit GUITutorialMainWindow(Tutorial const& tutorial);
    ~GUITutorialMainWindow() override;
    void init_construct() override;

    // Places and shows the panel beside the loaded hero.
    void onPictureLoaded();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

    Tutorial const& getTutorialRecord() const { return record_; }
    std::shared_ptr<GUIFrame> const& getPanel() const { return panel_; }
    std::shared_ptr<GUILazySprite> const& getPicture() const { return picture_; }

private:
    Tutorial record_;
    std::shared_ptr<GUIFrame> panel_;
    std::shared_ptr<GUILazySprite> picture_;
    float phase_ = 0;
    float speed_ = 2;
    float amplitude_ = 0;
    bool hideBubble_ = false;
};
