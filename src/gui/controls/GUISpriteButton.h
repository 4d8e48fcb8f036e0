// GUISpriteButton: a push button drawn with one picture (a window's close and
// help buttons). A tap raises the push (309) to its delegate with its event
// id, as every widget does once it has a delegate. GL thread only.
#pragma once

#include "gui/controls/GUILazySprite.h"

#include <memory>
#include <string>

class GUISpriteButton : public GUILazySprite {
public:
    static std::shared_ptr<GUISpriteButton> buttonWithName(std::string const& image) {
        return Morvik::create<GUISpriteButton>(image);
    }
    explicit GUISpriteButton(std::string const& image) : GUILazySprite(image, 0) {}
};
