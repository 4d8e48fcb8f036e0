/*
 * Shows help parts and chapters from World and keeps the list, the chapter panel and the window in
 * step through one event. A press on a chapter row schedules kEvtHelpChapter; the rows then set
 * their pressed state, the matching part unfolds, the panel rebuilds its content and the open
 * window stores both ids. The window sends the same event when it opens, so the first display and
 * a later choice take the same path. Folding a part by its own button stays local and sends
 * nothing.
 */
#include "gui/windows/settings/GUIHelpWindow.h"

#include "amf/AmfLongMap.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Create.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace {

// Carries "chapterId" and "partId" as ints. The listeners here read a missing field as 0, which
// the window also uses for no chapter chosen yet.
constexpr Evt kEvtHelpChapter = static_cast<Evt>(378);
constexpr int kLeftMiddle = AnchorLeft | AnchorCenterY;

// The chapters of a part, sorted.
std::vector<HelpChapter> chaptersOf(int partId) {
    // Holds copies, so sorting leaves World's own collection as it is. A part without chapters
    // gives an empty vector, which both callers handle.
    std::vector<HelpChapter> chapters;
    for (auto const& [id, chapter] : World::sharedInstance().getHelpChapters())
        if (chapter.get<"helpPartId">() == partId) chapters.push_back(chapter);
    std::sort(chapters.begin(), chapters.end(), chaptersSortFunc);
    return chapters;
}

} // namespace

// Records with (order, id) of (1, 7), (1, 3) and (0, 9) come out as ids 9, 3, 7. Equal records
// compare false both ways, as list::sort requires.
bool partsSortFunc(HelpPart const& a, HelpPart const& b) {
    if (a.get<"order">() != b.get<"order">()) return a.get<"order">() < b.get<"order">();
    return a.get<"id">() < b.get<"id">();
}

// std::sort does not keep equal elements in place, so the id decides between chapters of the same
// order and the rows don't change places between builds.
bool chaptersSortFunc(HelpChapter const& a, HelpChapter const& b) {
    if (a.get<"order">() != b.get<"order">()) return a.get<"order">() < b.get<"order">();
    return a.get<"id">() < b.get<"id">();
}

// ---- GUIHelpSubgroupItem ------------------------------------------------------

std::shared_ptr<GUIHelpSubgroupItem>
GUIHelpSubgroupItem::helpSubgroupItem(int width, HelpChapter const& chapter) {
    return Morvik::create<GUIHelpSubgroupItem>(width, chapter);
}

// The chapter is copied into the row, because the vector the group item takes it from is gone once
// that item is built.
GUIHelpSubgroupItem::GUIHelpSubgroupItem(int width, HelpChapter const& chapter)
    : GUIFrame(width, 0), chapter_(chapter) {}

void GUIHelpSubgroupItem::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    setId(getChapterId());
    setLayout(LayoutRow, xy(8));
    setLayoutAnchor(kLeftMiddle);
    setClientMargin(xy(16), 0, xy(16), 0);
    endConnector_ = GUISprite::spriteWithName("static/data/gui/auction/auction_connecter_end.png");
    // Both connectors sit under the same key and one of them is visible at a time. A new row
    // starts as a middle row until setIsLast(true) swaps them.
    endConnector_->setIsVisible(false);
    connector_ = GUISprite::spriteWithName("static/data/gui/auction/auction_connecter.png");
    // The connector must exist by now, since its width is taken off the button: a client width of
    // 400 and a connector of 30 leave 400 - 30 - 4 = 366.
    button_ = GUIAuctionButton::buttonWithIcon(getClientWidth() - connector_->getWidth() - 4, "",
                                               chapter_.get<"title">(), xy(80),
                                               Gui::Default::Font::normalBold(), "", "");
    button_->setDelegate(this, 0);
    addWidget(endConnector_, 0, 2);
    addWidget(connector_, 0, 2);
    addWidget(button_, 0, 1);
    Model::sharedInstance()->addEventListener(kEvtHelpChapter, this);
}

