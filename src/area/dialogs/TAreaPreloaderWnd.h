// TAreaPreloaderWnd ("areaPreloader"): the modal picture card a quest shows
// for a location preloader: the picture of the preloader movie's clip
// "object", one of its captions at random and a green "Продолжить" that
// closes it. openWithId shows it only while the player's setting
// "showLocationPreloader" is on; the movie is loaded through the card's own
// loader, completed from the per-frame hook or at once when cached. A movie
// without the clip shows nothing. The main GUI makes one and keeps it
// closed. GL thread only.
#pragma once

#include "animation/swf/TSWFAnimations.h"
#include "gui/core/GUIFrame.h"

#include <memory>

class AreaPreloader;
class GUICustomRichTextView;
class GUIFrameButton;
class GUISprite;

class TAreaPreloaderWnd : public GUIFrame {
public:
    static std::shared_ptr<TAreaPreloaderWnd> areaPreloaderWnd() {
        return Morvik::create<TAreaPreloaderWnd>();
    }
    TAreaPreloaderWnd();
    ~TAreaPreloaderWnd() override;
    void init_construct() override;

    void openWithId(int preloaderId);
    void onLoadSwf();
    void openWithData(std::shared_ptr<TSWFDefinition> const& definition,
                      AreaPreloader const* preloader);
    void clearData();

    std::shared_ptr<GUISprite> const& getPicture() const { return picture_; }
    std::shared_ptr<GUIFrameButton> const& getContinueButton() const { return continue_; }
    std::shared_ptr<GUICustomRichTextView> const& getCaption() const { return caption_; }
    // How many cards were built since the window was made.
    int getBuildCount() const { return builds_; }

    void clientUpdate(float dt) override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<TSWFDefinition> definition_;
    AreaPreloader const* preloader_ = nullptr;
    std::shared_ptr<GUISprite> picture_;
    std::shared_ptr<GUIFrameButton> continue_;
    std::shared_ptr<GUICustomRichTextView> caption_;
    TSWFLoader loader_;
    int builds_ = 0;
};
