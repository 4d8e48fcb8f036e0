/*
 * Builds and repaints the head of one achievement. The constructor and show() both fill in the
 * record's texts and then call takeHeight_, which fits the panel to them, and refresh, which
 * derives the finished look from record_ and finished_. descriptionColor_ remembers the colour of
 * the last text layout, so refresh can leave an unchanged description alone. A touch changes only
 * the tint, through refreshColors.
 */
#include "gui/windows/quests/achievements/GUIAchievementBaseFrame.h"

#include "app/platform/XY.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUISimpleCell.h"
#include "gui/windows/quests/achievements/GUIAchievementListItem.h"

namespace {

int bfXy(float length) {
    return int(XY(length));
}

} // namespace

// ---- The points star ----

GUIAchievementsCountStar::GUIAchievementsCountStar() {
    star_ = GUISprite::spriteWithName("static/data/gui/achievements/achievementsBigStar.png");
    setWidthAndHeight(star_->getWidth(), star_->getHeight());
    countLabel_ = GUILabel::labelWithString("", Gui::Default::Font::largeBold(), 0, 1, true);
    countLabel_->setColor(Gui::Default::Color("red"));
    countLabel_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    addChild(star_);
    addChild(countLabel_);
}

GUIAchievementsCountStar::~GUIAchievementsCountStar() = default;

void GUIAchievementsCountStar::setCount(int count) {
    if (!countLabel_) return;
    countLabel_->setString(Utils::itoa(count));
    // Placed again after each new text, because the label's width changes with it, as from "5" to
    // "100", and the number has to stay centred.
    countLabel_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
}

void GUIAchievementsCountStar::setAlpha(int alpha) {
    // Clamped before the narrowing cast: 300 becomes 255, where the bare cast would wrap it to 44.
    if (star_) star_->setOpacity(static_cast<std::uint8_t>(std::clamp(alpha, 0, 255)));
}

// ---- The head ----

GUIAchievementBaseFrame::GUIAchievementBaseFrame(Achievement const& record, int width,
                                                 bool finished)
    : GUIFrame(width, bfXy(156)), record_(record), finished_(finished) {
    setLayout(LayoutColumn, bfXy(4));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    // The wide side margins keep the text clear of the cell and the star. In unscaled units the
    // cell starts at 16 and is 120 wide, so it ends at 136 and leaves 20 before the text at 156.
    setClientMargin(bfXy(156), bfXy(8), bfXy(128), bfXy(8));
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel_light_yellow", 8))
        addTileset(skin);

    cell_ = GUIAchievementListItem::createAchievementCell(&record_, bfXy(120), bfXy(120));
    cell_->setDelegate(this, 0);
    cell_->setIsPined(true);
    check_ = GUISprite::spriteWithName("static/data/gui/greenCheckCircle.png");
    check_->setIsPined(true);
    check_->setIsVisible(false);
    check_->setPosition(bfXy(120), bfXy(16), AnchorCenterX | AnchorCenterY);
    cell_->addWidget(check_, 3);

    titleLabel_ = GUILabel::labelWithString(
        record_.get<"title">(), Gui::Default::Font::normalBold(), getClientWidth(), 0, false);
    titleLabel_->setColor(Gui::Default::Color("title"));

    description_ = GUICustomRichTextView::customRichText(engine::Size(float(getClientWidth()), 0));
    description_->setIsAutoHeight(true);
    TextDecoration decoration = description_->getDecoration();
    decoration.setFontFace(Gui::Default::Font::normalFont());
    // Remembered before refresh() runs below, which then finds the colour unchanged and does not
    // lay the text out a second time.
    descriptionColor_ = Gui::Default::Color(finished_ ? "green" : "title");
    decoration.color = descriptionColor_;
    decoration.align = 0;
    // This one pushed decoration is what setDescription_ pops before it pushes its own, so the
    // depth of the stack stays the same.
    description_->pushDecoration(decoration);
    description_->setText(record_.get<"description">(), 0, false);

    star_ = GUIAchievementsCountStar::achievementsCountStar();
    star_->setIsPined(true);

    addWidget(cell_);
    addWidget(description_);
    addWidget(titleLabel_);
    addWidget(star_);

    takeHeight_();
    refresh();
}