void GUIHelpSubgroupItem::setIsLast(bool last) {
    connector_->setIsVisible(!last);
    endConnector_->setIsVisible(last);
    updateLayout();
}

// There is no separate flag: the visible connector is the state, so anything else that shows or
// hides it would change this answer.
bool GUIHelpSubgroupItem::getIsLast() const {
    return endConnector_->getIsVisible();
}

void GUIHelpSubgroupItem::setIsPressed(bool pressed) {
    button_->setIsPressed(pressed);
}

bool GUIHelpSubgroupItem::getIsPressed() const {
    return button_->getIsPressed();
}

// Rows act as a radio group without knowing each other: the one whose id matches is pressed and
// the others are released by the same event.
void GUIHelpSubgroupItem::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtHelpChapter)
        setIsPressed(getEventData<int>(data, "chapterId", 0) == getChapterId());
    GUIFrame::onEvent(evt, sender, data);
}

void GUIHelpSubgroupItem::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (sender != button_.get() || evt != EvtWidgetPush) return;
    // Pressed at once, without waiting for the scheduled event; the row chosen before is released
    // when that event arrives.
    setIsPressed(true);
    // The part id goes along so that the group item and the window can use it without looking the
    // chapter up.
    Model::sharedInstance()->scheduleEvent(
        kEvtHelpChapter,
        {{"chapterId", getChapterId()}, {"partId", int(chapter_.get<"helpPartId">())}});
}

// ---- GUIHelpGroupItem ---------------------------------------------------------

std::shared_ptr<GUIHelpGroupItem> GUIHelpGroupItem::helpGroupItem(int width, HelpPart const& part) {
    return Morvik::create<GUIHelpGroupItem>(width, part);
}

GUIHelpGroupItem::GUIHelpGroupItem(int width, HelpPart const& part)
    : GUIFrame(width, 0), part_(part) {}

void GUIHelpGroupItem::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    setId(getPartId());
    setLayout(LayoutColumn, xy(4));
    chapters_ = GUIFrame::frame(getClientWidth(), 0);
    chapters_->setIsAutoHeight(true);
    chapters_->setLayout(LayoutColumn, 0);
    // Matches the initial opened_ of false; the two must agree, or the first press on the part
    // would not unfold it.
    chapters_->setIsVisible(false);
    button_ = GUIAuctionButton::buttonWithIcon(getClientWidth(), part_.get<"picture">(),
                                               part_.get<"title">(), xy(120),
                                               Gui::Default::Font::normalBold(), "", "");
    button_->setDelegate(this, 0);
    button_->setLayout(LayoutColumn, xy(8));
    button_->setLayoutAnchor(kLeftMiddle);
    // The upward column: the chapters first, the button above them.
    addWidget(chapters_, 0, 2);
    addWidget(button_, 0, 1);
    std::vector<HelpChapter> const chapters = chaptersOf(getPartId());
    std::shared_ptr<GUIHelpSubgroupItem> last;
    // After the loop this is the row of the last chapter in sorted order, which gets the end
    // connector. It stays null for a part without chapters.
    for (HelpChapter const& chapter : chapters) last = addChapterButton(chapter);
    if (last) last->setIsLast(true);
    Model::sharedInstance()->addEventListener(kEvtHelpChapter, this);
}

// The widget count is read before the row is added, so three chapters get the keys 0, 1 and 2.
// Callers must therefore add chapters in display order. The row is returned so that the caller can
// mark the last one.
std::shared_ptr<GUIHelpSubgroupItem>
GUIHelpGroupItem::addChapterButton(HelpChapter const& chapter) {
    auto row = GUIHelpSubgroupItem::helpSubgroupItem(chapters_->getClientWidth(), chapter);
    // Below the rows before it: a higher key comes first, lowest in the
    // upward column.
    chapters_->addWidget(row, 0, chapters_->getWidgetCount());
    return row;
}

// Keeps the flag, the button and the chapters frame in agreement, so open or fold a part through
// here and not by its fields. Calling it again with the same value changes none of the three.
void GUIHelpGroupItem::setIsOpened(bool open) {
    opened_ = open;
    button_->setIsPressed(open);
    chapters_->setIsVisible(open);
    updateLayout();
}

