// GUIFightAwards: the first item of the fight results list; picks the award
// blocks a result gets (main, additional, drop, carcass, party loot) and
// stacks them under a title, or shows why there is none. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class FightResultVO;
class GUICorpseAwards;
class GUICustomRichTextView;
class GUIDropAwards;
class GUILabel;

class GUIFightAwards : public GUIFrame {
public:
    static std::shared_ptr<GUIFightAwards> fightAwards(int width) {
        return Morvik::create<GUIFightAwards>(width);
    }
    explicit GUIFightAwards(int width);
    ~GUIFightAwards() override;
    void init_construct() override;

    void setData(FightResultVO const& result);
    // Drops the blocks; a ticked sale of the drop block goes out with it.
    void clearData();
    bool corpseBlockHasItems() const;
    void refresh();

    std::shared_ptr<GUIFrame> const& getBlocksFrame() const { return blocksFrame_; }
    std::shared_ptr<GUIDropAwards> const& getDropAwards() const { return dropAwards_; }
    std::shared_ptr<GUICorpseAwards> const& getCorpseAwards() const { return corpseAwards_; }
    std::shared_ptr<GUILabel> const& getEmptyLabel() const { return emptyLabel_; }
    std::shared_ptr<GUICustomRichTextView> const& getTitleText() const { return titleText_; }

private:
    std::shared_ptr<GUILabel> emptyLabel_;
    std::shared_ptr<GUICustomRichTextView> titleText_;
    std::shared_ptr<GUIFrame> blocksFrame_;
    std::shared_ptr<GUIDropAwards> dropAwards_;
    std::shared_ptr<GUICorpseAwards> corpseAwards_;
};
