// The auction search's own filter controls, reusable by other windows:
// - GUIQualityButton: one quality's toggle picture ("quality_" or "small_"
//   + the quality's constant name + "0"/"1" ".png"); its node id is the
//   quality's code. GUIFilterQualities (inventory/GUIQualityFilters.h) holds a
//   row of them.
// - GUIFilterName: "Название предмета:" and a one-line text field; its owner
//   reads it.
// - GUIFilterTrends: a class button per trend and "Универсальные" (code 0);
//   a push latches or releases one; its owner reads the chosen codes.
// GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIFrame.h"
#include "messages/records/ItemTplRecords.h"

#include <memory>
#include <string>
#include <vector>

class GUITextEdit;

class GUIQualityButton : public GUISprite {
public:
    static std::shared_ptr<GUIQualityButton> qualityButton(Quality const& quality, bool small) {
        return Morvik::create<GUIQualityButton>(quality, small);
    }
    GUIQualityButton(Quality const& quality, bool small);
    ~GUIQualityButton() override;

    void setIsPressed(bool pressed);
    bool getIsPressed() const { return isPressed_; }
    Quality const& getQuality() const { return quality_; }
    // The picture shown for a state.
    std::string pictureName(bool pressed) const;

private:
    Quality quality_;
    std::string qualityName_;
    bool isPressed_ = false;
    bool isSmall_ = false;
};

class GUIFilterName : public GUIFrame {
public:
    static std::shared_ptr<GUIFilterName> filterName(int width) {
        return Morvik::create<GUIFilterName>(width);
    }
    explicit GUIFilterName(int width);
    ~GUIFilterName() override;

    std::string getFilter() const;
    void setFilter(std::string const& text);
    // Empties the field and gives up the keyboard.
    void reset();
    void closeKeyboard();
    std::shared_ptr<GUITextEdit> const& getTextField() const { return textField_; }

private:
    std::shared_ptr<GUITextEdit> textField_;
    std::shared_ptr<GUILabel> captionLabel_;
};

class GUIFilterTrends : public GUIFrame {
public:
    static constexpr int kTag = -50;

    static std::shared_ptr<GUIFilterTrends> filterTrends() {
        return Morvik::create<GUIFilterTrends>();
    }
    GUIFilterTrends();
    ~GUIFilterTrends() override;

    // Every button released, nothing chosen; tells nobody.
    void reset();

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    // The chosen class codes, in the order chosen.
    std::vector<int> selectedCodes;
};
