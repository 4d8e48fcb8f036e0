// Button layers: every button of the game is a frame with small class-template
// layers stacked on it, each adding one concern over the layer below (its
// template argument):
//   Gui::Button::Widget<GUIFrame>          the five state hooks, fed by the
//                                           widget's state setters;
//   ButtonWithText::Widget<B>              a settable text (pure);
//   ButtonWithTilesets::Widget<B>          normal skin (tileset 0), a pressed
//                                           look (tileset 1 or a colour) and
//                                           the stored opacity;
//   ActionAdapter::Widget<B>               a callable run on a push (309);
//   Checkbox::Widget<B>                    a checked state and its callback.
// Screens pick the stack they need and make it through Morvik::create. The
// touched and selected hooks always receive the combined pressed state. GL
// thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace Gui::Button {

// The skin's batch size of button tilesets.
inline constexpr std::size_t kTilesetCapacity = 8;

template <class F = GUIFrame> class Widget : public F {
public:
    using Setup = std::function<void(GUIFrame*)>;

    // Builds the frame, then runs setup on it (content, layout, margins,
    // width); the upper layers do not exist yet, so their hooks are not met.
    template <class... Args>
    explicit Widget(Setup const& setup, Args&&... args) : F(std::forward<Args>(args)...) {
        if (setup) setup(this);
    }

    virtual void onSetIsTouched(bool) {}
    virtual void onSetIsSelected(bool) {}
    virtual void onSetOpacity(std::uint8_t) {}
    virtual void onSetColor(engine::Color3B const&) {}
    virtual void onSetEnabled(bool) {}

    void setOpacity(std::uint8_t opacity) override {
        F::setOpacity(opacity);
        onSetOpacity(opacity);
    }
    // The frame's own colour is left alone and not passed to the children:
    // a layer that tints its text does it itself.
    void setColor(engine::Color3B const& color) override { onSetColor(color); }
    void setIsSelected(bool selected) override {
        F::setIsSelected(selected);
        onSetIsSelected(pressed_());
    }
    void setIsTouched(bool touched) override {
        F::setIsTouched(touched);
        onSetIsTouched(pressed_());
    }
    void setIsEnabled(bool enabled) override {
        F::setIsEnabled(enabled);
        onSetEnabled(enabled);
    }

protected:
    bool pressed_() const { return this->getIsTouched() || this->getIsSelected(); }
};

namespace ButtonWithText {
template <class B> class Widget : public B {
public:
    using B::B;
    virtual void setText(std::string const& text) = 0;
};
} // namespace ButtonWithText

