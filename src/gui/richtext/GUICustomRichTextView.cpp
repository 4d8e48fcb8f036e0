// The game mark-up view: the tag table and its dispatcher, the operations
// handlers place widgets with, and taps on active areas. GL thread only.
#include "gui/richtext/GUICustomRichTextView.h"

#include "app/bus/Model.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/richtext/TagArgs.h"
#include "templates/ProfessionTemplates.h"
#include "templates/ProgressionTemplates.h"
#include "templates/QueueTemplates.h"
#include "world/World.h"

#include <iterator>
#include <string_view>
#include <utility>

namespace {

// Like the three lookups after it, gives an empty name when the id has no record, so a bad id in a
// text never dereferences null.
std::string reputationIcon(int id) {
    auto const* record = World::sharedInstance().getReputationById(id);
    return record ? record->get<"infoPicture">() : std::string();
}

std::string rankIcon(int id) {
    auto const* record = World::sharedInstance().getRankById(id);
    return record ? record->get<"bigIcon">() : std::string();
}

std::string rank2Icon(int id) {
    auto const* record = World::sharedInstance().getRank2ById(id);
    return record ? record->get<"bigIcon">() : std::string();
}

std::string queueIcon(int id) {
    auto const* record = World::sharedInstance().getQueueTplById(id);
    return record ? record->get<"thumbnail">() : std::string();
}

using Handler = bool (GUICustomRichTextView::*)(GUIFrame*, RichTextWidgets,
                                                GUICustomRichTextView::TagArgs const&);

// One row per tag name. Either `handler` or `lookup` is set, the other is null; processTag tests
// `lookup` first and otherwise calls `handler` unchecked, so a row with both null would crash.
struct TagRow {
    std::string_view name;
    Handler handler;
    GUICustomRichTextView::IconLookup lookup;
};

#define MORVIK_TAG_ROW(name, handler) {name, &GUICustomRichTextView::handler, nullptr},
#define MORVIK_ICON_ROW(name, lookup) {name, nullptr, &lookup},
TagRow const kTags[] = {MORVIK_RICH_TEXT_TAGS(MORVIK_TAG_ROW, MORVIK_ICON_ROW)};
#undef MORVIK_TAG_ROW
#undef MORVIK_ICON_ROW
// Adding or removing a tag in MORVIK_RICH_TEXT_TAGS stops the build here until the count is
// changed too.
static_assert(std::size(kTags) == 50);

} // namespace

GUICustomRichTextView::GUICustomRichTextView(engine::Size const& size,
                                             engine::Point const& position)
    : GUIRichTextView(size, position) {
    // The view is its own delegate, which is why onWidgetAction compares the sender with `this`.
    setDelegate(this, 0);
}

GUICustomRichTextView::GUICustomRichTextView() {
    setDelegate(this, 0);
}

GUICustomRichTextView::~GUICustomRichTextView() = default;

namespace {

// One maker shared by all views, constructed on first use and empty until setItemCellMaker is
// called.
GUICustomRichTextView::ItemCellMaker& itemCellMaker() {
    static GUICustomRichTextView::ItemCellMaker maker;
    return maker;
}

} // namespace

// Replaces the maker for every view; with an empty one, item tags draw nothing.
void GUICustomRichTextView::setItemCellMaker(ItemCellMaker maker) {
    itemCellMaker() = std::move(maker);
}

std::shared_ptr<GUICustomRichTextView>
GUICustomRichTextView::customRichText(engine::Size const& size) {
    return Morvik::create<GUICustomRichTextView>(size, engine::Point{0, 0});
}

void GUICustomRichTextView::setText(std::string const& text, int lineSpacing, bool force) {
    smileCount_ = 0;
    GUIRichTextView::setText(text, lineSpacing, force);
}

// Splits the inside of a tag: "Top 12,0" gives the name "top" and the arguments "12" and "0". The
// name is lower-cased, so tags match in any case.
void GUICustomRichTextView::parseTag(std::string const& inner, std::string& name, TagArgs& args) {
    std::string const raw = Utils::parseString(inner, "", " <");
    name = raw;
    name = Utils::strlwr(Utils::trim(name));
    // Cut by the length of `raw`, since `name` may have been shortened by the trim.
    std::string rest = inner.substr(raw.size());
    Utils::trim(rest);
    args.clear();
    // An argument holding nested mark-up stays whole, because its commas belong to the text and do
    // not separate arguments.
    if (rest.find('<') != std::string::npos)
        args.push_back(std::move(rest));
    else
        Utils::split(rest, ',', args);
}

