// GUISpriteButton: a lazy sprite that is a button (scroll arrows, tab and
// chat buttons, a window's close and help buttons): darkened to two thirds
// while pressed, greyed while disabled, effect "tap_uni" on press and sound
// "button" on push; its push action runs at the start of the next frame,
// after the touch handling. GL thread only.
#pragma once

#include "gui/controls/GUILazySprite.h"

#include <functional>
#include <memory>
#include <string>

class GUISpriteButton : public GUILazySprite {
public:
    static std::shared_ptr<GUISpriteButton> buttonWithName(std::string const& image) {
        return Morvik::create<GUISpriteButton>(image);
    }
    // The small scroll button with its arrow centred on it, pointing left,
    // or right when `right` (a stepper's minus and plus); its pushes go to
    // `delegate` with `tag`.
    static std::shared_ptr<GUISpriteButton> scrollArrowButton(bool right, GUIWidget* delegate,
                                                              int tag);
    static std::shared_ptr<GUISpriteButton> buttonEmpty() {
        return Morvik::create<GUISpriteButton>(std::string());
    }

    explicit GUISpriteButton(std::string const& image);
    ~GUISpriteButton() override;
    void init_construct() override;

    // Makes the button its own delegate (id 0); a push posts a copy of the
    // action to the main-thread dispatcher.
    void setPushAction(std::function<void()> action);
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::function<void()> pushAction_;
};
