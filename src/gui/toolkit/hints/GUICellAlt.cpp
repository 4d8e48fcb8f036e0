// GUICellAlt: the item hint's sections, the composite and the per-frame
// placement; GUISimpleCellAlt. GL thread.
#include "gui/toolkit/hints/GUICellAlt.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/LoadBars.h"
#include "gui/toolkit/hints/HintBlocks.h"
#include "messages/records/ItemTplRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// A column frame of that width with automatic height and equal margins.
std::shared_ptr<GUIFrame> column(int width, int margin) {
    // The height of 0 is a starting value; automatic height replaces it as children are added.
    auto frame = GUIFrame::frame(width, 0);
    frame->setIsAutoHeight(true);
    frame->setLayout(GUIFrame::LayoutColumn, 0);
    frame->setClientMargin(margin, margin, margin, margin);
    return frame;
}

// A panel of the list skin, as the description and comparison texts use.
std::shared_ptr<GUIFrame> listPanel(int width, bool grey) {
    auto frame = GUIFrame::frame(width, 0);
    frame->setIsAutoHeight(true);
    frame->addTileset(Hints::skin(Hints::kPanelSkin, grey));
    frame->setClientMargin(xy(16), xy(8), xy(16), xy(8));
    frame->setLayout(GUIFrame::LayoutColumn, 0);
    frame->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    return frame;
}

// A null decoration means the view's own is the base, and a colour, when given, replaces just its
// colour. The description passes a colour alone, while the buy condition passes a whole
// decoration.
std::shared_ptr<GUICustomRichTextView> markupView(int width, TextDecoration const* decoration,
                                                  engine::Color3B const* color,
                                                  std::string const& text) {
    auto view = GUICustomRichTextView::customRichText({float(width), 0});
    TextDecoration pushed = decoration ? *decoration : view->getDecoration();
    if (color) pushed.color = *color;
    // The decoration is pushed before the text is set, so that the text is laid out with it.
    view->pushDecoration(pushed);
    view->setText(text, 0, false);
    return view;
}

} // namespace

// An unknown quality falls back to the title colour, so callers may pass an id that has no record.
engine::Color3B Hints::qualityColor(int quality) {
    if (Quality const* record = World::sharedInstance().getQualityById(quality))
        return engine::Color3B(record->getColor());
    return Gui::Default::Color("title");
}

GUICellAlt::~GUICellAlt() = default;

// The current child count serves as the section's number, so sections keep the order in which they
// were added.
void GUICellAlt::addSection_(std::shared_ptr<GUIWidget> const& section) {
    addWidget(section, 0, getWidgetCount());
}

// A hint made from two others holds at least one half and no sections of its own. A hint made from
// a payload has neither half and builds its sections here.
void GUICellAlt::init_construct() {
    GUIBaseAlt::init_construct();
    if (itemAlt_ || compareAlt_)
        buildComposite_();
    else
        buildSingle_();
}

