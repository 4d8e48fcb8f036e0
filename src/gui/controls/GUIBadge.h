// The value badges: an icon paired with a figure, in award lists, item
// cells, shop buttons and the rich text's badge, experience and honour tags.
//
// GUIBadge: the picture of a badge (a row of the game's badge table) with a
// count beside it. A negative count or an unknown badge leaves an empty
// frame.
// GUIExp: the experience icon with an amount.
// GUIHonor: the honour icon of the first or second kind with an amount.
//
// GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUIBadge : public GUIFrame {
public:
    static std::shared_ptr<GUIBadge> createBadge(int badgeId, int count, bool large) {
        return Morvik::create<GUIBadge>(badgeId, count, large);
    }

    GUIBadge(int badgeId, int count, bool large);

    // Nothing when the badge has no label.
    void setCount(int count);
    std::shared_ptr<GUILabel> const& getCountLabel() const { return label_; }

private:
    std::shared_ptr<GUILabel> label_;
};

class GUIExp : public GUIFrame {
public:
    // "large_bold.fnt" when large, else "normal_bold.fnt".
    static std::shared_ptr<GUIExp> createExp(bool large);
    static std::shared_ptr<GUIExp> createExp(bool large, std::string const& font) {
        return Morvik::create<GUIExp>(large, font);
    }

    GUIExp(bool large, std::string const& font);

    void setExp(int amount);
    std::shared_ptr<GUILabel> const& getValueLabel() const { return label_; }

private:
    std::shared_ptr<GUILabel> label_;
};

class GUIHonor : public GUIFrame {
public:
    // Bold, in the large or the normal face, the palette colour "standart".
    static std::shared_ptr<GUIHonor> createHonor(bool large, bool secondKind);
    static std::shared_ptr<GUIHonor> createHonor(bool large, bool secondKind,
                                                 TextDecoration const& decoration) {
        return Morvik::create<GUIHonor>(large, secondKind, decoration);
    }

    GUIHonor(bool large, bool secondKind, TextDecoration decoration);

    void setHonor(int amount);
    std::shared_ptr<GUILabel> const& getValueLabel() const { return label_; }
    TextDecoration const& getDecoration() const { return decoration_; }

private:
    std::shared_ptr<GUILabel> label_;
    TextDecoration decoration_;
};
