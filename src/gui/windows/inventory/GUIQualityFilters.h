// The item filters the stores, the auction, the bag, the chat settings and
// the collections share:
// - GUIFilterLevel: a level range of two number fields with a dash and an
//   "Все уровни" button; a field is edited on the main GUI's number pad
//   (caller "filterLevel") or by the mouse wheel; each change is queued on
//   its delegate (tag −165, push 309). A field whose value is hidden counts
//   as no bound (0).
// - GUIFilterQualities: a caption and a toggle per item quality (the
//   toggle's node id is the quality's code), keeping the chosen codes in the
//   order chosen; a press (307) flips a toggle and queues the change on the
//   filter delegate (tag −49, push 309). The small form only shows a choice.
// - GUIQualityFiltersButton: shows the chosen qualities in a small filter
//   and switches its skin with its selection; its owner opens the popup.
// - GUIQualityFiltersFrame: the popup with the toggles and "Любое
//   качество", queuing every change on its delegate (tag −49, push 309).
// None sends a game command. GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <optional>
#include <vector>

class GUIAuctionButton;
class GUIInputNumber;
class GUIQualityFilterAll;

namespace Gui::Filters {
// Filter controls queue on their owner: the control as sender, its tag,
// push (309), the point (0, 0) and the value 1.0.
void notify(GUIWidget* delegate, GUIWidget& sender, int tag);
} // namespace Gui::Filters

class GUIFilterLevel : public GUIFrame {
public:
    static constexpr int kTag = -165;
    static constexpr char kPadCaller[] = "filterLevel";

    static std::shared_ptr<GUIFilterLevel> filterLevel(GUIWidget* delegate) {
        return Morvik::create<GUIFilterLevel>(delegate);
    }
    explicit GUIFilterLevel(GUIWidget* delegate);
    ~GUIFilterLevel() override;
    void init_construct() override;

    // The leading integer of the field's text; 0 while the value is hidden.
    int getMinLevel() const;
    int getMaxLevel() const;
    // Shows the value in that field only; tells nobody.
    void setMinLevel(int level);
    void setMaxLevel(int level);
    // 0 to "levelCap", shown or hidden; stops hearing the pad; tells nobody.
    void reset(bool showValues);
    // The caption over the fields, made by the first call.
    void setTextLabel(std::string const& text);

    std::shared_ptr<GUIInputNumber> const& getMinField() const { return minField_; }
    std::shared_ptr<GUIInputNumber> const& getMaxField() const { return maxField_; }
    std::shared_ptr<GUIAuctionButton> const& getAllLevelsButton() const { return allLevelsButton_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void listenToPad_(bool on);
    void showValues_();
    void notify_();

    std::shared_ptr<GUIInputNumber> minField_;
    std::shared_ptr<GUIInputNumber> maxField_;
    std::shared_ptr<GUIInputNumber> editedField_;
    std::shared_ptr<GUIAuctionButton> allLevelsButton_;
    std::shared_ptr<GUILabel> captionLabel_;
    GUIWidget* delegate_ = nullptr;
    bool listening_ = false;
};

class GUIFilterQualities : public GUIFrame {
public:
    static constexpr int kTag = -49;
    static constexpr int kCaptionId = -100;

    static std::shared_ptr<GUIFilterQualities> filterQualities(bool showCaption = false,
                                                               bool small = false) {
        return Morvik::create<GUIFilterQualities>(showCaption, small);
    }
    GUIFilterQualities(bool showCaption, bool small);
    ~GUIFilterQualities() override;

    void setFilterDelegate(GUIWidget* delegate) { filterDelegate_ = delegate; }
    // Exactly these codes chosen (a code without a toggle stays listed);
    // tells nobody.
    void setFilter(std::vector<int> const& codes);
    // Every toggle released, nothing chosen; tells nobody.
    void reset();
    std::vector<int> const& getFilter() const { return selectedCodes; }
    bool getIsSmall() const { return isSmall_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    // The chosen codes, in the order chosen.
    std::vector<int> selectedCodes;

private:
    bool isSmall_ = false;
    GUIWidget* filterDelegate_ = nullptr;
};

class GUIQualityFiltersButton : public GUIFrame {
public:
    static std::shared_ptr<GUIQualityFiltersButton> qualityFiltersButton() {
        return Morvik::create<GUIQualityFiltersButton>();
    }
    GUIQualityFiltersButton();
    ~GUIQualityFiltersButton() override;

    // The codes its small filter shows (one shared empty list without one).
    std::vector<int> const& getQuality() const;
    void setQuality(std::vector<int> const& qualities);
    void setIsSelected(bool selected) override;

    std::shared_ptr<GUIFilterQualities> const& getFilterQualities() const { return filter_; }

private:
    std::shared_ptr<GUILabel> label_;
    std::shared_ptr<GUIFilterQualities> filter_;
};

class GUIQualityFiltersFrame : public GUIFrame {
public:
    static constexpr int kChangedTag = GUIFilterQualities::kTag;

    static std::shared_ptr<GUIQualityFiltersFrame>
    qualityFiltersFrame(GUIWidget* delegate, std::optional<int> arrowOffset = std::nullopt) {
        return Morvik::create<GUIQualityFiltersFrame>(delegate, arrowOffset);
    }
    // The arrow points up from x = width + offset, or from the middle.
    GUIQualityFiltersFrame(GUIWidget* delegate, std::optional<int> arrowOffset);
    ~GUIQualityFiltersFrame() override;

    // The chosen codes (a copy).
    std::vector<int> getQuality() const;
    // Presses exactly these; tells nobody.
    void setQuality(std::vector<int> const& qualities);
    std::shared_ptr<GUIFilterQualities> const& getFilterQualities() const { return toggles_; }
    std::shared_ptr<GUIQualityFilterAll> const& getClearButton() const { return clear_; }
    std::shared_ptr<GUISprite> const& getArrow() const { return arrow_; }
    // A tap on that quality, as the player's, except that the delegate is
    // told at once (owners and tests set a choice this way).
    void toggleQuality(int quality);
    // As "Любое качество": everything released, the delegate told at once.
    void reset();

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

protected:
    void notify_();

    std::shared_ptr<GUIFilterQualities> toggles_;
    std::shared_ptr<GUIQualityFilterAll> clear_;
    std::shared_ptr<GUISprite> arrow_;

private:
    GUIWidget* delegate_ = nullptr;
};