// Adds the sections from top to bottom, leaving out those without data. An unknown template leaves
// just the empty skinned frame. It also settles compareItem_, which cellAlt reads afterwards to
// decide whether a second hint is needed.
void GUICellAlt::buildSingle_() {
    int const tplId = getEventData<int>(payload_, "itemTplId", 0);
    bool const grey = getEventData<bool>(payload_, "grey", false);
    setWidth(xy(720));
    setIsAutoHeight(true);
    setClientMargin(xy(16), xy(8), xy(16), xy(8));
    setLayout(LayoutColumn, xy(8));
    addTileset(Hints::skin(Hints::kHintSkin, grey));

    World& world = World::sharedInstance();
    ItemTpl const* tpl = world.getItemTplById(tplId);
    if (tpl) {
        itemData_ = getEventData<ItemData>(payload_, "itemData", {});
        // Read after the width and margins are set, because the sections below are sized from it.
        int const width = getClientWidth();
        engine::Color3B const titleColor = Gui::Default::Color("title");

        auto title =
            GUILabel::labelWithString(tpl->get<"title">(), Hints::kBoldFont, width, 1, false);
        title->setColor(Hints::qualityColor(tpl->get<"quality">()));
        addSection_(title);
        addSection_(itemInfoFrame(grey));

        // A bag item (or a bare template) is compared with what the player
        // wears in its slot; a worn item never is.
        compareItem_ = getEventData<ItemData>(payload_, "compareItem", {});
        // An item given in the payload wins over the lookup. cellAlt relies on this for the greyed
        // half, which must be compared with the first item and not with worn gear. A slotId below
        // 1 means there is no slot to look in.
        if (compareItem_.isEmpty() && (itemData_.isEmpty() || itemData_.getSlot() == 0) &&
            tpl->get<"slotId">() >= 1)
            compareItem_ = world.user().getEquipedItemForSlot(tpl->get<"slotId">());

        // May be null. The stats table, the enchant lines and the buy condition are then left out,
        // and the other sections still appear.
        auto blocks = HintBlocks::current();
        auto stats = column(width, xy(4));
        if (!tpl->get<"effectDescription">().empty()) {
            auto inner = GUIFrame::frame(stats->getClientWidth(), 0);
            inner->setIsAutoHeight(true);
            inner->setClientMargin(xy(4), 0, xy(4), 0);
            inner->setLayout(LayoutColumn, 0);
            inner->addWidget(markupView(inner->getClientWidth(), nullptr, &titleColor,
                                        tpl->get<"effectDescription">()));
            stats->addWidget(inner, 0, 0);
            stats->open();
        }
        if (!tpl->get<"skills">().empty() && blocks) {
            int const statsWidth = stats->getClientWidth();
            // Stays empty when the compared item has no article. The table then still gets a map
            // to compare with, whereas null tells it that there is no compared item at all.
            AmfMap<double> other;
            if (ItemTpl const* compared =
                    compareItem_.isEmpty() ? nullptr : compareItem_.getArticle())
                other = compared->get<"skills">();
            // Three quarters go to the first width and one quarter to the second. Multiplying
            // before dividing keeps the loss small: 690 gives 517 and 172, one unit short.
            if (auto table = blocks->statsView(tpl->get<"skills">(),
                                               compareItem_.isEmpty() ? nullptr : &other,
                                               3 * statsWidth / 4, statsWidth / 4, grey)) {
                stats->addWidget(table, 0, 0);
                stats->open();
            }
        }
        // A column that got neither an effect text nor a table is dropped, so it leaves no gap
        // between sections.
        if (stats->getWidgetCount() > 0) addSection_(stats);

        // Needs a real item whose enchant info has quality 0 and at least one filled list. A bare
        // template stops at the first test, before its enchant info is read.
        if (!itemData_.isEmpty() && itemData_.getEnchantsInfo().get<"quality">() == 0 &&
            (!itemData_.getEnchantsInfo().get<"enchants">().empty() ||
             !itemData_.getEnchantsInfo().get<"enchants2">().empty())) {
            auto enchants = column(width, xy(4));
            addSection_(enchants);
            auto caption = GUILabel::labelWithString(Morvik::translate("Улучшения"),
                                                     Hints::kBoldFont, 0, 0, false);
            caption->setColor(titleColor);
            enchants->addWidget(caption, 0, 0);
            if (blocks) blocks->fillEnchantsStats(*enchants, itemData_, grey);
        }

        // An id of 0 means that no shop entry is attached. An empty condition adds no frame, so
        // the margins do not show up as a blank strip.
        if (npcItem_.get<"id">() != 0 && blocks) {
            std::string const condition = blocks->buyConditionText(npcItem_);
            if (!condition.empty()) {
                auto frame = GUIFrame::frame(width, 0);
                frame->setIsAutoHeight(true);
                frame->setClientMargin(xy(16), xy(8), xy(16), xy(8));
                frame->setLayout(LayoutColumn, 0);
                frame->setLayoutAnchor(AnchorLeft | AnchorCenterY);
                TextDecoration decoration(true, Hints::kNormalFont, Gui::Default::Color("red"));
                frame->addWidget(
                    markupView(frame->getClientWidth(), &decoration, nullptr, condition));
                addSection_(frame);
            }
        }

        if (!tpl->get<"description">().empty()) {
            auto panel = listPanel(width, grey);
            engine::Color3B const dark{32, 32, 0};
            panel->addWidget(
                markupView(panel->getClientWidth(), nullptr, &dark, tpl->get<"description">()));
            addSection_(panel);
        }

        // A template with a maxCharge of 0 has no charge section. This also keeps 0 from reaching
        // the percentage as its divisor.
        if (int const maxCharge = tpl->get<"maxCharge">(); maxCharge != 0) {
            auto outer = GUIFrame::frame(width - xy(24), 0);
            outer->setLayout(LayoutColumn, 0);
            outer->setIsAutoHeight(true);
            auto bars = GUIFrame::frame();
            bars->setIsAutoWidth(true);
            bars->setIsAutoHeight(true);
            bars->setLayout(LayoutRow, 0);
            bars->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
            auto fillSkin = Hints::skin(Hints::kBarSkin, grey);
            auto backSkin = Hints::skin(Hints::kBarSkin, grey);
            fillSkin->setColor({255, 165, 0});
            backSkin->setColor({206, 178, 96});
            // Both bars take their height from the fill skin, so the two pictures match in size.
            engine::Size const size{float(outer->getClientWidth()),
                                    fillSkin->getContentSize().height};
            int const charge = itemData_.isEmpty() ? 0 : itemData_.getCharge();
            // Both bars are pinned to the same corner with the same size, so they overlap and read
            // as one: a full bar as background and the charge on top.
            auto makeBar = [&](std::shared_ptr<Tileset> const& skin, int progress) {
                auto bar = GUIProgressBar::progressBar(size);
                bar->setIsPined(true);
                bar->setPosition(0, 0, AnchorLeft | AnchorBottom);
                bar->setFillTileset(skin);
                bar->setProgress(progress, true);
                return bar;
            };
            // In 64 bits: a charge near the int range must not overflow.
            bars->addWidget(makeBar(backSkin, 100), 1, 0);
            bars->addWidget(makeBar(fillSkin, LoadBars::percent(charge, maxCharge)), 2, 0);
            // The two translated words are joined into the format first, then the numbers fill it
            // in order. A bare template shows a charge of 0 against its maximum.
            auto caption = GUILabel::labelWithString(
                Morvik::format(Morvik::translate("Уровень заряда") + ": %d " +
                                   Morvik::translate("из") + " %d",
                               charge, maxCharge),
                Hints::kBoldFont, 0, 0, false);
            caption->setColor(Gui::Default::Color("standart"));
            outer->addWidget(bars, 0, 0);
            outer->addWidget(caption, 0, 0);
            addSection_(outer);
        }

        if (int const maxDurability = tpl->get<"maxDurability">(); maxDurability >= 1) {
            auto durability = GUIDurabilityWidget::createDurabilityWidget(
                Morvik::translate("Состояние предмета"), float(width - xy(24)), Hints::kSmallFont,
                false);
            // A bare template shows as undamaged, with the template's maximum on both sides.
            int current = maxDurability, maximum = maxDurability;
            if (!itemData_.isEmpty()) {
                int const d = itemData_.getDurability();
                // An item with no durability left and no maximum of its own keeps the template's
                // full values. With 0 left of a maximum of 50 the test fails, and the bar shows 0
                // of 50.
                if (!(d <= 0 && itemData_.getArticleMaxDurability() < 1)) {
                    current = d;
                    maximum = itemData_.getArticleMaxDurability();
                }
            }
            durability->setData(current, maximum);
            addSection_(durability);
        }

        std::string const compareText = getEventData<std::string>(payload_, "compareText", {});
        if (!compareText.empty()) {
            auto panel = listPanel(width, grey);
            auto label = GUILabel::labelWithString(compareText, Hints::kBoldFont,
                                                   panel->getClientWidth(), 0, false);
            // The title colour is the starting point, and a component missing from the payload
            // keeps its value from there. A payload may therefore change red alone.
            engine::Color3B color = titleColor;
            // Only the low 8 bits of each component count.
            auto component = [&](char const* key, std::uint8_t own) {
                // A value of 300 becomes 44, and -1 becomes 255.
                return static_cast<std::uint8_t>(getEventData<int>(payload_, key, own) & 0xff);
            };
            color.r = component("compareTextColorR", color.r);
            color.g = component("compareTextColorG", color.g);
            color.b = component("compareTextColorB", color.b);
            label->setColor(color);
            panel->addWidget(label);
            addSection_(panel);
        }
    }
    // Places the hint and fills a running timer's text at once, so the first frame drawn does not
    // show it unplaced.
    clientUpdate(0);
}

