// Modules::Login::Page::Manage::Frame: the signed-in player's account
// management, a list of options, each a select button over a panel of
// fields with its own action button. This build has one option, the
// password change; the button row leads back or to the game settings. A
// resize rebuilds the page (and drops what was typed). GL thread.
#pragma once

#include "modules/login/PageBase.h"
#include "modules/login/PageKit.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Modules::Login {
class Frame;
}

namespace Modules::Login::Page::Manage {

namespace Detail {

using FrameBase = Modules::Login::Detail::FrameBase;
// Held weakly: each option frame keeps the list, so strong entries would keep
// every option alive forever.
using OptionFrames = std::shared_ptr<std::vector<std::weak_ptr<GUIFrame>>>;
using Selectables = std::shared_ptr<std::vector<std::shared_ptr<GUIWidget>>>;
using Fields = std::vector<std::shared_ptr<GUITextEdit>>;
// Builds one input row into its field slot: (slot, row width, field width).
using RowBuilder =
    std::function<std::shared_ptr<GUIFrame>(std::shared_ptr<GUITextEdit>&, int, int)>;
// An option's panel, its fields in builder order and its action button.
using SelectableFrame =
    std::tuple<std::shared_ptr<GUIFrame>, Fields, std::shared_ptr<Page::Detail::TextButton>>;

// One option: its select button above its panel. While one of its fields
// holds the soft keyboard only this option shows; when the keyboard goes,
// all show again. Each change runs the update function (the page's refit).
class SelectableButtonAndFrameFrame : public GUIFrame {
public:
    SelectableButtonAndFrameFrame(std::string text, OptionFrames optionFrames,
                                  std::function<void()> update);

    // Selected exactly when visible.
    void setIsSelected(bool selected) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void showOnlyMe();
    void setIsVisibleForSelectableFrame(bool visible);

    std::string const& getText() const { return text_; }

private:
    std::string text_;
    OptionFrames optionFrames_;
    std::function<void()> update_;
};

std::shared_ptr<GUIFrame> createButtonsFrame(int width, FrameBase* frameBase);
std::vector<RowBuilder> getChangePasswordCreateInputFrameFunctions();
SelectableFrame createSelectableFrame(int width, int spacing, std::vector<RowBuilder> const& rows,
                                      std::string const& buttonTitle);
SelectableFrame createChangePasswordSelectableFrame(int width, int spacing, FrameBase* frameBase,
                                                    SelectableFrame const& frame);
std::shared_ptr<Page::Detail::TextButton>
createSelectButton(std::shared_ptr<GUIFrame> const& selectRow, Selectables const& selectables,
                   std::string const& title, std::shared_ptr<GUIWidget> const& selectable,
                   int width, std::function<void()> const& onSelect);
std::shared_ptr<SelectableButtonAndFrameFrame> createSeletableButtonAndSelectableFrameFrame(
    OptionFrames const& optionFrames, int width, std::shared_ptr<GUIFrame> const& panel,
    std::shared_ptr<GUIWidget> const& selectButton, Fields const& fields,
    std::function<void()> const& update, std::string const& text);
std::shared_ptr<GUIFrame>
createSelectableWidgetFrame(std::shared_ptr<Page::Detail::TextButton>& selectButton, int width,
                            int spacing, std::shared_ptr<GUIFrame> const& selectRow,
                            Selectables const& selectables, FrameBase* frameBase,
                            std::function<void()> const& onSelect);

} // namespace Detail

class Frame : public BuiltPage<Frame> {
public:
    static std::string getTitleText();
    using BuiltPage::BuiltPage;

    void setupWidgets() override;
    void onResize() override;

    std::shared_ptr<GUIFrame> const& getSpaceFrame() const { return spaceFrame_; }
    std::shared_ptr<GUIFrame> const& getOptionsFrame() const { return optionsFrame_; }
    std::shared_ptr<Page::Detail::TextButton> const& getSelectButton() const {
        return selectButton_;
    }

private:
    std::shared_ptr<GUIFrame> spaceFrame_;
    std::shared_ptr<GUIFrame> optionsFrame_;
    std::shared_ptr<Page::Detail::TextButton> selectButton_;
};

} // namespace Modules::Login::Page::Manage
