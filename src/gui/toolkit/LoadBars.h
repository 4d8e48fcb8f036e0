// The two composite bars of one recurring figure each.
//
// GUIDurabilityWidget: an item's durability as a line of rich text (the
// durability word and current/maximum in bold), a red-and-green bar and a
// title row with the scale ends 0 and maximum; the item information window,
// bag cell hints and the repair window make it.
//
// GUIBeltProgress: the belt's load as used:capacity on the main screen's
// bottom panel: a caption, a bar and the figures in one line; it gives up
// its texts when the panel makes it too short.
//
// Percentages are computed in 64 bits, so large figures do not overflow
// before the division. GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/core/GUIFrame.h"
#include "gui/richtext/GUICustomRichTextView.h"

#include <memory>
#include <string>

namespace LoadBars {
// current × 100 / maximum in 64 bits, clamped to the int range; 0 for a
// maximum of 0.
int percent(long long current, long long maximum);
} // namespace LoadBars

class GUIDurabilityWidget : public GUIFrame {
public:
    static std::shared_ptr<GUIDurabilityWidget> createDurabilityWidget(std::string const& title,
                                                                       float width,
                                                                       std::string const& font,
                                                                       bool grayed);

    GUIDurabilityWidget(std::string title, float width, std::string font, bool grayed);

    void setupWidgets(float width, bool grayed);
    void setData(int current, int maximum);
    void refreshProgress();
    std::string getDurabilityTextLabel() const;

    std::shared_ptr<GUIProgressBar> const& getBar() const { return bar_; }
    std::shared_ptr<GUIRichTextView> const& getTextView() const { return textView_; }
    std::shared_ptr<GUILabel> const& getMaximumLabel() const { return maximumLabel_; }
    std::shared_ptr<GUILabel> const& getMinimumLabel() const { return minimumLabel_; }

private:
    int current_ = 0;
    int maximum_ = 0;
    std::shared_ptr<GUIProgressBar> bar_;
    std::shared_ptr<GUIRichTextView> textView_;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUILabel> minimumLabel_;
    std::shared_ptr<GUILabel> maximumLabel_;
    std::string word_;
    std::string title_;
    std::string font_;
};

class GUIBeltProgress : public GUIFrame {
public:
    static std::shared_ptr<GUIBeltProgress> beltProgress();

    GUIBeltProgress();

    void setLength(float length);
    // A capacity of 0 changes nothing.
    void refreshBeltProgress(int used, int capacity);

    std::shared_ptr<GUIProgressBar> const& getBar() const { return bar_; }
    std::shared_ptr<GUILabel> const& getCaption() const { return caption_; }
    std::shared_ptr<GUILabel> const& getValue() const { return value_; }

private:
    std::shared_ptr<GUIProgressBar> bar_;
    std::shared_ptr<GUILabel> caption_;
    std::shared_ptr<GUILabel> value_;
    float minimumBarLength_ = 0;
};
