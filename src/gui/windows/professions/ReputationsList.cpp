// The reputations list's group and rank rows. GL thread only.
#include "gui/windows/professions/ReputationsList.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "messages/records/ReputationRecords.h"
#include "templates/ProfessionTemplates.h"

namespace Gui::Reputations::List {

namespace {

// Builds the two row widgets of a reputation list and turns progress numbers into bars, texts and
// colours. A group row takes a snapshot of parameters in its constructor and makes its child
// widgets from it in init_construct; later parameters go through the same static setProgressData,
// so first build and refresh show progress alike. The title is laid out separately, since its room
// depends on the icon, whose image can arrive late. A rank row is built once from a percentage,
// and its status part is filled by a static method that can also refill it.
int rowXY(float length) {
    return int(XY(length));
}

} // namespace

// ---- GroupItem ---------------------------------------------------------------

GroupItem::GroupItem(int width, int height, ReputationParameters const& parameters)
    : reputation_(parameters.getReputation()),
      currentRankId_(parameters.getCurrentReputationRankIdOptional()), initial_(parameters) {
    setWidthAndHeight(width, height);
}

GroupItem::~GroupItem() = default;

void GroupItem::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    buildButtonFrame_(initial_);
    addWidget(buttonFrame_);
    updateWidgetSizes();
}

// Nests the row as icon, then a column holding the progress label and bar above the title frame.
// The title frame stays empty here; updateWidgetSizes fills it once the whole tree is attached.
void GroupItem::buildButtonFrame_(ReputationParameters const& parameters) {
    buttonFrame_ = GUIFrame::frame(getClientWidth(), getClientHeight());
    buttonFrame_->setLayout(LayoutRow, rowXY(16));
    buttonFrame_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    buttonFrame_->setClientMargin(rowXY(20), 0, rowXY(20), 0);
    icon_ = GUILazySprite::lazySprite(reputation_ ? reputation_->get<"icon">() : "", 0);
    // The image may be set after the row is built, changing the room beside it; onEvent then lays
    // the title out again.
    icon_->addEventListener(EvtSpriteImageSet, this);
    auto middle = GUIFrame::frame();
    middle->setLayout(LayoutColumn, rowXY(4));
    middle->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    middle->setIsAutoHeight(true);
    auto progressColumn = GUIFrame::frameAuto();
    progressColumn->setLayout(LayoutColumn, rowXY(8));
    progressColumn->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    progressLabel_ = GUILabel::labelWithString("", Gui::Default::Font::normalFont(), 0, 0, true);
    progressLabel_->setColor(Gui::Default::Color("standart"));
    progressBar_ = GUIProgressBar::progressSmallWithLeftRightDecor(XY(360), {128, 128, 128});
    setProgressData(*progressBar_, *progressLabel_, parameters);
    progressColumn->addWidget(progressLabel_);
    progressColumn->addWidget(progressBar_);
    titleFrame_ = GUIFrame::frame();
    titleFrame_->setLayout(LayoutRow, 0);
    titleFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    titleFrame_->setIsAutoHeight(true);
    middle->addWidget(progressColumn);
    middle->addWidget(titleFrame_);
    buttonFrame_->addWidget(icon_);
    buttonFrame_->addWidget(middle);
    // Done after both the icon and the column are in the row, because the width left for the
    // column depends on what the icon takes.
    Gui::Layout::setWidgetWidthToMax(middle.get());
}

void GroupItem::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The sender check keeps image events of other sprites from causing a new title layout; every
    // event still reaches the base class.
    if (evt == EvtSpriteImageSet && icon_ && sender == icon_.get()) updateWidgetSizes();
    GUIFrame::onEvent(evt, sender, data);
}

// Replaces the title label instead of resizing it, so a pointer taken earlier from getTitleLabel
// no longer refers to the label shown. The colour is also chosen afresh here. Before the title
// frame exists, for instance on an early image event, the call does nothing.
void GroupItem::updateWidgetSizes() {
    if (!titleFrame_) return;
    titleFrame_->removeAllWidgets();
    Gui::Layout::setWidgetWidthToMax(titleFrame_.get());
    titleLabel_ = GUILabel::labelWithString(reputation_ ? reputation_->get<"title">() : "",
                                            Gui::Default::Font::normalBold(),
                                            titleFrame_->getClientWidth(), 0, true);
    titleLabel_->setColor(getTitleFieldColor());
    titleFrame_->addWidget(titleLabel_);
}

// Gives 0 when the row has no reputation.
int GroupItem::getReputationId() const {
    return reputation_ ? reputation_->get<"id">() : 0;
}

