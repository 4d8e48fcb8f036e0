// GUISkillsFrame. GL thread only.
#include "gui/windows/improvement/GUISkillsFrame.h"

#include "app/platform/XY.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "messages/records/SkillRecords.h"
#include "world/World.h"

#include <cmath>

namespace {

// Turns a map of skill names and numbers into a column of striped rows. setSkills empties the
// frame, looks each name up in the world's skill table, lets formatValue write the number and
// hangs the finished row into the frame through appendSkillsWidget, with the title frame last. The
// frame keeps no data of its own besides its child widgets, so a new call replaces the former
// table whole.
constexpr char const* kSkillsNormalFont = "static/data/font/normal.fnt";
constexpr char const* kSkillsBoldFont = "static/data/font/normal_bold.fnt";
constexpr char const* kSkillsRowTile = "static/data/gui/panels/tableBackground.png";
constexpr engine::Color3B kSkillsStripeColour{242, 221, 198};

// Below and after the widgets already in the frame: a column stacks its
// first child lowest, and a higher order goes before the lower ones.
void appendSkillsWidget(GUIFrame& frame, std::shared_ptr<GUIWidget> const& widget) {
    // The current count serves as the order: the first widget gets 0, the second 1 and so on. This
    // relies on setSkills emptying the frame before a refill.
    frame.addWidget(widget, 0, frame.getWidgetCount());
}

} // namespace

std::shared_ptr<GUISkillsFrame> GUISkillsFrame::skillsFrame(int width) {
    return Morvik::create<GUISkillsFrame>(width);
}

std::shared_ptr<GUISkillsFrame> GUISkillsFrame::skillsFrame(int width,
                                                            AmfMap<double> const& skills,
                                                            std::string const& title, int flags,
                                                            int maxRows) {
    // The result of setSkills is dropped here. A caller that must know whether the table stayed
    // empty takes the plain factory and calls setSkills itself.
    auto table = skillsFrame(width);
    table->setSkills(skills, title, flags, maxRows);
    return table;
}

GUISkillsFrame::GUISkillsFrame(int width) : GUIFrame(width, 0) {}

GUISkillsFrame::~GUISkillsFrame() = default;

void GUISkillsFrame::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
}

std::string GUISkillsFrame::formatValue(Skill const& skill, double value, int flags) {
    // Scaling comes first, so that the spread and the tenths below work in the shown unit: 0.05
    // with a scale of 100 is handled as 5. A scale of zero or less leaves the value alone.
    if (skill.getShowK() > 0) value *= skill.getShowK();
    std::string text;
    // The range is a share of the value, and the ends are rounded apart: 10 with 0.25 gives 7.5
    // and 12.5, shown as "7 - 13".
    if (double const r = skill.getShowRange(); r > 0) {
        text = Utils::itoa(Utils::toIntClamped(std::trunc(value - value * r))) + " - " +
               Utils::itoa(Utils::toIntClamped(std::ceil(value + value * r)));
    } else {
        // Tenths of the magnitude, the sign written apart; the small nudge
        // keeps a product such as 0.29 × 100 (28.999…) at its decimal value.
        long long const tenths =
            static_cast<long long>(Utils::toIntClamped(std::fabs(value) * 10 + 1e-9));
        // The minus needs at least one tenth left, so -0.04 reads "0" and not "-0". For -2.5 there
        // are 25 tenths: "-2" here, then ".5" from the next line.
        text = (value < 0 && tenths != 0 ? "-" : "") + Utils::itoa(static_cast<int>(tenths / 10));
        if (tenths % 10 != 0) text += "." + Utils::itoa(static_cast<int>(tenths % 10));
    }
    // Added once, after the whole text, and the plus goes in front of it: a percent range with
    // FlagPlus reads "+7 - 13%".
    if (skill.getPercent()) text += "%";
    if (flags & FlagPlus) text = "+" + text;
    return text;
}

