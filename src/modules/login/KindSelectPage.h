// Modules::Login::Page::KindSelect::Frame: the faction and gender choice of a
// new character or guest. Two faction pictures with an arrow between them,
// two gender pictures likewise, and "Назад" / "Далее"; a random faction and
// gender are chosen once, when the page is built. "Далее" stores both in the
// controller's registration fields and asks it for the next page (the
// character's name, or the guest at once). On a short page the separators
// go, then the faction row tightens. GL thread.
#pragma once

#include "gui/core/ButtonLayers.h"
#include "modules/login/LoginKind.h"
#include "modules/login/PageBase.h"

#include <memory>
#include <string>

class GUILazySprite;

namespace Modules::Login {
class Frame;
}

namespace Modules::Login::Page::KindSelect {

namespace Detail {
// The arrow picture with the caption centred over it.
std::shared_ptr<GUIFrame> createLeftRightArrowFrame(std::string const& caption);
} // namespace Detail

// A picture that swaps for its selected form while selected; a push runs
// the action the page gives it.
template <class T> class SelectableFrame : public Gui::Button::ActionAdapter::Widget<GUIFrame> {
public:
    using PictureName = std::string const& (*)(T);

    SelectableFrame(T value, PictureName unselected, PictureName selected);
    void init_construct() override;
    void setIsSelected(bool selected) override;
    virtual void updateSelection();

    std::shared_ptr<GUILazySprite> const& getUnselectedSprite() const { return unselectedSprite_; }
    std::shared_ptr<GUILazySprite> const& getSelectedSprite() const { return selectedSprite_; }

protected:
    T value_;

private:
    PictureName unselected_;
    PictureName selected_;
    std::shared_ptr<GUILazySprite> unselectedSprite_;
    std::shared_ptr<GUILazySprite> selectedSprite_;
};

class KindFrame : public SelectableFrame<Kind> {
public:
    explicit KindFrame(Kind kind);
    void init_construct() override;
    Kind getKind() const { return value_; }
    static std::string const& getUnselectedSpriteFileName(Kind kind);
    static std::string const& getSelectedSpriteFileName(Kind kind);
};

class GenderFrame : public SelectableFrame<Gender> {
public:
    explicit GenderFrame(Gender gender);
    void init_construct() override;
    Gender getGender() const { return value_; }
    static std::string const& getUnselectedSpriteFileName(Gender gender);
    static std::string const& getSelectedSpriteFileName(Gender gender);
};

class Frame : public BuiltPage<Frame> {
public:
    static std::string getTitleText();
    using BuiltPage::BuiltPage;

    void selectKindFrame(std::shared_ptr<KindFrame> const& frame);
    void selectGenderFrame(std::shared_ptr<GenderFrame> const& frame);
    void okButtonAction();

    std::shared_ptr<GUIFrame> const& getKindRow() const { return kindRow_; }
    std::shared_ptr<GUIFrame> const& getGenderRow() const { return genderRow_; }
    std::shared_ptr<KindFrame> getSelectedKindFrame() const { return selectedKind_; }
    std::shared_ptr<GenderFrame> getSelectedGenderFrame() const { return selectedGender_; }
    std::shared_ptr<GUIFrame> const& getSpacerFrame() const { return spacerFrame_; }

private:
    void setupWidgets() override;

    std::shared_ptr<GUIFrame> kindRow_;
    std::shared_ptr<GUIFrame> genderRow_;
    std::shared_ptr<KindFrame> selectedKind_;
    std::shared_ptr<GenderFrame> selectedGender_;
    std::shared_ptr<GUIFrame> spacerFrame_;
    std::shared_ptr<GUIFrame> kindSection_;
    std::shared_ptr<GUIFrame> genderSection_;
};

} // namespace Modules::Login::Page::KindSelect
