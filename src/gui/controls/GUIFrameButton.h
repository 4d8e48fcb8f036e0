// The skinned buttons. GUIFrameButton is the windows' standard button: a
// nine-part skin drawn around one body widget (a caption label, a price, any
// widget) centred in its client area; it darkens to two thirds while pressed
// or under the pointer, greys while disabled when "coloured", can pulse, and
// runs its push action at the start of the next frame. tilesetForButton turns
// a colour name into a skin prefix and makeFrameButton builds the common
// buttons in one call.
//
// A skin missing from the atlas leaves the button without skin: it then
// counts borders of 0 and is only as high as its bottom margin.
//
// GUIPushButton shows one of two pictures, normal or pressed; selection can
// show the pressed one, which makes it a toggle. GL thread only.
#pragma once

#include "gui/controls/GUISprite.h"
#include "gui/core/GUIFrame.h"
#include "platform/gl/GLState.h"

#include <functional>
#include <memory>
#include <string>

class GUIFrameButton;

// The skin prefix of a button colour: "Green", "Blue", "DarkGreen", "Red",
// "Split" (exact, case-sensitive), anything else yellow.
std::string tilesetForButton(std::string const& colourName);
std::shared_ptr<GUIFrameButton> makeFrameButton(std::shared_ptr<GUIWidget> const& body,
                                                std::string const& colourName);
// "Red" takes the gradient font, every other colour the normal font in the
// "title" colour.
std::shared_ptr<GUIFrameButton> makeFrameButton(std::string const& title,
                                                std::string const& colourName);
// The gradient font keeps its own colours; any other font is tinted.
std::shared_ptr<GUIFrameButton> makeFrameButton(std::string const& title,
                                                engine::Color3B const& textColor,
                                                std::string const& fontFile,
                                                std::string const& skinPrefix);

class GUIFrameButton : public GUIFrame {
public:
    static std::shared_ptr<GUIFrameButton> buttonEmpty();
    static std::shared_ptr<GUIFrameButton> buttonWithWidget(std::string const& skinPrefix,
                                                            std::shared_ptr<GUIWidget> const& body);

    GUIFrameButton();
    ~GUIFrameButton() override;

    void initWithWidget(std::string const& skinPrefix, std::shared_ptr<GUIWidget> const& body);
    // Client margins (skin left + XY(4), bottomMargin, skin right + XY(8),
    // 0); width bodyWidth plus the side margins, height the skin's.
    void initWithWidgetAndBodyWidth(std::string const& skinPrefix,
                                    std::shared_ptr<GUIWidget> const& body, int bodyWidth,
                                    int bottomMargin);
    void initWithWidgetAndColor(std::shared_ptr<GUIWidget> const& body,
                                std::string const& colourName);
    void initWithLabelAndColor(std::string const& title, std::string const& colourName);
    // A price button: the caption and the amount (compact game money, or
    // premium hundredths), or only the currency's coin for an amount of 0;
    // the caption first with a wide gap, else the amount first.
    void initWithMoney(std::string const& colourName, std::string const& title, bool titleFirst,
                       int amount, bool premium);
    // Skin, children and layout removed.
    void clearButton();

    void setPushAction(std::function<void()> action);

    virtual void setButtonColor(engine::Color3B const& color);
    engine::Color3B const& getButtonColor() const { return buttonColor_; }
    virtual void setButtonOpacity(int opacity);
    int getButtonOpacity() const { return buttonOpacity_; }
    virtual void setButtonBlendFunc(engine::BlendFunc const& blend);
    engine::BlendFunc const& getButtonBlendFunc() const { return blend_; }
    void setIsColored(bool colored);
    bool getIsColored() const { return colored_; }
    void setCustomShader(std::string const& name);
    void setAnimHilight(bool on);
    bool getAnimHilight() const { return hilight_; }

    // Colour, shader, opacity and blend of the skin from the state.
    void updateColorAndOpacity();

    void clientUpdate(float dt) override;
    void setIsEnabled(bool enabled) override;
    void setIsTouched(bool touched) override;
    void setIsMouseOver(bool over) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    bool colored_ = false;
    bool hilight_ = false;
    float hilightTime_ = 0;
    engine::Color3B buttonColor_{255, 255, 255};
    int buttonOpacity_ = 255;
    engine::BlendFunc blend_ = engine::kBlendAlpha;
    std::string shader_;
    std::function<void()> pushAction_;
};

class GUIPushButton : public GUIFrame {
public:
    static std::shared_ptr<GUIPushButton> createWithPng(std::string const& normal,
                                                        std::string const& pressed,
                                                        bool selectionShowsPressed);

    GUIPushButton(std::string normal, std::string pressed, bool selectionShowsPressed);
    void init_construct() override;

    // Shows the pressed picture (or the normal one) whatever the state.
    void setIsPressed(bool pressed);
    bool getIsPressed() const;
    std::shared_ptr<GUISprite> const& getNormalImage() const { return normal_; }
    std::shared_ptr<GUISprite> const& getPressedImage() const { return pressed_; }

    void setIsTouched(bool touched) override;
    void setIsSelected(bool selected) override;

private:
    void showState_();

    std::string normalName_, pressedName_;
    std::shared_ptr<GUISprite> normal_, pressed_;
    bool selectionShowsPressed_;
};
