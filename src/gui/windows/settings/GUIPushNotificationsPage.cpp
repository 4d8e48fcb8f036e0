/*
 * Shows seven notification groups as checkboxes over a single bit mask, the user's push filter.
 * The boxes share their index with kPushGroups, and the "mobilePushSources" enum translates
 * between a group's name and its bit. onUserMode links the two sides at login: the first login
 * ever writes the default ticks into the mask, and a later one sets the boxes from it. After that
 * each push changes one bit through onWidgetAction. The boxes are made in init_construct, which
 * must come before either.
 */
#include "gui/windows/settings/GUIPushNotificationsPage.h"

#include "amf/AmfMap.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/settings/SettingsParts.h"
#include "messages/records/UserInfoParts.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

struct PushGroup {
    char const* name;
    char const* label;
    bool byDefault;
};

// In the order the boxes are made: "clans" first, then each column from the
// bottom up (a column stacks upward, its first child lowest).
constexpr PushGroup kPushGroups[GUIPushNotificationsPage::kGroupCount] = {
    {"clans", "Клан (\"Скоро война\")", false},
    {"events", "События", true},
    {"queues", "Очереди", true},
    {"global", "Глобальные", true},
    {"moderation", "Посадка в тюрьму", false},
    {"farmPoints", "Нападение на разделяемую точку фарма", true},
    {"auction", "Аукцион", true},
};

// The enum is read both ways: a name gives its bit here, and onUserMode passes a bit to get the
// name.
int pushGroupBit(char const* name) {
    return World::sharedInstance().getEnum("mobilePushSources", name);
}

} // namespace

std::shared_ptr<GUIPushNotificationsPage>
GUIPushNotificationsPage::pushNotificationsPage(std::string const& name, std::string const& title,
                                                GUIWindow2* window, engine::Size const& size) {
    return Morvik::create<GUIPushNotificationsPage>(name, title, window, size);
}

GUIPushNotificationsPage::GUIPushNotificationsPage(std::string const& name,
                                                   std::string const& title, GUIWindow2* window,
                                                   engine::Size const& size)
    : GUIPropertyPage(name, title), window_(window), size_(size) {}

GUIPushNotificationsPage::~GUIPushNotificationsPage() = default;

void GUIPushNotificationsPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, static_cast<int>(XY(20)));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    setWidthAndHeight(static_cast<int>(size_.width), static_cast<int>(size_.height));
    int const margin = static_cast<int>(XY(30));
    setClientMargin(0, margin, 0, margin);

    // Without a window the page's own size is used, which is why the size is set above.
    float const width = Gui::Settings::optionWidth(window_ ? static_cast<GUIWidget const&>(*window_)
                                                           : *this);
    for (int i = 0; i < kGroupCount; ++i) {
        auto box = Gui::Default::Button::createThinCheckboxFrameH44(
            Morvik::translate(kPushGroups[i].label), width);
        box->setIsChecked(kPushGroups[i].byDefault);
        box->setDelegate(this, 0);
        // The index ties the box to its kPushGroups entry; getGroupBox, onUserMode and
        // onWidgetAction all rely on it.
        boxes_[static_cast<std::size_t>(i)] = box;
    }
    auto left = Gui::Settings::autoLine(LayoutColumn, 20);
    auto right = Gui::Settings::autoLine(LayoutColumn, 20);
    // Entries 1 to 3 form the left column and 4 to 6 the right, so reordering kPushGroups moves
    // boxes on the page. "events" is the lowest on the left and "global" the highest.
    for (int i = 1; i <= 3; ++i) left->addWidget(boxes_[static_cast<std::size_t>(i)]);
    for (int i = 4; i <= 6; ++i) right->addWidget(boxes_[static_cast<std::size_t>(i)]);
    auto columns = Gui::Settings::autoLine(LayoutRow, 40);
    columns->addWidget(left);
    columns->addWidget(right);
    auto outer = Gui::Settings::autoLine(LayoutColumn, 20);
    // Added first, so "clans" stands below both columns.
    outer->addWidget(boxes_[0]);
    outer->addWidget(columns);
    addWidget(outer);
}

// Returns null for a name that is not in the table, which onUserMode counts on.
std::shared_ptr<GUIPushNotificationsPage::Checkbox>
GUIPushNotificationsPage::getGroupBox(std::string const& group) const {
    for (int i = 0; i < kGroupCount; ++i)
        if (group == kPushGroups[i].name) return boxes_[static_cast<std::size_t>(i)];
    return nullptr;
}

void GUIPushNotificationsPage::onUserMode(bool veryFirstLogin) {
    UserVO& user = World::sharedInstance().user();
    if (veryFirstLogin) {
        // The boxes still hold their defaults unless the player has touched them, so the first
        // mask joins the bits of "events", "queues", "global", "farmPoints" and "auction", without
        // "clans" and "moderation".
        int mask = 0;
        for (int i = 0; i < kGroupCount; ++i)
            if (boxes_[static_cast<std::size_t>(i)]->getIsChecked()) mask |= pushGroupBit(kPushGroups[i].name);
        user.setPushFilter(mask);
        return;
    }
    // Everything is cleared first because the loop below only ticks; a group missing from the mask
    // would otherwise keep its default tick.
    for (auto const& box : boxes_) box->setIsChecked(false);
    for (int bit : Utils::isBitVal(user.getMode().get<"pushFilter">())) {
        // A bit no group is named for is skipped.
        if (auto box = getGroupBox(World::sharedInstance().getEnum("mobilePushSources", bit)))
            box->setIsChecked(true);
    }
}

void GUIPushNotificationsPage::onWidgetAction(GUIWidget* sender, int id, int evt,
                                              WidgetParam param) {
    if (evt != EvtWidgetPush || sender == nullptr) return;
    for (int i = 0; i < kGroupCount; ++i) {
        auto const& box = boxes_[static_cast<std::size_t>(i)];
        if (box.get() != sender) continue;
        UserVO& user = World::sharedInstance().user();
        // The new mask starts from the stored one and is not rebuilt from the boxes, so bits that
        // have no box survive. With mask 6, unticking bit 2 gives 4 and ticking bit 1 gives 7.
        int const mask = user.getMode().get<"pushFilter">();
        // The box toggles here; reading its state any earlier would store the opposite of what the
        // player chose.
        box->onWidgetAction(sender, id, evt, param);
        int const bit = pushGroupBit(kPushGroups[i].name);
        user.setPushFilter(box->getIsChecked() ? mask | bit : mask & ~bit);
        return;
    }
}