// Works before init_construct too: the reputation and rank id are stored, and the bar and its
// label are touched only once both exist.
void GroupItem::setReputationParameters(ReputationParameters const& parameters) {
    reputation_ = parameters.getReputation();
    currentRankId_ = parameters.getCurrentReputationRankIdOptional();
    if (progressBar_ && progressLabel_) setProgressData(*progressBar_, *progressLabel_, parameters);
}

// With 150 points and a next rank at 400, the bar gets 37 and the label reads "150/400" followed
// by the current rank's title in brackets. Without a next rank the bar is full and the label shows
// only the points and the title. A player with no current rank gets the neutral title.
void GroupItem::setProgressData(GUIProgressBar& bar, GUILabel& label,
                                ReputationParameters const& parameters) {
    ReputationRank const* current = parameters.getCurrentReputationRank();
    std::string const rankTitle =
        current ? current->get<"title">() : Morvik::translate("Нейтральное");
    bar.setFillTilesetColor(parameters.getCurrentReputationRankProgressBarColor());
    int const points = parameters.getCurrentReputationRankValue();
    std::optional<int> const next = parameters.getNextReputationRankExist()
                                        ? parameters.getNextReputationRankValueOptional()
                                        : std::nullopt;
    int progress = 100;
    // Multiplying as long long keeps points above about 21 million from overflowing int before the
    // division. A threshold of 0 gives 0 percent instead of a division by zero.
    if (next) progress = *next != 0 ? int(static_cast<long long>(points) * 100 / *next) : 0;
    bar.setProgress(progress, false);
    std::string text = std::to_string(points);
    if (next) text += "/" + std::to_string(*next);
    text += " (" + rankTitle + ")";
    label.setString(text);
    label.setColor(Gui::Default::Color("standart"));
}

engine::Color3B GroupItem::getTitleFieldColor() const {
    // The group's header button is selected while the group is open.
    bool const selected =
        getIsSelected() || (getParentFrame() && getParentFrame()->getIsSelected());
    return Gui::Default::Color(selected ? "brown" : "standart");
}

// ---- Item --------------------------------------------------------------------

Item::Item(ReputationRank const* rank, int width, int height, int progress)
    : rank_(rank), progress_(progress) {
    setWidthAndHeight(width, height);
}

Item::~Item() = default;

void Item::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setClientMargin(rowXY(28), 0, rowXY(28), 0);
    auto name = GUILabel::labelWithString(rank_ ? rank_->get<"title">() : "",
                                          Gui::Default::Font::normalBold(), 0, 0, true);
    name->setColor(Gui::Default::Color("standart"));
    // The status frame takes the width the name leaves, so the name label has to be made first: a
    // client width of 300 and a name of 120 leave 180. The right anchor then sets the status
    // against the far edge.
    statusFrame_ = GUIFrame::frame(getClientWidth() - name->getWidth(), 0);
    statusFrame_->setLayout(LayoutRow, 0);
    statusFrame_->setLayoutAnchor(AnchorRight | AnchorCenterY);
    statusFrame_->setIsAutoHeight(true);
    statusLabel_ = GUILabel::labelWithString("", Gui::Default::Font::normalBold(), 0, 0, true);
    setReputationRankButtonProgressWidgets(statusLabel_, *statusFrame_, progress_);
    addWidget(name);
    addWidget(statusFrame_);
}

// Only exactly 100 counts as obtained and adds the tick sprite, and only exactly 0 as not
// obtained; any other value, such as 45, is printed as a percentage.
void Item::setReputationRankButtonProgressWidgets(std::shared_ptr<GUILabel> const& label,
                                                  GUIFrame& frame, int progress) {
    // Emptying the frame first lets the same label be added again on a refill; the caller's shared
    // pointer keeps it alive meanwhile. With a null label the frame is left empty.
    frame.removeAllWidgets();
    if (!label) return;
    if (progress == 100) {
        label->setString(Morvik::translate("Получено"));
        label->setColor({108, 110, 48});
        frame.setLayout(GUIFrame::LayoutRow, rowXY(16));
        frame.addWidget(label);
        frame.addWidget(GUISprite::spriteWithName("static/data/gui/userInfo/userinfo_v.png"));
        return;
    }
    if (progress == 0) {
        label->setString(Morvik::translate("Не получено"));
        label->setColor({210, 159, 120});
    } else {
        label->setString(Morvik::translate("Прогресс") + ": " + std::to_string(progress) + "%");
        label->setColor({108, 110, 48});
    }
    // Resets the spacing that the obtained state sets for its tick, since the frame may have shown
    // that state before.
    frame.setLayout(GUIFrame::LayoutRow, rowXY(0));
    frame.addWidget(label);
}

} // namespace Gui::Reputations::List
