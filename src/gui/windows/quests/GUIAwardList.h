// GUIAwardList: what a task gives when handed in, read from the task
// template's award text ("impactDescription", or
// "additionalImpactDescription" for the additional awards): experience,
// honour of both kinds, money, the items always given, the items of which
// the player picks one, and a free text. While the task can be handed in
// and nothing is picked, the selection walks over the items to choose from;
// a pick is reported to the delegate as a push whose value is the picked
// item template id. The task content holds one list, or two side by side.
// GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class GUICustomRichTextView;
class GUIItemCells;
class GUILabel;
class GUISprite;

class GUIAwardList : public GUIFrame {
public:
    static constexpr float kHighlightTime = 0.5f;

    static std::shared_ptr<GUIAwardList> awardList(int width, std::string const& title);
    GUIAwardList(int width, std::string title);
    ~GUIAwardList() override;
    void init_construct() override;

    virtual void clearContent();
    // `ready`: the player may pick an item; `complete` with `ready` chooses
    // the bag picture.
    virtual void setAward(int taskId, bool additional, bool ready, bool complete);
    void refreshIconPosition();
    // The refund the awarded items fetch when sold (the settings'
    // "refundRate" of each price, at least 1 a kind of item).
    int getSellPrice() const;
    bool isSelectableAward() const;
    // The picked item template; 0 while none is picked.
    int getSelectedAwardId() const { return selectedId_; }

    static std::string getBagIconName(bool ready, bool complete);
    // "id" or "id:count" entries separated by commas; entries of id 0 are
    // dropped, an empty count is 0.
    static std::vector<std::pair<int, int>> parseRewardItemString(std::string const& text);

    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIItemCells> const& getObligatedCells() const { return obligated_; }
    std::shared_ptr<GUIItemCells> const& getSelectableCells() const { return selectable_; }
    std::shared_ptr<GUISprite> const& getBagIcon() const { return bagIcon_; }
    std::shared_ptr<GUICustomRichTextView> const& getTextView() const { return text_; }
    std::shared_ptr<GUIFrame> const& getCellsColumn() const { return cellsColumn_; }
    int getHighlightIndex() const { return highlightIndex_; }

private:
    std::shared_ptr<GUIItemCells> makeCells_(std::vector<std::pair<int, int>> const& items);

    int width_;
    std::string title_;
    int taskId_ = 0;
    bool additional_ = false;
    bool ready_ = false;
    int selectedId_ = 0;
    int highlightIndex_ = 0;
    float highlightTimer_ = kHighlightTime;
    std::shared_ptr<GUICustomRichTextView> text_;
    std::shared_ptr<GUIFrame> cellsColumn_;
    std::shared_ptr<GUIItemCells> obligated_;
    std::shared_ptr<GUIItemCells> selectable_;
    std::shared_ptr<GUISprite> bagIcon_;
    std::shared_ptr<GUILabel> titleLabel_;
};
