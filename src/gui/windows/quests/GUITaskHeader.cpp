// GUITaskHeader and GUIQuestText. GL thread only.
#include "gui/windows/quests/GUITaskHeader.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "platform/gl/DrawPrimitives.h"
#include "platform/gl/GLState.h"
#include "templates/Npc.h"
#include "templates/TaskTemplates.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

// ---- GUIQuestText ---------------------------------------------------------------

std::shared_ptr<GUIQuestText> GUIQuestText::questText(int width) {
    return Morvik::create<GUIQuestText>(width);
}

GUIQuestText::GUIQuestText(int width) : width_(width) {}

GUIQuestText::~GUIQuestText() = default;

void GUIQuestText::init_construct() {
    GUIFrame::init_construct();
    setWidth(width_);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorLeft | AnchorTop);
    setClientMargin(int(XY(48)), int(XY(20)), int(XY(40)), int(XY(10)));
    // The wrap width is what the margins above leave, so they must be set first. On a frame
    // narrower than its side margins the clamp gives 0 instead of a negative wrap.
    int const wrap = std::max(0, getClientWidth());
    storyLabel_ = GUILabel::labelWithString("", Gui::Default::Font::normalFont(), wrap, 0, false);
    storyLabel_->setColor(Gui::Default::Color("standart"));
    npcLabel_ = GUILabel::labelWithString("", Gui::Default::Font::largeFont(), wrap, 0, false);
    npcLabel_->setColor(Gui::Default::Color("standart"));
    // A column stacks from the bottom up: the name stands above the story.
    addWidget(storyLabel_);
    addWidget(npcLabel_);
    addTileset(
        Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/general/frames/panel_yellow_", 8));
}

void GUIQuestText::clearContent() {
    npcLabel_->setString("");
    storyLabel_->setString("");
    updateLayout();
}

void GUIQuestText::setTask(int taskId) {
    // The early return leaves the previous name and story standing; clearContent is the way to
    // empty them.
    World& world = World::sharedInstance();
    Task const* task = world.getTaskById(taskId);
    if (!task) return;
    Npc const* npc = world.getNpcById(task->get<"npc">());
    // An unknown NPC empties the name, so the last task's speaker does not stay above the new
    // story.
    npcLabel_->setString(npc ? npc->get<"title">() + ":" : std::string());
    // A task the player does not hold has no TaskVO and shows its description, just like a held
    // one that is not ready yet.
    TaskVO const* held = world.user().getTaskVOById(taskId);
    storyLabel_->setString(held && held->getFinish() ? task->get<"finishText">()
                                                     : task->get<"description">());
    updateLayout();
}

// ---- GUITaskHeader --------------------------------------------------------------

std::shared_ptr<GUITaskHeader> GUITaskHeader::taskHeader(int width) {
    return Morvik::create<GUITaskHeader>(width);
}

GUITaskHeader::GUITaskHeader(int width) : width_(width) {}

GUITaskHeader::~GUITaskHeader() = default;

void GUITaskHeader::init_construct() {
    GUIFrame::init_construct();
    setWidth(width_);
    textPanel_ = GUIListPanel::listPanel(false, false);
    textPanel_->setScrollMode(GUIScroll::ModeHidden);
    // The panel starts at XY(340) (see refreshTask), so taking off XY(380) leaves about XY(40)
    // free on its right.
    textPanel_->setWidth(std::max(0, width_ - int(XY(380))));
    addWidget(textPanel_, 0);
    // The text is built to the list's inner width, so the panel must have its width before this.
    questText_ = GUIQuestText::questText(textPanel_->getListClientWidth());
    textPanel_->addListItem(questText_);
    portrait_ = GUILazySprite::lazySprite("", 0);
    portrait_->setIsPined(true);
    addWidget(portrait_, 2);
}

void GUITaskHeader::setTask(int taskId) {
    taskId_ = taskId;
    // This must run before setNpcPicture: it sets the header's height, and the portrait is placed
    // from that height.
    refreshTask();
    World& world = World::sharedInstance();
    Task const* task = world.getTaskById(taskId);
    Npc const* npc = task ? world.getNpcById(task->get<"npc">()) : nullptr;
    setNpcPicture(npc ? npc->get<"picture">() : std::string());
}

// Rereads the text of the stored task and leaves the portrait alone, so a task event does not load
// the picture again. The sizes are fixed: 400 units of header less 20 above and 20 below give a
// panel of 360.
void GUITaskHeader::refreshTask() {
    setHeight(int(XY(400)));
    textPanel_->setHeight(int(XY(400)) - 2 * int(XY(20)));
    textPanel_->setPosition(int(XY(340)), getHeight() - int(XY(20)), AnchorLeft | AnchorTop);
    questText_->setTask(taskId_);
    // The list is refreshed last, because the new text can change the height of its one item.
    textPanel_->refreshList();
}

// With a header of 400 units the portrait's bottom lies at 400 - 606 = -206. The height must
// already be set when this is called.
void GUITaskHeader::setNpcPicture(std::string const& name) {
    portrait_->loadImage(name, 0);
    // Its bottom reaches below the header; the content is drawn over it.
    portrait_->setPosition(int(XY(428)), getHeight() - int(XY(606)), AnchorRight | AnchorBottom);
}

// The stored task id stays, so a later refreshTask fills in the text again but not the portrait.
void GUITaskHeader::clearContent() {
    questText_->clearContent();
    portrait_->loadImage("", 0);
}

void GUITaskHeader::draw() {
    // The blend function is shared GL state: it is saved here and put back at the end, so what is
    // drawn next does not inherit this one.
    engine::BlendFunc const saved = engine::GLState::getBlendFunc();
    engine::DrawPrimitives::setDrawColor4F(0, 0, 0, 0.5f);
    engine::GLState::blendFunc(engine::kBlendAlpha);
    engine::DrawPrimitives::drawSolidRect({XY(2), 0},
                                          {float(getWidth()) - XY(2), float(getHeight()) + XY(4)});
    engine::GLState::blendFunc(saved);
}
