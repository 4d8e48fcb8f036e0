// GUIPresets. GL thread only.
#include "gui/windows/character/GUIPresets.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/toolkit/SelectionActions.h"
#include "gui/windows/character/GUIPresetsPages.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <initializer_list>

namespace {

// GUIPresetsPages.cpp declares 357, 360, 361 and 362 again under its own names. The numbers must
// stay the same in both, or a button there would queue an event that this panel does not hear.
constexpr Evt EvtPresetRemoveAsk = static_cast<Evt>(357);
constexpr Evt EvtPresetEdit = static_cast<Evt>(360);
constexpr Evt EvtPresetsBack = static_cast<Evt>(361);
constexpr Evt EvtPresetSaveAsk = static_cast<Evt>(362);
constexpr Evt EvtPresetRemoved = static_cast<Evt>(228);
constexpr Evt EvtPresetSaved = static_cast<Evt>(229);
constexpr Evt EvtPresetFailed = static_cast<Evt>(231);

// One list serves both onOpen and onClose, so each listener added is taken off again. A new event
// needs an entry here as well as a branch in onEvent.
constexpr std::initializer_list<Evt> kPresetsEvents{
    EvtPresetEdit,    EvtPresetRemoveAsk, EvtPresetsBack, EvtPresetSaveAsk,
    EvtPresetRemoved, EvtPresetSaved,     EvtPresetFailed};

// The pointer leads into the player state's own map and is null for an unknown id. Use it at once
// and look the id up again later, since the entry may be gone by then.
Preset const* findPreset(int id) {
    auto const& presets = World::sharedInstance().user().getPresets();
    auto it = presets.find(id);
    return it == presets.end() ? nullptr : &it->second;
}

} // namespace

GUIPresets::GUIPresets(engine::Size const& size) : size_(size) {}

GUIPresets::~GUIPresets() = default;

void GUIPresets::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(int(size_.width), int(size_.height));
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    // With the flag cleared the panel starts as not open, so the first openWithPlace takes the
    // open() path.
    unsetBits(FlagOpen);
    setIsVisible(false);

    tabs_ = GUITabPanel::tabPanelDefault(getClientWidth());
    tabs_->setDelegate(this, kTabsTag);
    tabs_->addTabWithBody(GUILazySprite::lazySprite("static/data/gui/icons/presetsList.png", 0),
                          kListTab, false, 0);
    tabs_->addTabWithBody(GUILazySprite::lazySprite("static/data/gui/icons/presetEdit.png", 0),
                          kEditTab, false, 0);

    caption_ = GUITabPanel::tabPanelCaptionFrameDefault(getWidth(), true);
    caption_->setLayout(LayoutRow, 0);
    caption_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    captionLabel_ = GUILabel::labelWithString(Morvik::translate("Список комплектов"),
                                              "static/data/font/large_bold.fnt", 0, 0, false);
    captionLabel_->setColor(Gui::Default::Color("title"));
    caption_->addWidget(captionLabel_);

    // The pages get what the tabs and the caption leave: a client height of 600 with 50 and 40
    // taken gives 510. The lower bound of 0 keeps a panel that is too small from passing on a
    // negative height.
    int const contentHeight =
        std::max(0, getClientHeight() - tabs_->getHeight() - caption_->getHeight());
    content_ = GUIFrame::frame(getClientWidth(), contentHeight);
    int const margin = int(XY(8));
    content_->setClientMargin(margin, margin, margin, margin);
    listPage_ = GUIPresetsListPage::presetsListPage(content_->getClientWidth(),
                                                    content_->getClientHeight());
    editPage_ = GUIPresetsEditPage::presetsEditPage(content_->getClientWidth(),
                                                    content_->getClientHeight());
    // Both pages lie in the same corner at the same size, so only one may be open at a time. Both
    // start closed; onOpen, onEvent and backToList_ do the switching.
    for (std::shared_ptr<GUIFrame> page :
         {std::shared_ptr<GUIFrame>(listPage_), std::shared_ptr<GUIFrame>(editPage_)}) {
        page->setIsPined(true);
        page->setPosition(content_->getClientLeft(), content_->getClientBottom(),
                          AnchorLeft | AnchorBottom);
        content_->addWidget(page);
        page->close();
    }

    // Top to bottom: tabs, caption, content.
    addWidget(tabs_, 0, 1);
    addWidget(caption_, 0, 2);
    addWidget(content_, 0, 3);
}

void GUIPresets::openWithPlace(std::string const& place) {
    place_ = place;
    // Already open (another page switched the place): the list follows.
    if (isOpen())
        backToList_();
    else
        open();
}

// The id counts only outside list mode: (false, 0) gives the caption for a new preset, (false, 7)
// the one for editing, (true, 7) the list caption.
void GUIPresets::refreshFilterLabel(bool listMode, int presetId) {
    char const* text = listMode        ? "Список комплектов"
                       : presetId != 0 ? "Редактирвание комплекта"
                                       : "Создание комплекта";
    captionLabel_->setString(Morvik::translate(text));
}