// Builds the asked-for hint first, because building it is what finds the item to compare with.
// Without one that hint is returned alone; otherwise a second, greyed hint is built and both go
// into a composite.
std::shared_ptr<GUICellAlt> GUICellAlt::cellAlt(EventData const& payload) {
    auto own = Morvik::create<GUICellAlt>(payload);
    ItemData const& compared = own->getCompareItem();
    if (compared.isEmpty()) return own;
    // The roles are swapped here: the compared item becomes the subject, and the first item is
    // what it is compared with. Keys not listed, such as compareText, do not reach the greyed
    // half.
    EventData other{
        {"type", getEventData<std::string>(payload, "type", {})},
        {"place", getEventData<std::string>(payload, "place", {})},
        {"itemTplId", compared.getItemTplId()},
        {"itemData", compared},
        {"compareItem", own->getItemData()},
        {"grey", true},
    };
    // Built directly: a composite never nests.
    auto greyed = Morvik::create<GUICellAlt>(std::move(other));
    // Inside the composite a half must not chase the pointer itself, or it would overwrite the
    // place the composite gives it in each frame. Its timer goes on running, since clientUpdate
    // handles that outside this flag.
    own->setAllowReposition(false);
    greyed->setAllowReposition(false);
    return cellAltComposite(own, greyed);
}