GUIAchievementBaseFrame::~GUIAchievementBaseFrame() = default;

void GUIAchievementBaseFrame::takeHeight_() {
    // Take the height the column needs once, then keep it.
    setIsAutoHeight(true);
    setIsAutoHeight(false);
    // The floor leaves room for the 120-high cell hung 16 below the top. In unscaled units, a
    // column needing 130 gives 156, while one needing 200 stays 200 with the cell's top at 184.
    if (getHeight() < bfXy(156)) setWidthAndHeight(getWidth(), bfXy(156));
    int const h = getHeight();
    cell_->setPosition(bfXy(16), h - bfXy(16), AnchorTop | AnchorLeft);
    star_->setPosition(getWidth() - bfXy(16), h - bfXy(16), AnchorTop | AnchorRight);
}

void GUIAchievementBaseFrame::show(Achievement const& record, bool finished) {
    record_ = record;
    finished_ = finished;
    GUIAchievementListItem::fillAchievementCell(*cell_, record_);
    titleLabel_->setString(record_.get<"title">());
    // Comes before takeHeight_, which measures the new text. It also sets descriptionColor_, so
    // refresh() does not repeat the layout.
    setDescription_(Gui::Default::Color(finished_ ? "green" : "title"));
    takeHeight_();
    refresh();
}

void GUIAchievementBaseFrame::setDescription_(engine::Color3B const& color) {
    descriptionColor_ = color;
    // The old decoration goes first; without this each change of colour would leave one more on
    // the stack.
    description_->popDecoration();
    TextDecoration decoration = description_->getDecoration();
    decoration.setFontFace(Gui::Default::Font::normalFont());
    decoration.color = color;
    decoration.align = 0;
    description_->pushDecoration(decoration);
    description_->setText(record_.get<"description">(), 0, true);
}

void GUIAchievementBaseFrame::setIsFinished(bool finished) {
    finished_ = finished;
    refresh();
}

void GUIAchievementBaseFrame::refresh() {
    int const score = record_.get<"score">();
    if (star_) {
        // A record without points hides the star, which then keeps its old number unseen until a
        // positive score replaces it.
        star_->setIsVisible(score > 0);
        if (score > 0) {
            star_->setCount(score);
            star_->setAlpha(finished_ ? 255 : 127);
        }
    }
    if (cell_) {
        if (finished_)
            cell_->hideOverlay();
        else
            cell_->showOverlay({255, 255, 255});
    }
    if (check_) check_->setIsVisible(finished_);
    engine::Color3B const color = Gui::Default::Color(finished_ ? "green" : "title");
    if (titleLabel_) titleLabel_->setColor(color);
    if (description_ && !(color == descriptionColor_)) setDescription_(color);
    refreshColors();
}

void GUIAchievementBaseFrame::refreshColors() {
    auto skin = getTileset(0);
    if (!skin) return;
    // The touched tints are the normal ones darkened evenly: 50 less per channel when finished
    // (215, 255, 155 to 165, 205, 105) and 63 less otherwise (255 to 192).
    if (getIsTouched() && getDelegate())
        skin->setColor(finished_ ? engine::Color3B{165, 205, 105} : engine::Color3B{192, 192, 192});
    else
        skin->setColor(finished_ ? engine::Color3B{215, 255, 155} : engine::Color3B{255, 255, 255});
}

void GUIAchievementBaseFrame::setIsTouched(bool touched) {
    // The base call comes first, since refreshColors reads the touched state back through
    // getIsTouched.
    GUIFrame::setIsTouched(touched);
    refreshColors();
}

void GUIAchievementBaseFrame::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt == EvtWidgetPush && cell_ && sender == cell_.get())
        WindowsScreenPort::currentOrNone()->openCustomInfo(cell_->getCustomData());
}