namespace ButtonWithTilesets {

namespace Detail {
// The pressed skin is the tileset with key 1.
struct PressedTileset {};
// The skins are tinted with this colour while pressed.
struct PressedColor {
    std::uint8_t r = 255, g = 255, b = 255;
};
} // namespace Detail

// A pressed look as the creators give it: a pattern name or a colour.
using PressedLook = std::variant<std::string, engine::Color3B>;

template <class B> class Widget : public B {
public:
    template <class... Args>
    Widget(std::string const& normalPattern, PressedLook const& pressed, Args&&... args)
        : B(std::forward<Args>(args)...) {
        if (auto const* color = std::get_if<engine::Color3B>(&pressed))
            look_ = Detail::PressedColor{color->r, color->g, color->b};
        else
            look_ = Detail::PressedTileset{};
        storedOpacity_ = 255;
        setupNormalTileset(normalPattern);
        if (auto const* pattern = std::get_if<std::string>(&pressed))
            if (auto skin = Tileset::tilesetWithPattern(1, *pattern, kTilesetCapacity))
                this->addTileset(skin);
        updateTilesets();
    }

    // Tileset 0 from the pattern; a frame left at height 0 takes its height.
    // Without the atlas nothing is added and the height stays.
    void setupNormalTileset(std::string const& pattern) {
        auto skin = Tileset::tilesetWithPattern(0, pattern, kTilesetCapacity);
        if (!skin) return;
        if (this->getHeight() == 0) this->setHeight(skin->getTilesetHeight());
        this->addTileset(skin);
    }

    void updateTilesets() { updateTilesets(this->getIsTouched() || this->getIsSelected()); }

    void updateTilesets(bool pressed) {
        if (std::holds_alternative<Detail::PressedTileset>(look_)) {
            if (pressed) {
                this->hideTileset(0);
                this->showTileset(1);
            } else {
                this->showTileset(0);
                this->hideTileset(1);
            }
            return;
        }
        auto const& c = std::get<Detail::PressedColor>(look_);
        this->setColor(pressed ? engine::Color3B{c.r, c.g, c.b} : engine::Color3B{255, 255, 255});
    }

    std::uint8_t getStoredOpacity() const { return storedOpacity_; }

    void onSetIsTouched(bool pressed) override { updateTilesets(pressed); }
    void onSetIsSelected(bool pressed) override { updateTilesets(pressed); }
    void onSetOpacity(std::uint8_t opacity) override {
        storedOpacity_ = opacity;
        for (auto const& [key, skin] : this->tilesets_) skin->setOpacity(opacity, false);
    }
    void onSetColor(engine::Color3B const& color) override {
        for (auto const& [key, skin] : this->tilesets_) skin->setColor(color);
    }
    void onSetEnabled(bool enabled) override {
        std::uint8_t const o = enabled ? storedOpacity_ : std::uint8_t(storedOpacity_ >> 1);
        for (auto const& [key, skin] : this->tilesets_) skin->setOpacity(o, false);
    }

private:
    std::variant<Detail::PressedTileset, Detail::PressedColor> look_;
    std::uint8_t storedOpacity_ = 255;
};

} // namespace ButtonWithTilesets

namespace ActionAdapter {
template <class B> class Widget : public B {
public:
    using Action = std::function<void()>;

    // Over a default-constructible base (a plain frame): no action.
    Widget() requires std::is_default_constructible_v<B> { this->setDelegate(this, 0); }
    template <class... Args>
    explicit Widget(Action action, Args&&... args) : B(std::forward<Args>(args)...) {
        action_ = std::move(action);
        this->setDelegate(this, 0);
    }

    void setAction(Action action) { action_ = std::move(action); }
    Action const& getAction() const { return action_; }

    // Only its own push runs the action; nothing is passed on to the base.
    void onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) override {
        if (sender == this && evt == EvtWidgetPush && action_) action_();
    }

private:
    Action action_;
};
} // namespace ActionAdapter

namespace Checkbox {
template <class B> class Widget : public ActionAdapter::Widget<B> {
public:
    using StateCallback = std::function<void(bool)>;

    // The callback runs once, with false, before construction ends.
    template <class... Args>
    explicit Widget(StateCallback callback, Args&&... args)
        : ActionAdapter::Widget<B>([this] { toggle_(); }, std::forward<Args>(args)...),
          callback_(std::move(callback)) {
        checked_ = false;
        onSetIsChecked(false);
    }

    virtual void onSetIsChecked(bool checked) {
        if (callback_) callback_(checked);
        this->updateTilesets(checked_ || this->getIsTouched() || this->getIsSelected());
    }
    void setIsChecked(bool checked) {
        if (checked == checked_) return;
        checked_ = checked;
        onSetIsChecked(checked);
    }
    bool getIsChecked() const { return checked_; }

    void onSetIsTouched(bool) override {
        this->updateTilesets(checked_ || this->getIsTouched() || this->getIsSelected());
    }
    void onSetIsSelected(bool) override {
        this->updateTilesets(checked_ || this->getIsTouched() || this->getIsSelected());
    }

private:
    void toggle_() {
        checked_ = !checked_;
        onSetIsChecked(checked_);
    }

    StateCallback callback_;
    bool checked_ = false;
};
} // namespace Checkbox

} // namespace Gui::Button