void GUIHelpGroupItem::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // An event for another part is ignored and does not fold this one, so several parts can stand
    // open together.
    if (evt == kEvtHelpChapter && getEventData<int>(data, "partId", 0) == getPartId())
        setIsOpened(true);
    GUIFrame::onEvent(evt, sender, data);
}

void GUIHelpGroupItem::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    // Toggles from opened_ and not from the button's own state; the chosen chapter stays as it
    // was.
    if (sender == button_.get() && evt == EvtWidgetPush) setIsOpened(!opened_);
}

// ---- GUIHelpList ----------------------------------------------------------------

std::shared_ptr<GUIHelpList> GUIHelpList::helpList(int width, int height) {
    return Morvik::create<GUIHelpList>(width, height);
}

GUIHelpList::GUIHelpList(int width, int height) : GUIListPanel(false, false) {
    setWidthAndHeight(width, height);
}

void GUIHelpList::init_construct() {
    GUIListPanel::init_construct();
    setListSpace(xy(16));
}

// Clears first, so a second call replaces the rows. The parts are not sorted here; the caller
// passes them in order.
void GUIHelpList::setData(std::list<HelpPart> const& parts) {
    clearList();
    for (HelpPart const& part : parts)
        addListItem(GUIHelpGroupItem::helpGroupItem(getListClientWidth(), part));
}

// ---- GUIHelpInfo ----------------------------------------------------------------

std::shared_ptr<GUIHelpInfo> GUIHelpInfo::helpInfo() {
    return Morvik::create<GUIHelpInfo>();
}

void GUIHelpInfo::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, 0);
    setClientMargin(xy(16), xy(16), xy(16), xy(16));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    Model::sharedInstance()->addEventListener(kEvtHelpChapter, this);
}

void GUIHelpInfo::setData(int chapterId) {
    // A repeated event for the same chapter, such as the one sent on reopening, costs no rebuild.
    if (chapterId == chapterId_) return;
    removeAllWidgets();
    // Stored before the lookup, so an unknown id also counts as current and is not searched for
    // again while it stays so.
    chapterId_ = chapterId;
    HelpChapter const* chapter = World::sharedInstance().getHelpChapterById(chapterId);
    if (!chapter) return;
    // Each part above the ones after it: a later one takes a higher key,
    // comes first and stands lowest in the upward column.
    std::vector<std::shared_ptr<GUIWidget>> parts;
    auto const title = Gui::Default::Color("title");
    // Here and below an empty field adds no widget, so the column has no blank entry for it.
    if (std::string const& text = chapter->get<"title">(); !text.empty()) {
        auto label = GUILabel::labelWithString(text, "static/data/font/huge_bold.fnt", 0, 1, false);
        label->setColor(title);
        parts.push_back(label);
    }
    if (std::string const& text = chapter->get<"caption">(); !text.empty()) {
        auto label = GUILabel::labelWithString(text, Gui::Default::Font::largeBold(), 0, 1, false);
        label->setColor(title);
        parts.push_back(label);
    }
    if (std::string const& picture = chapter->get<"picture">(); !picture.empty())
        parts.push_back(GUILazySprite::lazySprite(picture, 0));
    if (std::string const& text = chapter->get<"description">(); !text.empty()) {
        auto view = GUICustomRichTextView::customRichText({float(getClientWidth()), 0});
        // The base font and colour are pushed before setText, so that they are in place when the
        // text is set.
        view->pushDecoration(
            TextDecoration(false, "static/data/font/large.fnt", Gui::Default::Color("standart")));
        view->setText(text, 0, false);
        parts.push_back(view);
    }
    // The panel was emptied above, so keys start at 0: a chapter with title, picture and
    // description but no caption gets 0, 1 and 2.
    for (auto const& part : parts) addWidget(part, 0, getWidgetCount());
}

// Resetting the id matters as much as removing the widgets: with the old id kept, setData for that
// chapter would return early and leave the panel empty.
void GUIHelpInfo::clearData() {
    chapterId_ = 0;
    removeAllWidgets();
}

