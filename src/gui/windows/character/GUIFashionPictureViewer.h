// The mini-portrait viewer: the chosen portrait (a FashionTpl's "picture")
// over the chosen background (a FashionBgTpl's "picture"), following every
// Evt 375 {"fashionId", "fashionBgId"} on Model for its whole life. A new
// choice slides in over 0.25 s (backgrounds leave to the left, portraits to
// the right); the first pictures after construction or clearData show in
// place. GUIFashionIcon is one pushable thumbnail of a portrait or a
// background: a frame that shows selection, a green check when owned, and a
// push that raises Evt 375 with its id. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUILazySprite;
class GUISprite;

class GUIFashionPictureViewer : public GUIFrame {
public:
    static constexpr float kSlideTime = 0.25f;

    static std::shared_ptr<GUIFashionPictureViewer> fashionPictureViewer(int width, int height) {
        return Morvik::create<GUIFashionPictureViewer>(width, height);
    }
    GUIFashionPictureViewer(int width, int height);
    ~GUIFashionPictureViewer() override;
    void init_construct() override;

    // A 0 id keeps the current choice.
    void selectFashion(int fashionId, int backgroundId);
    void setData();
    void clearData();
    void picPlay();
    void picStop();
    void fashionPlay();
    void fashionStop();

    int getFashionId() const { return fashionId_; }
    int getBackgroundId() const { return backgroundId_; }
    float getCoverScale() const { return cover_; }
    float getFitScale() const { return fit_; }
    std::shared_ptr<GUILazySprite> const& getShownBackground() const { return backgrounds_.shown; }
    std::shared_ptr<GUILazySprite> const& getIncomingBackground() const {
        return backgrounds_.incoming;
    }
    std::shared_ptr<GUILazySprite> const& getShownPortrait() const { return portraits_.shown; }
    std::shared_ptr<GUILazySprite> const& getIncomingPortrait() const {
        return portraits_.incoming;
    }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

private:
    // The picture shown and the one sliding in; they swap roles at the end.
    struct Pair {
        std::shared_ptr<GUILazySprite> shown, incoming;
    };
    std::shared_ptr<GUILazySprite> picture_(float scale, float z);
    void centre_(GUILazySprite& sprite, float x);
    void play_(Pair& pair, float& timeLeft, float direction);
    void stop_(Pair& pair, float& timeLeft);
    void advance_(Pair& pair, float& timeLeft, float direction, float dt);

    Pair backgrounds_, portraits_;
    int fashionId_ = 0;
    int backgroundId_ = 0;
    float bgTimeLeft_ = 0;
    float picTimeLeft_ = 0;
    float cover_ = 1, fit_ = 1;
};

class GUIFashionIcon : public GUIFrame {
public:
    static std::shared_ptr<GUIFashionIcon> fashionIcon(bool background, int id,
                                                       std::string const& image, bool owned) {
        return Morvik::create<GUIFashionIcon>(background, id, image, owned);
    }
    GUIFashionIcon(bool background, int id, std::string image, bool owned);
    void init_construct() override;

    // Frame by selection, check by ownership, a darker image under the finger.
    void updateSpriteAndColors();

    bool getIsBackground() const { return background_; }
    bool getIsOwned() const { return owned_; }
    std::shared_ptr<GUISprite> const& getFrameSprite() const { return frame_; }
    std::shared_ptr<GUISprite> const& getSelectedFrameSprite() const { return selectedFrame_; }
    std::shared_ptr<GUISprite> const& getCheck() const { return check_; }
    std::shared_ptr<GUILazySprite> const& getImage() const { return image_; }

    void setIsSelected(bool selected) override;
    void setIsTouched(bool touched) override;
    void setIsMouseOver(bool over) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    bool background_;
    int id_;
    std::string imageName_;
    bool owned_;
    std::shared_ptr<GUISprite> frame_, selectedFrame_, check_;
    std::shared_ptr<GUILazySprite> image_;
};