// The preset's place must be set beforehand, since it picks the items. An item gives one entry
// whatever its count there, and the keys run without gaps: counts of 1, 0 and 2 give entries 0 and
// 1. The old item list is replaced as a whole.
void GUIPresets::fillPresetFromSlots(Preset& preset) {
    std::string const place = preset.get<"place">();
    AmfLongMap<PresetItem> items;
    int key = 0;
    for (auto const& [id, item] : World::sharedInstance().user().getBag().getItems()) {
        if (item.getPlaceCount(place) == 0) continue;
        PresetItem entry;
        entry.set<0>(item.getSlot());
        entry.set<1>(item.getId());
        entry.set<2>(item.getItemTplId());
        items[key++] = entry;
    }
    preset.set<3>(items);
}

void GUIPresets::savePreset(int id, std::string const& name) {
    Preset preset;
    preset.set<0>(id);
    preset.set<1>(name);
    preset.set<2>(place_);
    fillPresetFromSlots(preset);
    // False asks for a full save with the items; the rename window passes true. The result is not
    // read, because the panel goes back to its list either way.
    World::sharedInstance().user().savePreset(preset, false);
}

void GUIPresets::onOpen() {
    listPage_->open();
    // Filled after the page is open, because the page's onOpen makes the button row and fits the
    // list above it.
    listPage_->refreshList(place_);
    tabs_->selectTabById(kListTab, false);
    GUIFrame::onOpen();
    for (Evt evt : kPresetsEvents) Model::sharedInstance()->addEventListener(evt, this);
}

void GUIPresets::onClose() {
    GUIFrame::onClose();
    for (Evt evt : kPresetsEvents) Model::sharedInstance()->removeEventListener(evt, this);
    listPage_->close();
    editPage_->close();
    // Queued after this panel has stopped listening, so it is meant for other listeners. Should
    // the panel be open again by delivery, it merely refreshes the list.
    Model::sharedInstance()->scheduleEvent(EvtPresetsBack, {});
}

void GUIPresets::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // A tab only queues an event, as the page buttons do, and the pages change in onEvent. The
    // edit tab sends id 0 and so starts a new preset.
    if (evt == EvtWidgetOtherSelected && eventId == kTabsTag) {
        if (param.value == kListTab)
            Model::sharedInstance()->scheduleEvent(EvtPresetsBack, {});
        else if (param.value == kEditTab)
            Model::sharedInstance()->scheduleEvent(EvtPresetEdit, {{"id", 0}});
        return;
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

void GUIPresets::askRemove_(int id) {
    Preset const* preset = findPreset(id);
    auto screen = ScreenPort::current();
    if (!preset || !screen) return;
    // The title is the player's own text: shown as text, never as mark-up.
    std::string const title = "<b>" + Utils::escapeMarkup(preset->get<"title">()) + "</b>";
    std::string const text = Morvik::translate(
        Morvik::format(Morvik::translate("Вы уверены, что хотите удалить комплект \"%s\""), title));
    std::list<GUIAlertButtonWithTag> buttons{
        GUIAlertButtonWithTag(Morvik::translate("Удалить"), "Red",
                              [id] {
                                  // The alert is answered later, so the button keeps the id and
                                  // not the pointer found above. If the preset has gone meanwhile,
                                  // the push does nothing.
                                  if (Preset const* still = findPreset(id))
                                      World::sharedInstance().user().removePreset(*still);
                              }),
        GUIAlertButtonWithTag(Morvik::translate("Оставить"), "Green")};
    screen->showAlert(Morvik::translate("Комплекты"), text, buttons, false, true, {});
}

// With the list already showing, only its rows are rebuilt. Otherwise the edit page closes before
// the list opens, and a name typed there is dropped. Calling it twice is harmless: a save comes
// here at once and again when its result arrives.
void GUIPresets::backToList_() {
    if (listPage_->isOpen()) {
        listPage_->refreshList(place_);
        return;
    }
    tabs_->selectTabById(kListTab, false);
    editPage_->close();
    listPage_->open();
    listPage_->refreshList(place_);
    refreshFilterLabel(true, 0);
}

void GUIPresets::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtPresetRemoveAsk) {
        askRemove_(getEventData<int>(data, "id", 0));
    } else if (evt == EvtPresetEdit) {
        // An event without an id counts as id 0, a new preset. If the edit page is already open,
        // it is rebuilt for this id.
        int const id = getEventData<int>(data, "id", 0);
        tabs_->selectTabById(kEditTab, false);
        listPage_->close();
        editPage_->openWithPresetId(id);
        refreshFilterLabel(false, id);
    } else if (evt == EvtPresetSaveAsk) {
        // The worn items are gathered now, on delivery of the event, and not at the moment of the
        // push.
        savePreset(getEventData<int>(data, "id", 0), getEventData<std::string>(data, "name", ""));
        backToList_();
    } else if (evt == EvtPresetsBack || evt == EvtPresetRemoved || evt == EvtPresetSaved ||
               evt == EvtPresetFailed) {
        backToList_();
    }
    GUIFrame::onEvent(evt, sender, data);
}