std::shared_ptr<GUICellAlt>
GUICellAlt::cellAltComposite(std::shared_ptr<GUICellAlt> const& itemAlt,
                             std::shared_ptr<GUICellAlt> const& compareAlt) {
    return Morvik::create<GUICellAlt>(itemAlt, compareAlt);
}

// The halves arrive already built and sized, so a row with automatic width and height can take its
// size from them. Either half may be null and is then left out.
void GUICellAlt::buildComposite_() {
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    setIsAutoHeight(true);
    setIsAutoWidth(true);
    if (itemAlt_) addWidget(itemAlt_, 0, 0);
    if (compareAlt_) addWidget(compareAlt_, 0, 0);
    // The row gave the size; from now on the frame step places the halves.
    setLayout(LayoutNone, 0);
    clientUpdate(0);
}

// Runs in each frame, so the hint follows the pointer and adapts when its height changes. The
// halves are placed after the whole, and the timer is handled whether or not placement is allowed.
void GUICellAlt::clientUpdate(float dt) {
    if (allowReposition_) {
        int const gap = xy(56);
        repositionByMousePosition(gap, gap, gap);
        GUIFrame* gui = Hints::guiFrame();
        if (itemAlt_ && compareAlt_ && gui) {
            int const top = getHeight() - getClientTop();
            int const right = getWidth() - getClientRight();
            int const left = getClientLeft();
            // Keeps the asked-for item next to the pointer. In a GUI 1280 wide, a pointer at 900
            // puts the hint on its left, so that item takes the right side. At 300 the hint is on
            // the right and the item takes the left side.
            bool const rightHalf = Hints::pointerInGui().x > gui->getWidth() / 2;
            GUICellAlt& leftHalf = rightHalf ? *compareAlt_ : *itemAlt_;
            GUICellAlt& rightHalfAlt = rightHalf ? *itemAlt_ : *compareAlt_;
            leftHalf.setPosition(left, top, AnchorLeft | AnchorTop);
            rightHalfAlt.setPosition(right, top, AnchorRight | AnchorTop);
        }
    }
    if (timerLabel_) {
        // Measured against server time, so the countdown does not depend on the device's clock. At
        // exactly 0 the text is still written, which leaves the zero time on show.
        double const remaining = timerEndTime_ - Morvik::ServerTime::now();
        // A countdown past its end keeps its last text.
        if (remaining >= 0)
            timerLabel_->setString(Utils::secondsToStr(Utils::toIntClamped(remaining), false, 2));
    }
    GUIBaseAlt::clientUpdate(dt);
}

// ---- The simple hint ----

void GUISimpleCellAlt::init_construct() {
    GUIBaseAlt::init_construct();
    setWidth(xy(720));
    setIsAutoHeight(true);
    setClientMargin(xy(16), xy(8), xy(16), xy(8));
    setLayout(LayoutColumn, xy(8));
    addTileset(Hints::skin(Hints::kHintSkin));
    // Without customData this is an empty map, which leads to an empty title and quality 0 below.
    auto const custom = getEventData<EventData>(payload_, "customData", {});
    // The block is filled straight into this frame, before the title is added. With no blocks the
    // hint holds the title alone.
    if (auto blocks = HintBlocks::current()) blocks->fillCustomBlock(*this, custom);
    auto title = GUILabel::labelWithString(getEventData<std::string>(custom, "title", {}),
                                           Hints::kBoldFont, getClientWidth(), 1, false);
    title->setColor(Hints::qualityColor(getEventData<int>(custom, "quality", 0)));
    addWidget(title, 0, 0);
    // Places the hint before its first frame, after the title and block have been added, because
    // the flip above the pointer depends on the height.
    clientUpdate(0);
}

// There is no switch to turn this off, unlike in GUICellAlt: this hint is not used as half of a
// composite and follows the pointer itself.
void GUISimpleCellAlt::clientUpdate(float dt) {
    int const gap = xy(56);
    repositionByMousePosition(gap, gap, gap);
    GUIBaseAlt::clientUpdate(dt);
}