// Finds the row for the tag and runs it. An empty name, an unknown name or a handler that returns
// false all end in the tag being shown literally, braces included.
RichTextWidgets GUICustomRichTextView::processTag(GUIFrame* frame, std::string const& inner) {
    std::string name;
    TagArgs args;
    parseTag(inner, name, args);
    if (name.empty()) return literal_(frame, inner);
    // Stays null and is passed by value, so a handled tag returns no widgets to the caller;
    // handlers put theirs into the frame themselves.
    RichTextWidgets const result;
    for (TagRow const& row : kTags) {
        if (row.name != name) continue;
        bool const handled = row.lookup ? processIconMacros(frame, result, args, row.lookup)
                                        : (this->*row.handler)(frame, result, args);
        return handled ? result : literal_(frame, inner);
    }
    return literal_(frame, inner);
}

// The braces are words of their own, a blank's width from the inner text.
RichTextWidgets GUICustomRichTextView::literal_(GUIFrame* frame, std::string const& inner) {
    RichTextWidgets made = processText(frame, "{");
    made = concatArray(made, processBlocks(frame, inner));
    return concatArray(made, processText(frame, "}"));
}

// Keeps only the current font face; the rest of the current decoration is dropped, unlike in
// boldCopy_.
TextDecoration GUICustomRichTextView::fresh_(engine::Color3B const& color) const {
    return TextDecoration(true, getDecoration().fontFace, color);
}

TextDecoration GUICustomRichTextView::boldCopy_(engine::Color3B const& color) const {
    TextDecoration copy = getDecoration();
    copy.color = color;
    copy.setBold(true);
    return copy;
}

// The decoration applies to this text alone: the push and the pop must stay paired around
// processBlocks, or the text that follows would inherit it.
RichTextWidgets GUICustomRichTextView::drawIn_(GUIFrame* frame, std::string const& text,
                                               TextDecoration const& decoration) {
    pushDecoration(decoration);
    RichTextWidgets made = processBlocks(frame, text);
    popDecoration();
    return made;
}

// A text may be laid out as several widgets, so each gets its own area with the same data and a
// tap on any of them reports the same thing.
void GUICustomRichTextView::addAreas_(RichTextWidgets const& widgets, EventData const& data) {
    if (!widgets) return;
    for (auto const& widget : *widgets) addActiveArea(RichTextActiveArea(widget, data));
}

RichTextWidgets GUICustomRichTextView::title_(GUIFrame* frame, std::string const& text,
                                              TextDecoration const& decoration,
                                              EventData const& data) {
    RichTextWidgets made = drawIn_(frame, text, decoration);
    addAreas_(made, data);
    return made;
}

// Returns true even when nothing is drawn, so an unknown item, an unset maker or a null cell
// leaves a gap instead of the literal tag. Without arguments the id is 0.
bool GUICustomRichTextView::itemCell_(GUIFrame* frame, TagArgs const& args,
                                      std::string const& background) {
    int const id = args.empty() ? 0 : RichText::readIntOfReal(args[0]);
    if (!World::sharedInstance().getItemTplById(id) || !itemCellMaker()) return true;
    if (auto cell = itemCellMaker()(background, id)) addWidget(frame, cell);
    return true;
}

// The widget comes back as a list of one, so callers can join it with other pieces or pass it to
// addAreas_.
RichTextWidgets GUICustomRichTextView::addWidget(GUIFrame* frame,
                                                 std::shared_ptr<GUIWidget> const& widget) {
    addVisible(frame, widget);
    return std::make_shared<std::vector<std::shared_ptr<GUIWidget>>>(1, widget);
}

RichTextWidgets GUICustomRichTextView::addSprite(GUIFrame* frame, std::string const& name) {
    return addWidget(frame, GUILazySprite::lazySprite(name, 0));
}

void GUICustomRichTextView::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam param) {
    if (sender != this || evt != EvtWidgetPush) return;
    // The areas are hit-tested in the view's own space, so the tap point is converted first; a tap
    // outside them all is dropped.
    engine::Point const point = convertToNodeSpace({float(param.x), float(param.y)});
    RichTextActiveArea const* area = hitTest(point);
    if (!area) return;
    // Works on a copy, so the "item" entry added for this tap does not stay in the area's own
    // data.
    EventData data = area->getData();
    data["item"] = area->widget;
    Model::sharedInstance()->scheduleEvent(EvtRichTextArea, data);
}
