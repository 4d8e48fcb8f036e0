// GUITutorialPad: the full-screen overlay a tutorial runs on ("tutorialPad",
// made once by the main GUI above everything). It swallows every touch,
// darkens the screen through the mask texture "TutorialMask" in which the
// shape blocks cut lit holes (only while the settings' "tutorialBackground"
// is above 0), and holds the tutorial's hero (GUITutorialMainWindow), the
// tips as blocks (GUITutorialBlocks.h) and a touch-the-screen hint. It opens
// the hero and then the blocks one after another, half a second apart, keeps
// every block over its target, and when the player touches the block that
// carries the tip's action it performs the action on the real widget (or
// the location object) and reports the tutorial done to TutorialManager.
// Without such a block a touch anywhere completes the tutorial.
// The tutorial manager drives it with showMainWindow, showTip and removeAll.
// GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "platform/gl/DrawPrimitives.h"

#include <list>
#include <map>
#include <memory>
#include <string>

namespace engine {
class RenderTexture;
} // namespace engine

class GUILabel;
class GUITutorialBaseBlock;
class GUITutorialMainWindow;
class Tutorial;
class TutorialTip;

class GUITutorialPad : public GUIFrame {
public:
    static constexpr char const* kModuleName = "tutorialPad";
    static constexpr char const* kMaskName = "TutorialMask";
    static constexpr float kShowInterval = 0.5f;

    static std::shared_ptr<GUITutorialPad> tutorialPad();
    GUITutorialPad();
    ~GUITutorialPad() override;
    void init_construct() override;

    // The tutorial's hero; opens the pad.
    void showMainWindow(Tutorial const* tutorial);
    // Removes the hero, hides the hint and closes the pad.
    void hideMainWindow();
    void positionMainWindow();
    // Adds the tip's block unless one with the tip's "code" is there.
    void showTip(TutorialTip const* tip);
    void hideTip(std::string const& code);
    bool isShown(std::string const& code) const;
    // Ends the show process, the hero and every block.
    void removeAll();

    void startShowProcess();
    void stopShowProcess();
    void showNextElement();

    void positionBlock(std::shared_ptr<GUITutorialBaseBlock> const& block);
    void onTimer();
    std::shared_ptr<GUITutorialBaseBlock> getBlockWithAction(std::string const& action) const;
    bool isWaitDrop() const;
    // The end of a drag at `position` (screen space): false when it missed
    // the "drop" block (the pad shows again).
    bool onDropInPosition(engine::Point const& position);

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void clientUpdate(float dt) override;
    // Redraws the mask before the pad's children draw.
    void draw() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }
    void onOpen() override;
    void onClose() override;

    std::shared_ptr<GUITutorialMainWindow> const& getMainWindow() const { return mainWindow_; }
    std::shared_ptr<GUIFrame> const& getCurrentElement() const { return currentElement_; }
    std::shared_ptr<GUIFrame> const& getHintFrame() const { return hintFrame_; }
    std::shared_ptr<GUILabel> const& getHintLabel() const { return hintLabel_; }
    std::map<std::string, std::shared_ptr<GUITutorialBaseBlock>> const& getBlocks() const {
        return blocks_;
    }
    std::shared_ptr<engine::RenderTexture> const& getMask() const { return mask_; }
    engine::Color4F const& getMaskColor() const { return maskColor_; }

private:
    void enqueue_(std::shared_ptr<GUIFrame> const& element);
    void dropFromShow_(GUIFrame* element);

    std::shared_ptr<GUIFrame> blocksFrame_;
    std::shared_ptr<GUITutorialMainWindow> mainWindow_;
    std::shared_ptr<GUIFrame> currentElement_;
    std::shared_ptr<GUIFrame> hintFrame_;
    std::shared_ptr<GUILabel> hintLabel_;
    std::map<std::string, std::shared_ptr<GUITutorialBaseBlock>> blocks_;
    std::list<std::shared_ptr<GUIFrame>> showQueue_;
    float showTimer_ = 0;
    std::shared_ptr<engine::RenderTexture> mask_;
    engine::Color4F maskColor_{0, 0, 0, 0};
};
