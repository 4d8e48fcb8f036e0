/*
 * Builds the settings form of a chat tab and carries its edits back to the tab. init_construct
 * copies the tab's data into working_ and initial_ and makes a box for each channel and message
 * kind on offer; pushes then change working_ through onWidgetAction, and saveChanges_ compares the
 * two copies. A box is recognised by its delegate parameter, while its id holds a channel bit or a
 * running number that kinds_ turns into a code. The layout takes two passes: the rows find their
 * natural width first, then one common width is set on them. The tab is locked anew at each use,
 * since it may go while the panel is open.
 */
#include "gui/windows/chat/GUITabSettingsPanel.h"

#include "amf/AmfMap.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/HtmlColor.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatChannelTab.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "templates/ChatTemplates.h"
#include "templates/LoadedTemplates.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

namespace Button = Gui::Default::Button;

constexpr int kTabSettingsPopup = 10;
constexpr int kVisibleRows = 4;
constexpr char const* kPanelSkin =
    "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_";

bool contains(std::vector<std::string> const& list, std::string const& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

int userBit() {
    // Without a "user" channel no bit is added.
    ChatChannel const* user = World::sharedInstance().getChannelByCode("user");
    return user ? user->get<"bit">() : 0;
}

// Decides whether Save writes anything. A field that is not compared here would be lost when it is
// the only one changed. The lists are compared in order: if "a" is checked and then unchecked
// again, {"a", "b"} becomes {"b", "a"}, which counts as a change.
bool same(ChatTabData const& a, ChatTabData const& b) {
    return a.getId() == b.getId() && a.getTitle() == b.getTitle() && a.getMask() == b.getMask() &&
           a.getSysOff() == b.getSysOff() && a.getSysOn() == b.getSysOn() &&
           a.getVitualMode() == b.getVitualMode() &&
           a.getShowUnreadMessages() == b.getShowUnreadMessages();
}

// A column of boxes in a list showing at most four of them. The column
// stacks upward, so the box added first stands lowest.
struct BoxColumn {
    std::shared_ptr<GUIFrame> column;
    std::shared_ptr<GUIListPanel> list;
    int boxes = 0;
    // The height of the box added last stands for every row, so the boxes of one column should be
    // equally high.
    int lastHeight = 0;

    BoxColumn() : column(GUIFrame::frameAuto()), list(GUIListPanel::listPanel(false, false)) {
        column->setLayout(GUIFrame::LayoutColumn, 0);
        column->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    }
    void add(std::shared_ptr<GUIWidget> const& box) {
        column->addWidget(box);
        ++boxes;
        lastHeight = box->getHeight();
    }
    // Three boxes of height 40 give a list of 120, nine give 160, and a column without boxes gives
    // 0. The column is laid out first, so box widths must be set before this call.
    void sizeList(int width) {
        column->updateLayout();
        list->setWidthAndHeight(width, lastHeight * std::min(boxes, kVisibleRows));
    }
};

} // namespace

GUITabSettingsPanel::GUITabSettingsPanel(std::weak_ptr<GUIChatChannelTab> tab, bool /*a*/,
                                         bool noDelete)
    : tab_(std::move(tab)), noDelete_(noDelete) {}

GUITabSettingsPanel::~GUITabSettingsPanel() = default;

