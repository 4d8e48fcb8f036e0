// GUIWindow2: the standard window of the game: a frame in a nine-part window
// skin with, by type, a super title rising above its top edge and a title bar
// (a text or an inner frame), a close button (reported to the main GUI frame
// with event id −255), a help button bound to a tutorial step (−254) and a
// row of extra title-bar buttons. It sizes and places itself against the
// main GUI frame, is dragged only by its title areas and announces every
// opening and closing as Evt 315 / 316 {"module", "id"} on Model's queue.
// Feature windows derive from it and fill the client area in their
// init_construct after calling this one's. GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/GUIFrame.h"
#include "gui/toolkit/DefaultButtons.h"

#include <functional>
#include <memory>
#include <string>

class GUIMoneyLabel;

class GUIWindow2 : public GUIFrame {
public:
    enum Type { Plain = 0, WithTitle = 1, Big = 2, BigWithTitle = 3 };

    static constexpr int kCloseEventId = -255;
    static constexpr int kHelpEventId = -254;
    static constexpr int kControlsZ = 9999;

    static std::shared_ptr<GUIWindow2> window(std::string const& name, Type type,
                                              int titleZOrder = 0) {
        return Morvik::create<GUIWindow2>(name, type, titleZOrder);
    }

    GUIWindow2(std::string const& name, Type type, int titleZOrder = 0);
    ~GUIWindow2() override;
    void init_construct() override;

    virtual void setIsCloseButton(bool show);
    virtual void setIsHelpButton(bool enabled);
    virtual void setTitleInnerFrame(std::shared_ptr<GUIWidget> const& widget);
    virtual void setTitle(std::string const& text, int alignment = 0);
    virtual void setTitleColor(engine::Color3B const& color);
    virtual void setSuperTitle(std::string const& text);

    Type getType() const { return type_; }
    std::string getTitle() const;
    bool getIsCloseButton() const;
    bool getIsHelpButton() const;
    void setHelpTutorialStep(std::string const& step);
    std::string const& getHelpTutorialStep() const { return helpTutorialStep_; }
    void checkHelpButton();
    int addWindowButton(std::string const& caption, std::function<void()> callback);
    std::shared_ptr<Gui::Default::Button::Detail::ButtonWithTextImplFrame>
    getWindowButtonByIndex(int index) const;
    void removeAllWindowButtons();
    int getRightButtonsWidth() const;
    int getWindowHeaderHeight() const;
    int getSuperTitleOverhang() const { return superTitleOverhang_; }
    // A new label of the player's money and premium money, placed in the
    // title strip (under the super title's band when there is one); the
    // window adds it where its layout wants it.
    std::shared_ptr<GUIMoneyLabel> makeTitleMoneyLabel() const;
    void setDefaultSizeAndPlace(float factor);
    void setMaxSizeAndPlace();
    void updateControlsPosition();

    std::shared_ptr<GUIFrame> const& getTitlePanel() const { return titlePanel_; }
    std::shared_ptr<GUIFrame> const& getSuperTitleFrame() const { return superTitleFrame_; }
    std::shared_ptr<GUISpriteButton> const& getCloseButton() const { return closeButton_; }
    std::shared_ptr<GUISpriteButton> const& getHelpButton() const { return helpButton_; }
    std::shared_ptr<GUIFrame> const& getWindowButtons() const { return windowButtons_; }
    std::shared_ptr<Tileset> const& getSkin() const { return skin_; }

    void setWidthAndHeight(int width, int height) override;
    engine::Rect boundingBox() const override;
    bool isMoveArea(engine::Point const& point) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void announce_(int evt);

    Type type_;
    int titleZOrder_;
    std::shared_ptr<GUIWidget> titleInnerFrame_;
    std::shared_ptr<GUIFrame> titlePanel_;
    std::shared_ptr<GUIFrame> superTitleFrame_;
    std::shared_ptr<Tileset> skin_;
    std::shared_ptr<GUILabel> titleLabel_;
    int titleAlignment_ = 0;
    std::shared_ptr<GUILabel> superTitleLabel_;
    // The widths the two header labels were last laid out at (-1: not yet):
    // the controls are placed again on every size, title and button change,
    // and a label already laid out at its width is left as it is.
    int titleFitWidth_ = -1, superTitleFitWidth_ = -1;
    std::shared_ptr<GUISpriteButton> closeButton_, helpButton_;
    std::shared_ptr<GUIFrame> windowButtons_;
    bool helpEnabled_ = false;
    int superTitleOverhang_ = 0;
    std::string helpTutorialStep_;
};
