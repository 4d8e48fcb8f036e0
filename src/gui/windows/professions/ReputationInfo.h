// The reputation info panel, the right side of a reputations frame.
// InfoBase: what the frame asks of any panel (the reputation and rank shown,
// the list's scroll position) and the item filter it hands down. Info: the
// standard panel: a title strip with the reputation's icon and title, then
// one scrolling list with the description, the buttons of the reputation's
// collection types, the chosen rank's block (the player's points, a bar,
// the rank's description), a header and the rank's items in captioned rows
// of cells; without a reputation only a centred hint. What it lists comes
// from four parts set at construction, so a derived panel can list other
// data in the same look. ItemPackerBase: the way a panel cuts a listing's
// item ids into captioned groups; ItemPacker: by item group. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/windows/professions/ReputationParameters.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class GUICustomRichTextView;
class GUILabel;
class GUILazySprite;
class GUIListPanel;
class GUIProgressBar;
class Reputation;
class ReputationRank;
namespace Template {
class CollectionType;
}

namespace Gui::Reputations {

class InfoBase : public GUIFrame {
public:
    using ItemFilter = std::function<bool(int)>;

    virtual Reputation const* getReputation() const = 0;
    virtual int getReputationRankId() const = 0;
    virtual void setParameters(ReputationParameters const& parameters, int rankId, bool flag,
                               int rightButtonsWidth) = 0;
    virtual int getListPanelScrollPosition() const = 0;
    virtual void setListPanelScrollPosition(int position) = 0;

    ItemFilter const& getItemFilterFunc() const { return itemFilterFunc_; }
    void setItemFilterFunc(ItemFilter filter) { itemFilterFunc_ = std::move(filter); }

private:
    ItemFilter itemFilterFunc_;
};

class ItemPackerBase {
public:
    virtual ~ItemPackerBase() = default;
    // Draws the ids as groups; true when anything was drawn.
    virtual bool apply(std::vector<int> const& itemTplIds) = 0;
};

class Info : public InfoBase {
public:
    using DescriptionProvider = std::function<std::string(Reputation const*)>;
    using ButtonsProvider = std::function<std::vector<std::shared_ptr<GUIFrame>>(int)>;
    using RankItemsProvider = std::function<std::vector<int>(ReputationRank const*)>;
    // Makes the packer of a panel under construction, bound to it.
    using PackerFactory = std::function<std::shared_ptr<ItemPackerBase>(Info&)>;

    // The standard panel: the reputation's description, its collection
    // types' buttons, the rank's "items" and packing by item group.
    Info(int width, int height, bool isShowTitlePanel = true);
    Info(int width, int height, bool isShowTitlePanel, std::string emptyText,
         DescriptionProvider descriptionProvider, ButtonsProvider buttonsProvider,
         RankItemsProvider rankItemsProvider, PackerFactory packerFactory);
    ~Info() override;
    void init_construct() override;

    Reputation const* getReputation() const override;
    int getReputationRankId() const override { return reputationRankId_; }
    void setParameters(ReputationParameters const& parameters, int rankId, bool flag,
                       int rightButtonsWidth) override;
    int getListPanelScrollPosition() const override;
    void setListPanelScrollPosition(int position) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    void updateWidgets();
    void updateTitleLabelWidth();
    // One light-green button per collection type of the reputation, in
    // descending "order" (a column shows them ascending from the top).
    std::vector<std::shared_ptr<GUIFrame>> getCollectionTypeButtons(int reputationId);
    std::shared_ptr<GUIFrame> getCollectionTypeButton(Template::CollectionType const& type) const;
    // "Ваша текущая репутация: {sys P/T (title), #RRGGBB}"; no "/T" for a
    // threshold of 0. The title is escaped for the mark-up.
    static std::string getCurrentReputationRankTitleLabel(int points, int threshold,
                                                          std::string const& title,
                                                          engine::Color3B const& color);
    void setupReputationRankInfo(int rankId);
    bool setupAllReputationRankItemsFrame();
    // One captioned group of cells; false, adding nothing, when the filter
    // leaves no id.
    bool setupReputationRankItemFrame(std::string const& caption, std::vector<int> const& ids);

    ReputationParameters const& getReputationParameters() const { return parameters_; }
    std::shared_ptr<GUIListPanel> const& getListPanel() const { return listPanel_; }
    std::shared_ptr<GUIFrame> const& getEmptyFrame() const { return emptyFrame_; }
    std::shared_ptr<GUIFrame> const& getTitlePanel() const { return titlePanel_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<GUIFrame> const& getContentFrame() const { return contentFrame_; }
    std::shared_ptr<GUICustomRichTextView> const& getDescriptionView() const {
        return descriptionView_;
    }
    std::shared_ptr<GUIFrame> const& getCurrentRankFrame() const { return currentRankFrame_; }
    std::shared_ptr<GUICustomRichTextView> const& getCurrentRankTitleView() const {
        return currentRankTitleView_;
    }
    std::shared_ptr<GUIProgressBar> const& getCurrentRankProgressBar() const {
        return currentRankProgressBar_;
    }
    std::shared_ptr<GUIFrame> const& getCollectionButtonsFrame() const {
        return collectionButtonsFrame_;
    }

private:
    void setupWidgets_();
    void buildTitleFrame_();
    void buildDescriptionFrame_();
    void buildCurrentRankFrame_();
    void updateReputationWidgets_();
    void updateReputationRankWidgets_();

    bool isShowTitlePanel_;
    std::string emptyText_;
    DescriptionProvider descriptionProvider_;
    ButtonsProvider buttonsProvider_;
    RankItemsProvider rankItemsProvider_;
    PackerFactory packerFactory_;
    std::shared_ptr<ItemPackerBase> itemPacker_;
    int reputationRankId_ = 0;
    int rightButtonsWidth_ = 0;

    std::shared_ptr<GUIFrame> emptyFrame_;
    std::shared_ptr<GUIListPanel> listPanel_;
    std::shared_ptr<GUIFrame> titlePanel_;
    std::shared_ptr<GUILazySprite> titleIcon_;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUIFrame> contentFrame_;
    std::shared_ptr<GUIFrame> descriptionFrame_;
    std::shared_ptr<GUICustomRichTextView> descriptionView_;
    std::shared_ptr<GUIFrame> currentRankFrame_;
    std::shared_ptr<GUICustomRichTextView> currentRankTitleView_;
    std::shared_ptr<GUIProgressBar> currentRankProgressBar_;
    std::shared_ptr<GUICustomRichTextView> currentRankDescriptionView_;
    std::shared_ptr<GUIFrame> collectionButtonsFrame_;
    ReputationParameters parameters_;
    std::unordered_map<int, std::vector<Template::CollectionType const*>>
        collectionTypesByReputationId_;
};

// Groups by item group, in the groups' "order"; a group without a record
// draws nothing.
class ItemPacker : public ItemPackerBase {
public:
    explicit ItemPacker(Info& info);
    bool apply(std::vector<int> const& itemTplIds) override;

private:
    Info& info_;
};

} // namespace Gui::Reputations