void GUIHelpInfo::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtHelpChapter) setData(getEventData<int>(data, "chapterId", 0));
    GUIFrame::onEvent(evt, sender, data);
}

// ---- GUIHelpWindow ----------------------------------------------------------------

std::shared_ptr<GUIHelpWindow> GUIHelpWindow::helpWindow() {
    return Morvik::create<GUIHelpWindow>();
}

GUIHelpWindow::GUIHelpWindow() : GUIWindow2("helpInfo", Big, 0) {}

GUIHelpWindow::~GUIHelpWindow() = default;

void GUIHelpWindow::init_construct() {
    GUIWindow2::init_construct();
    setSuperTitle(Morvik::translate("Справочник"));
    setDefaultSizeAndPlace(2.0f);
    setLayout(LayoutRow, 0);
    setIsStayAlone(true);
    // Comes last because it reads the client size and layout space set above.
    setupWidgets();
}

// Can be called again to rebuild from World's current data: the old widgets are taken out first,
// and on the first call the null pointers are skipped. New widgets show no choice until the next
// kEvtHelpChapter, which onOpen sends.
void GUIHelpWindow::setupWidgets() {
    for (std::shared_ptr<GUIWidget> const& old :
         {std::shared_ptr<GUIWidget>(list_), std::shared_ptr<GUIWidget>(separator_),
          std::shared_ptr<GUIWidget>(info_)})
        if (old) removeWidget(old);
    list_.reset();
    separator_.reset();
    info_.reset();

    list_ = GUIHelpList::helpList(getClientWidth() / 2, getClientHeight());
    separator_ = GUISeparator::createWithImage("static/data/gui/panels/defaultV.png", 0, true);
    info_ = GUIHelpInfo::helpInfo();
    // The panel takes what the list and separator leave, less the two gaps between three widgets.
    // With a client width of 1001, a separator of 10 and no gap, the list gets 500 and the panel
    // 491, so the odd pixel goes to the panel.
    info_->setWidthAndHeight(getClientWidth() - separator_->getWidth() - list_->getWidth() -
                                 2 * getLayoutSpace(),
                             getClientHeight());
    // The row places higher keys first: list, separator, panel.
    addWidget(list_, 0, 3);
    addWidget(separator_, 0, 2);
    addWidget(info_, 0, 1);

    std::list<HelpPart> parts;
    for (auto const& [id, part] : World::sharedInstance().getHelpParts()) parts.push_back(part);
    parts.sort(partsSortFunc);
    list_->setData(parts);
    // A chapter chosen earlier survives a rebuild; the default is picked only while none is set.
    if (!parts.empty() && chapterId_ == 0) {
        partId_ = parts.front().get<"id">();
        std::vector<HelpChapter> const chapters = chaptersOf(partId_);
        // If the first part has no chapters, the chapter id stays 0 while the part id is set, so
        // opening the window unfolds that part beside an empty panel.
        if (!chapters.empty()) chapterId_ = chapters.front().get<"id">();
    }
}

void GUIHelpWindow::onOpen() {
    // Sent before the window registers itself, since it already holds these ids; the event is for
    // the rows, the parts and the panel.
    Model::sharedInstance()->dispatchEvent(kEvtHelpChapter,
                                           {{"chapterId", chapterId_}, {"partId", partId_}});
    Model::sharedInstance()->addEventListener(kEvtHelpChapter, this);
    GUIWindow2::onOpen();
}

void GUIHelpWindow::onClose() {
    // Pairs with the registration in onOpen. The ids are members and outlast the closing, which is
    // how the next opening finds them.
    Model::sharedInstance()->removeEventListener(kEvtHelpChapter, this);
    GUIWindow2::onClose();
}

void GUIHelpWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtHelpChapter) {
        // Both ids are replaced together, so the pair sent by onOpen comes from one and the same
        // event or from the default choice.
        partId_ = getEventData<int>(data, "partId", 0);
        chapterId_ = getEventData<int>(data, "chapterId", 0);
    }
    GUIWindow2::onEvent(evt, sender, data);
}
