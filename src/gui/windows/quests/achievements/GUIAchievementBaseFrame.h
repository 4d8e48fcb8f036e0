// The head of one achievement in the achievements window's list.
// GUIAchievementsCountStar: the star with the achievement's points over it.
// GUIAchievementBaseFrame: the yellow panel with the achievement's cell (a
// push on it opens the medal window with the cell's data), its title and
// description and its points star; it turns light green with a check on
// the cell once the player has the achievement. Built by the list item
// (GUIAchievementListItem), which sets the finished flag. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "templates/AchievementTemplates.h"

#include <memory>

class GUICustomRichTextView;
class GUILabel;
class GUISimpleCell;
class GUISprite;

class GUIAchievementsCountStar : public GUIFrame {
public:
    static std::shared_ptr<GUIAchievementsCountStar> achievementsCountStar() {
        return Morvik::create<GUIAchievementsCountStar>();
    }
    GUIAchievementsCountStar();
    ~GUIAchievementsCountStar() override;

    void setCount(int count);
    // The star picture's opacity (the number keeps its own).
    void setAlpha(int alpha);

    std::shared_ptr<GUILabel> const& getCountLabel() const { return countLabel_; }
    std::shared_ptr<GUISprite> const& getStar() const { return star_; }

private:
    std::shared_ptr<GUILabel> countLabel_;
    std::shared_ptr<GUISprite> star_;
};

class GUIAchievementBaseFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIAchievementBaseFrame>
    achievementBaseFrame(Achievement const& record, int width, bool finished = false) {
        return Morvik::create<GUIAchievementBaseFrame>(record, width, finished);
    }
    // Made with the look of `finished` (refresh).
    GUIAchievementBaseFrame(Achievement const& record, int width, bool finished);
    ~GUIAchievementBaseFrame() override;

    // Shows another achievement with the look of `finished`, as a head made
    // for it would.
    void show(Achievement const& record, bool finished);
    void setIsFinished(bool finished);
    bool getIsFinished() const { return finished_; }
    // The finished look of the star, cell, check, title and description.
    void refresh();
    // The skin's tint: light green when finished, white otherwise, darker
    // while a finger is on a head that has a delegate.
    void refreshColors();

    Achievement const& getRecord() const { return record_; }
    std::shared_ptr<GUISimpleCell> const& getCell() const { return cell_; }
    std::shared_ptr<GUISprite> const& getCheck() const { return check_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<GUICustomRichTextView> const& getDescription() const { return description_; }
    std::shared_ptr<GUIAchievementsCountStar> const& getStar() const { return star_; }

    void setIsTouched(bool touched) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    Achievement record_;
    std::shared_ptr<GUISimpleCell> cell_;
    std::shared_ptr<GUISprite> check_;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUICustomRichTextView> description_;
    // Lays out the description in `color`.
    void setDescription_(engine::Color3B const& color);
    // The height the column needs, at least the head's own; the cell and
    // star at its top.
    void takeHeight_();

    std::shared_ptr<GUIAchievementsCountStar> star_;
    bool finished_ = false;
    // The colour the description was laid out in: a refresh lays it out
    // again only for another.
    engine::Color3B descriptionColor_;
};
