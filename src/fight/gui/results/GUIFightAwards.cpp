// GUIFightAwards. GL thread only.
#include "fight/gui/results/GUIFightAwards.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "fight/gui/results/AwardBlocks.h"
#include "fight/gui/results/DropAwards.h"
#include "gui/controls/GUILabel.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "messages/records/FightRecords.h"

namespace {

// Turns a fight result into a column of award blocks under a title, or into one message when no
// block applies. init_construct builds the title, the message and an empty blocks frame; setData
// clears that frame and fills it again, so one object can show several results in turn. The drop
// and carcass blocks are also kept as members, because refresh and corpseBlockHasItems need them
// later.
constexpr char kNormalFont[] = "static/data/font/normal.fnt";
constexpr engine::Color3B kDarkText{32, 32, 0};

} // namespace

GUIFightAwards::GUIFightAwards(int width) : GUIFrame(width, 0) {}

GUIFightAwards::~GUIFightAwards() = default;

void GUIFightAwards::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    int const m = int(XY(16));
    setClientMargin(m, m, m, m);
    setLayout(LayoutColumn, int(XY(8)));
    blocksFrame_ = GUIFrame::frame(getClientWidth(), 0);
    blocksFrame_->setIsAutoHeight(true);
    blocksFrame_->setLayout(LayoutColumn, 0);
    addWidget(blocksFrame_, 0);
    titleText_ = GUICustomRichTextView::customRichText({0, 0});
    TextDecoration decoration = titleText_->getDecoration();
    decoration.color = kDarkText;
    decoration.setFontFace(kNormalFont);
    titleText_->pushDecoration(decoration);
    titleText_->setIsAutoWidth(true);
    titleText_->setText(Morvik::translate("Ваша награда за бой:"), 0, true);
    addWidget(titleText_, 0);
    emptyLabel_ = GUILabel::labelWithString(Morvik::translate("Вы ничего не получили в этом бою"),
                                            kNormalFont, getClientWidth(), 1, false);
    emptyLabel_->setColor(kDarkText);
    addWidget(emptyLabel_, 0);
    // clearData uses the title, message and blocks frame unchecked, so it can run only after all
    // are built. The same makes init_construct a precondition of setData.
    clearData();
}

void GUIFightAwards::setData(FightResultVO const& result) {
    clearData();
    // An unfinished fight gets a text saying that the results come later, so an empty list is not
    // taken for no reward.
    emptyLabel_->setString(Morvik::translate(
        result.getFinish() ? "Вы ничего не получили в этом бою"
                           : "Информацию о результатах боя Вы получите по его завершению"));
    std::string title = Morvik::translate("Ваша награда за бой");
    if (result.getDecMoney())
        title +=
            ": {sys " + Morvik::translate("уменьшена") + ", " + Utils::intToHexStr(0xA80000) + "}";
    else
        title += ":";
    titleText_->setText(title, 0, true);

    int const width = getClientWidth();
    auto add = [&](std::shared_ptr<GUIWidget> const& block) {
        blocksFrame_->addWidget(block, 0, blocksFrame_->getWidgetCount());
    };
    if (result.getExp() || result.getHonor() || result.getHonor2() || result.getMoney())
        add(GUIMainAwards::mainAwards(width, result));
    if (!result.getAwards().empty() || !result.getAttrs().empty())
        add(GUIAdditionalAwards::additionalAwards(width, result));
    // Carcasses alone also call for a drop block, since skinning passes its products there. This
    // condition covers the next one, so the carcass block is given a non-null drop block.
    if (!result.getDropItems().empty() || !result.getSkinnerProducts().empty()) {
        dropAwards_ = GUIDropAwards::dropAwards(width, result);
        add(dropAwards_);
    }
    if (!result.getSkinnerProducts().empty()) {
        corpseAwards_ = GUICorpseAwards::corpseAwards(width, result, dropAwards_);
        add(corpseAwards_);
    }
    if (!result.getPartyItems().empty())
        add(GUIPartyDropAwardsTemporary::partyDropAwardsTemporary(width, result));
    // Visibility follows the number of blocks added, so a new kind of block needs no change here.
    bool const any = blocksFrame_->getWidgetCount() > 0;
    titleText_->setIsVisible(any);
    emptyLabel_->setIsVisible(!any);
    blocksFrame_->updateLayout();
    updateLayout();
}

void GUIFightAwards::clearData() {
    titleText_->setIsVisible(false);
    emptyLabel_->setIsVisible(true);
    // The drop block may be held by the frame, by dropAwards_ and by the carcass block. Its
    // destructor, which sends a ticked sale, runs only when the last holder lets go, so all of
    // them are released here.
    blocksFrame_->removeAllWidgets();
    dropAwards_.reset();
    corpseAwards_.reset();
    blocksFrame_->updateLayout();
    updateLayout();
}

bool GUIFightAwards::corpseBlockHasItems() const {
    return corpseAwards_ && corpseAwards_->hasItems();
}

// Of the blocks here, only the drop block is recomputed on a bag change; the others stay as built.
void GUIFightAwards::refresh() {
    if (dropAwards_) dropAwards_->refreshCells();
}