void GUITabSettingsPanel::init_construct() {
    GUIFrame::init_construct();
    setModuleName("tabSettingsPanel");
    // If the tab is already gone, the form starts from a default ChatTabData.
    if (auto tab = tab_.lock()) working_ = tab->getData();
    // Private messages always reach a tab: the bit is added before the
    // initial copy, so it alone is no change.
    working_.setMask(working_.getMask() | userBit());
    initial_ = working_;

    setLayout(LayoutColumn, int(XY(10)));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    int const margin = int(XY(10));
    setClientMargin(margin, margin, margin, margin);
    if (auto skin = Tileset::tilesetWithPattern(0, kPanelSkin, 8)) addTileset(skin);
    setDelegate(this, 0);

    auto buttons = GUIFrame::frame();
    buttons->setLayout(LayoutRow, int(XY(20)));
    buttons->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    buttons->setIsAutoWidth(true);
    buttons->setIsAutoHeight(true);
    save_ = Button::createActiveThinButtonFrame(Morvik::translate(std::string("Сохранить")));
    cancel_ = Button::createThinButtonFrame(Morvik::translate(std::string("Отменить")));
    std::vector<std::shared_ptr<SkinButton>> row{save_, cancel_};
    // Without this button delete_ stays null, and onWidgetAction tests it before comparing.
    if (!noDelete_) {
        delete_ = Button::createThinButtonFrame(Morvik::translate(std::string("Удалить")));
        row.push_back(delete_);
    }
    for (auto const& button : row) {
        button->setDelegate(this, 0);
        buttons->addWidget(button);
    }
    // The column stacks from the bottom: buttons first, the name last.
    addWidget(buttons);

    unreadBox_ = Button::createThinCheckboxFrame(
        Morvik::translate(std::string("Уведомления о непрочитанных сообщениях")));
    unreadBox_->setIsAutoWidth(true);
    unreadBox_->setIsChecked(working_.getShowUnreadMessages());
    unreadBox_->setDelegate(this, 0);
    addWidget(unreadBox_);

    BoxColumn channels;
    int const user = Morvik::Templates::getLoadedEnum("chatChannel", "user");
    auto const& records = Morvik::Templates::getLoadedChatChannels();
    // From the highest id down, so the lowest id stands on top.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        ChatChannel const& channel = it->second;
        // A channel that fails its check gets no box, but its bit in the mask stays as it was,
        // since only a pushed box changes a bit.
        if (!chatChannelCheckPasses(channel.get<"checkFunction">())) continue;
        // The user channel is left out because its bit was added to the mask above; a box would
        // let the player clear it.
        if (channel.get<"channel">() == user || channel.get<"hideInSettings">()) continue;
        std::string const icon = "static/data/gui/chat/channels/chatChannelIcon" +
                                 std::to_string(channel.get<"iconType">());
        auto box = Button::createThinCheckboxWithCustomCheckAndColorFrame(
            icon + ".png", icon + "s.png", channel.get<"title">(),
            engine::Color3B(HtmlColor(channel.get<"textColor">())));
        box->setIsAutoWidth(true);
        int const bit = channel.get<"bit">();
        // Checked when the mask holds all of the channel's bits: 4 & ~6 is 0, so a mask of 6
        // checks bit 4, while 4 & ~3 is 4 and a mask of 3 does not. A bit of 0 counts as checked.
        box->setIsChecked((bit & ~working_.getMask()) == 0);
        box->setDelegate(this, kChannelBox);
        // onWidgetAction takes the bit from this id when the box is pushed.
        box->setId(bit);
        channelBoxes_[bit] = box;
        channels.add(box);
    }
    channelList_ = channels.list;
    addWidget(channelList_);

    auto separator =
        GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0, false);
    addWidget(separator);

    std::vector<MsgType const*> types;
    // Important kinds and "log" get no box, so they cannot be switched from this panel. The vector
    // holds pointers, so sorting moves no records.
    for (auto const& [key, type] : World::sharedInstance().getMsgTypes())
        if (!type.get<"important">() && type.get<"code">() != "log") types.push_back(&type);
    // Highest "order" first (it stands lowest); a value that is no number counts as the lowest,
    // so the order stays a strict weak one.
    auto order = [](MsgType const* type) {
        double const value = type->get<"order">();
        return std::isnan(value) ? -std::numeric_limits<double>::infinity() : value;
    };
    // Orders of 2, NaN and 5 come out as 5, 2, NaN. Kinds with equal orders may come in either
    // order, as std::sort is not stable.
    std::sort(types.begin(), types.end(),
              [&order](MsgType const* a, MsgType const* b) { return order(a) > order(b); });
    BoxColumn kinds;
    int node = 0;
    for (MsgType const* type : types) {
        std::string const& code = type->get<"code">();
        auto box = Button::createThinCheckboxFrame(type->get<"title">());
        box->setIsAutoWidth(true);
        box->setDelegate(this, kKindBox);
        // An id is a number but a kind is known by its text code, so each box gets a running
        // number from 1 and kinds_ leads back to the code.
        box->setId(++node);
        kinds_[node] = code;
        // A filled "on" list decides alone: with {"b"} in it only "b" is checked. When it is empty
        // the "off" list counts, and {"a"} there leaves all but "a" checked.
        bool const shown = working_.getSysOn().empty() ? !contains(working_.getSysOff(), code)
                                                       : contains(working_.getSysOn(), code);
        box->setIsChecked(shown);
        kindBoxes_[code] = box;
        kinds.add(box);
    }
    kindList_ = kinds.list;
    addWidget(kindList_);

    auto name = GUIFrame::frame();
    name->setLayout(LayoutColumn, int(XY(10)));
    name->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    name->setIsAutoWidth(true);
    name->setIsAutoHeight(true);
    // This width is provisional; the final one is set at the end, when the panel's width is known.
    nameEdit_ = GUITextEdit::textEdit(
        {float(getClientWidth()), XY(56)}, true,
        TextDecoration(true, Gui::Default::Font::largeFont(), engine::Color3B{51, 51, 51}), true);
    if (auto skin = Tileset::tilesetWithRow(1, "static/data/gui/chat/chatInputLeft.png",
                                            "static/data/gui/chat/chatInputBody.png",
                                            "static/data/gui/chat/chatInputRight.png", 8))
        nameEdit_->setNormalTileset(skin);
    // saveChanges_ compares the typed text with this same translation, so both must be made the
    // same way.
    nameEdit_->setString(Morvik::translate(working_.getTitle()));
    nameEdit_->setDelegate(this, 0);
    auto caption = GUILabel::labelWithString(Morvik::translate(std::string("Название вкладки")),
                                             Gui::Default::Font::largeBold(), 0, 0, false);
    caption->setColor(Gui::Default::Color("standart"));
    // The caption above the edit.
    name->addWidget(nameEdit_);
    name->addWidget(caption);
    addWidget(name);

    // Every row as wide as the panel's client area, the lists sized again
    // around their columns.
    updateLayout();
    int const width = getClientWidth();
    // The width was read while the panel still sized itself to its rows. Fixing it now keeps the
    // later width changes of the rows from moving it again.
    setIsAutoWidth(false);
    separator->setSeparatorLength(width);
    buttons->setIsAutoWidth(false);
    buttons->setWidth(width);
    for (auto const& [bit, box] : channelBoxes_) {
        box->setIsAutoWidth(false);
        box->setWidth(width);
    }
    for (auto const& [code, box] : kindBoxes_) {
        box->setIsAutoWidth(false);
        box->setWidth(width);
    }
    // Comes after the boxes have their final width, because sizeList lays out the columns that
    // hold them.
    channels.sizeList(width);
    kinds.sizeList(width);
    // The columns enter their lists only now, when boxes, columns and lists have their sizes.
    channelList_->addListItem(channels.column);
    kindList_->addListItem(kinds.column);
    nameEdit_->setWidth(width);
    // The second pass is needed because the lists have changed height and the rows stacked above
    // them must move.
    updateLayout();
}

void GUITabSettingsPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                         WidgetParam param) {
    // Only pushes are handled here; other events go to the base class, and a handled push does
    // not.
    if (evt != EvtWidgetPush || !sender)
        return GUIFrame::onWidgetAction(sender, eventId, evt, param);
    // Null for a sender that is not a checkbox, so the button branches below compare the sender
    // itself.
    auto* box = dynamic_cast<Box*>(sender);
    // A box's delegate is the panel: the push toggles it here, then the
    // working copy follows its state.
    if (box) box->setIsChecked(!box->getIsChecked());
    if (box && eventId == kChannelBox) {
        // For bit 4 and a mask of 6, unchecking gives 6 & ~4 = 2 and checking again gives 2 | 4 =
        // 6.
        int const bit = box->getId();
        working_.setMask(box->getIsChecked() ? working_.getMask() | bit
                                             : working_.getMask() & ~bit);
    } else if (box && eventId == kKindBox) {
        auto const found = kinds_.find(box->getId());
        if (found == kinds_.end()) return;
        // The list is changed as a copy and then set back whole. Checking a box removes every
        // entry of its code, unchecking appends one.
        std::vector<std::string> off = working_.getSysOff();
        if (box->getIsChecked())
            off.erase(std::remove(off.begin(), off.end(), found->second), off.end());
        else
            off.push_back(found->second);
        working_.setSysOff(off);
    } else if (box && box == unreadBox_.get()) {
        working_.setShowUnreadMessages(box->getIsChecked());
    } else if (sender == save_.get()) {
        saveChanges_();
    } else if (sender == cancel_.get()) {
        // Nothing has to be undone: the edits live in working_, and the tab has not been touched.
        closePopup_();
    } else if (delete_ && sender == delete_.get()) {
        auto const tab = tab_.lock();
        auto const panel = WindowsScreenPort::chatPanel();
        // Needs both the tab and the chat panel; if either is gone, the push has no effect.
        if (tab && panel) panel->removeChannelTab(tab);
    }
}

void GUITabSettingsPanel::saveChanges_() {
    // The name is read only here, not while it is typed, so this must come before the comparison
    // with initial_.
    std::string const typed = nameEdit_ ? Utils::utf16ToUtf8(nameEdit_->getWString()) : "";
    // The shown name is the translated one: leaving it as shown keeps the
    // stored, untranslated title.
    if (nameEdit_ && typed != Morvik::translate(initial_.getTitle())) working_.setTitle(typed);
    auto const tab = tab_.lock();
    // An unchanged form, or a tab that has gone meanwhile, skips the write and goes straight to
    // closing.
    if (!same(working_, initial_) && tab) {
        tab->setData(working_);
        // The selected channel is the first one, from the lowest id up, that chatChannelOffered
        // accepts for the new mask. With an empty mask or no match it stays 0.
        int channel = 0;
        if (working_.getMask() != 0)
            for (auto const& [id, record] : Morvik::Templates::getLoadedChatChannels())
                if (chatChannelOffered(record, working_.getMask())) {
                    channel = record.get<"channel">();
                    break;
                }
        tab->setSelectedChannel(channel);
        // Comes last, when the tab already holds its new data and channel.
        if (auto const panel = WindowsScreenPort::chatPanel()) panel->saveChannelTabs(false);
    }
    // Runs whether or not anything was written, so Save closes the popup even without a change.
    closePopup_();
}

// Shared by Save and Cancel. The panel does not remove itself but schedules an event that names
// its popup type.
void GUITabSettingsPanel::closePopup_() const {
    Model::sharedInstance()->scheduleEvent(Evt(Gui::kEvtClosePopups),
                                           {{"type", kTabSettingsPopup}});
}
