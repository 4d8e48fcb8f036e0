// GUIMainSettingsPage: the settings window's first page ("Общие настройки"):
// eleven game options, the chat languages, sound and music with their
// volume steps, and the screen scale, in one scrolling list. The options,
// sound and music live in the player's global settings record, which every
// change sends to the server at once; two options ("noHelmet",
// "noAutoObsDragon") and the languages are also the player's modes on the
// server; the scale is a device setting that takes effect at the next start.
// GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/toolkit/DefaultButtons.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class GUIActionPointsBar;
class GUIListPanel;
class GUIPropertySheet;
class GUISpriteButton;
class GUIWindow2;

class GUIMainSettingsPage : public GUIPropertyPage {
public:
    using Checkbox = Gui::Default::Button::Detail::CheckboxFrame;

    // One option of the page: its record key, its default, and whether the
    // record stores the opposite of the box ("hideQuestNote").
    struct Option {
        char const* key;
        char const* label;
        bool byDefault;
        bool inverted;
        bool rightColumn;
    };
    static constexpr int kOptionCount = 11;
    static std::array<Option, kOptionCount> const& options();

    // A volume or scale control: its row, the box (none for the scale),
    // the two buttons and the step bar, and the value kept.
    struct Stepper {
        std::shared_ptr<GUIFrame> row;
        std::shared_ptr<Checkbox> box;
        std::shared_ptr<GUISpriteButton> minus;
        std::shared_ptr<GUIActionPointsBar> bar;
        std::shared_ptr<GUISpriteButton> plus;
        int value = 10;
    };

    static std::shared_ptr<GUIMainSettingsPage> mainSettingsPage(std::string const& name,
                                                                 std::string const& title,
                                                                 GUIWindow2* window,
                                                                 engine::Size const& size);
    GUIMainSettingsPage(std::string const& name, std::string const& title, GUIWindow2* window,
                        engine::Size const& size);
    ~GUIMainSettingsPage() override;
    void init_construct() override;

    void setSoundParam(bool enabled, int volume, bool apply);
    void setMusicParam(bool enabled, int volume, bool apply);
    void setScreenScaleParam(int step, bool apply);
    std::shared_ptr<GUIFrame> addCaseWithName(std::string const& title, int order);
    // The record wins where it has a key; the page fills the rest.
    void setGlobalSettings(bool save);
    // Shows the player's language mask on the language boxes.
    void onUserMode();
    void onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) override;

    void setPropertySheet(std::weak_ptr<GUIPropertySheet> sheet) { sheet_ = std::move(sheet); }

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    std::shared_ptr<Checkbox> getOptionBox(std::string const& key) const;
    std::shared_ptr<Checkbox> getLanguageBox(std::string const& key) const;
    Stepper const& getSoundStepper() const { return sound_; }
    Stepper const& getMusicStepper() const { return music_; }
    Stepper const& getScaleStepper() const { return scale_; }

private:
    Stepper makeStepper_(std::string const& boxTitle, int shown, int value);
    void addOptions_();
    void addLanguages_();
    // Index of the option whose box is `sender`, or -1.
    int optionIndex_(GUIWidget const* sender) const;
    void onLanguagePush_(std::string const& key, bool checked);
    void saveGlobalSettings_();

    GUIWindow2* window_ = nullptr;
    engine::Size size_;
    std::weak_ptr<GUIPropertySheet> sheet_;
    std::shared_ptr<GUIListPanel> list_;
    std::array<std::shared_ptr<Checkbox>, kOptionCount> optionBoxes_;
    std::unordered_map<std::string, std::shared_ptr<Checkbox>> languageBoxes_;
    std::vector<std::shared_ptr<GUIFrame>> headers_;
    Stepper sound_;
    Stepper music_;
    Stepper scale_;
};