bool GUISkillsFrame::setSkills(AmfMap<double> const& skills, std::string const& title, int flags,
                               int maxRows) {
    removeAllWidgets();
    std::uint8_t const opacity = (flags & FlagPending) ? 128 : 255;
    char const* const font = (flags & FlagBold) ? kSkillsBoldFont : kSkillsNormalFont;
    engine::Color3B const red = Gui::Default::Color("red");
    engine::Color3B const standart = Gui::Default::Color("standart");
    // FlagInactive wins over FlagPending: with both set, names and values are red, and still at
    // half opacity.
    engine::Color3B const valueColour = (flags & FlagInactive)  ? red
                                        : (flags & FlagPending) ? standart
                                                                : Gui::Default::Color("green");
    engine::Color3B const nameColour = (flags & FlagInactive) ? red : standart;
    World const& world = World::sharedInstance();
    int rows = 0;
    bool result = false;
    for (auto const& [name, value] : skills) {
        Skill const* skill = world.getSkillByName(name);
        // Unknown and invisible skills are passed over before the count goes up, so they neither
        // use up maxRows nor break the alternation of the stripes.
        if (!skill || !skill->getVisibility()) continue;
        auto row = GUIFrame::frame(getClientWidth(), 0);
        row->setIsAutoHeight(true);
        row->setLayout(LayoutStretchRow, 0);
        row->setLayoutAnchor(AnchorBottom | AnchorCenterX);
        row->setClientMargin(int(XY(8)), 0, int(XY(8)), 0);

        // The value is built before the name because the name gets the width it leaves: in a row
        // 200 wide, a value of 40 leaves 200 - 40 - 4 = 156. The floor of 0 guards against a value
        // wider than the row.
        auto valueLabel = GUILabel::labelWithString(formatValue(*skill, value, flags), font, 0, 0,
                                                    false);
        valueLabel->setColor(valueColour);
        valueLabel->setOpacity(opacity);
        std::string const& titleText = skill->getTitle();
        bool const oneWord = titleText.find(' ') == std::string::npos;
        auto nameLabel = GUILabel::labelWithString(
            titleText, font,
            std::max(0, row->getClientWidth() - static_cast<int>(valueLabel->getWidth()) - 4), 0,
            oneWord);
        nameLabel->setColor(nameColour);
        nameLabel->setOpacity(opacity);
        row->addWidget(nameLabel);
        row->addWidget(valueLabel);

        // The first, third and fifth shown rows get a background. If the tile can't be had, the
        // row simply stays plain.
        if (rows % 2 == 0) {
            if (auto tile = Tileset::tilesetWithTile(0, 5, kSkillsRowTile, 8)) {
                // These three flags don't exclude one another; a single tile may be dimmed, tinted
                // and drawn with the shader.
                if (flags & FlagPending) tile->setOpacity(128, true);
                if (flags & FlagStripe) tile->setColor(kSkillsStripeColour);
                if (flags & FlagGrey) tile->setCustomShader("blackandwhite");
                row->addTileset(tile);
            }
        }
        appendSkillsWidget(*this, row);
        ++rows;
        result = true;
        if (maxRows >= 1 && rows >= maxRows) break;
    }
    // Added after the rows, so it gets the highest order and stands on top. A title alone also
    // makes the result true, even if no skill was shown.
    if (!title.empty()) {
        auto frame = GUIFrame::frame(getWidth(), 0);
        frame->setIsAutoHeight(true);
        frame->setClientMargin(int(XY(4)), 0, int(XY(4)), 0);
        frame->setLayout(LayoutColumn, 0);
        auto view = GUICustomRichTextView::customRichText(
            {static_cast<float>(frame->getClientWidth()), 0});
        view->setIsAutoHeight(true);
        // Starts from the view's own decoration, so that just the colour differs from its
        // defaults.
        TextDecoration decoration = view->getDecoration();
        decoration.color = Gui::Default::Color("title");
        view->pushDecoration(decoration);
        view->setText(title, 0, true);
        frame->addWidget(view);
        appendSkillsWidget(*this, frame);
        result = true;
    }
    return result;
}
