// The farm page's two info panels. ActiveProfessionInfo: the reputation
// info panel filled with farm data for the active gathering profession:
// the profession's own description, its collection button and, for every
// rank, the tools, seeds, nets, improvements and resources of its farms of
// that rank's quality, grouped under the farms' captions (the item table is
// built once, with the panel). ItemPacker: groups those ids by caption,
// then lists the "meat" resources again under the only-meat caption.
// OtherProfessionInfo: another profession's description, its collection
// button and the button that makes it the active one, with the terms of
// the change (free changes left, or the price). GL thread only.
#pragma once

#include "gui/toolkit/ItemPacking.h"
#include "gui/windows/professions/ReputationInfo.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class GUICustomRichTextView;
class GUIListPanel;
class Prof;

namespace Gui::Professions::Farm {

using ProfPtrs = std::vector<Prof const*>;
using ProfByReputationId = std::unordered_map<int, Prof const*>;

// Each profession under its "reputationId", the later one winning.
ProfByReputationId profsByReputationId(ProfPtrs const& profs);

namespace Detail {
// The light-green button to the profession's collection, titled with the
// collection's target item; null without a collection or target item.
std::shared_ptr<GUIFrame> collectionButton(Prof const* prof);
} // namespace Detail

class ActiveProfessionInfo : public Gui::Reputations::Info {
public:
    ActiveProfessionInfo(ProfPtrs const& farmProfs, int width, int height, bool isShowTitlePanel,
                         std::string emptyText, DescriptionProvider descriptionProvider,
                         ButtonsProvider buttonsProvider);
    ~ActiveProfessionInfo() override;

    // The rank's item template ids, ascending; an unknown rank has none.
    std::vector<int> const& getItemTplPtrsRange(ReputationRank const* rank);
    std::unordered_map<int, std::string>& getCaptionByItemTplId() { return captionByItemTplId_; }
    std::unordered_map<int, std::string>& getMeatCaptionByItemTplId() {
        return meatCaptionByItemTplId_;
    }

private:
    void initializeData_(ProfPtrs const& farmProfs);

    std::unordered_map<int, std::vector<int>> itemTplIdsByRankId_;
    std::unordered_map<int, std::string> captionByItemTplId_;
    std::unordered_map<int, std::string> meatCaptionByItemTplId_;
};

class ItemPacker : public Gui::Reputations::ItemPackerBase {
public:
    using CaptionPacker = Gui::Item::Packing::Packer<std::map<std::string, std::vector<int>>>;

    explicit ItemPacker(ActiveProfessionInfo& info);
    bool apply(std::vector<int> const& itemTplIds) override;

private:
    ActiveProfessionInfo& info_;
    CaptionPacker captionPacker_;
    CaptionPacker meatPacker_;
};

class OtherProfessionInfo : public GUIFrame {
public:
    OtherProfessionInfo(ProfPtrs const& farmProfs, int width, int height);
    ~OtherProfessionInfo() override;
    void init_construct() override;

    void setReputation(Reputation const* reputation);
    Reputation const* getReputation() const { return reputation_; }

    std::shared_ptr<GUICustomRichTextView> const& getDescriptionView() const {
        return descriptionView_;
    }
    std::shared_ptr<GUIFrame> const& getCollectionButtonFrame() const {
        return collectionButtonFrame_;
    }
    std::shared_ptr<GUIFrame> const& getActivateButtonFrame() const {
        return activateButtonFrame_;
    }
    std::shared_ptr<GUIFrame> const& getCostFrame() const { return costFrame_; }

private:
    ProfByReputationId profByReputationId_;
    Reputation const* reputation_ = nullptr;
    int width_, height_;
    std::shared_ptr<GUICustomRichTextView> descriptionView_;
    std::shared_ptr<GUIFrame> collectionButtonFrame_;
    std::shared_ptr<GUIFrame> activateButtonFrame_;
    std::shared_ptr<GUIFrame> costFrame_;
};

} // namespace Gui::Professions::Farm
