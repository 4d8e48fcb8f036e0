/*
 * Builds one scrolling list of checkboxes and step controls and keeps the widgets, the player's
 * stored settings and the live audio or screen state in agreement. init_construct makes the
 * widgets with start values; setGlobalSettings later merges the stored record into them, and
 * onUserMode ticks language boxes from the player's mask. Player input arrives in onWidgetAction,
 * which identifies the control by its pointer and hands the new value to the matching setter.
 * setGlobalSettings and the volume setters use the boxes without a null check, so init_construct
 * has to run first.
 */
#include "gui/windows/settings/GUIMainSettingsPage.h"

#include "amf/AmfMap.h"
#include "app/audio/MusicPlayer.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIActionPointsBar.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/settings/SettingsParts.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

namespace Button = Gui::Default::Button;

constexpr char kSettingsFont[] = "static/data/font/normal_bold.fnt";
constexpr char kHeaderSkin[] = "static/data/gui/tilesets/windows/title_panel_";
// Top step of the scale bar as well as of both volume bars. Steps run from 0 to 10, so each bar
// has eleven positions.
constexpr int kVolumeSteps = 10;

// The list's order keys: smaller keys stand higher.
enum ListOrder { ListOrderOptions = 1, ListOrderLanguagesHeader, ListOrderLanguages, ListOrderSound, ListOrderMusic,
             ListOrderScaleHeader, ListOrderScale };

int settingsSpace(float units) {
    return static_cast<int>(XY(units));
}

std::string restartNote() {
    return Morvik::translate("Изменения вступят в силу после перезагрузки игры");
}

// A null from find means the key is absent, and only then does the fallback count; a stored false
// is returned as false.
bool storedFlag(core::Amf const& record, char const* key, bool fallback) {
    core::Amf const* value = record.find(key);
    return value ? static_cast<bool>(*value) : fallback;
}

int storedInt(core::Amf const& record, char const* key, int fallback) {
    core::Amf const* value = record.find(key);
    return value ? static_cast<int>(*value) : fallback;
}

UserVO& settingsUser() {
    return World::sharedInstance().user();
}

// Goes beside the write to the settings record and does not replace it: both callers store the
// value first, then send it here as 1 or 0.
void sendPlayerMode(std::string const& key, bool on) {
    Morvik::Network::Default::Request::setMode(key, on ? 1 : 0);
}

} // namespace

// An entry's position is also its index in optionBoxes_. A new option therefore needs a larger
// kOptionCount and a place in one of the column lists in addOptions_, or its box stays null and
// setGlobalSettings dereferences it.
std::array<GUIMainSettingsPage::Option, GUIMainSettingsPage::kOptionCount> const&
GUIMainSettingsPage::options() {
    // The order setGlobalSettings merges them in.
    static std::array<Option, kOptionCount> const all{{
        {"showLowHpAlert", "Отображать предупреждение о низком здоровье", true, false, false},
        {"showBattleConfirm", "Запрос подтверждения для участия\nв сражениях", true, false, false},
        {"noHelmet", "Не отображать шлем", false, false, false},
        {"dropAutoUseItem",
         "Предупреждать о предметах, которые\nзаканчиваются при автоиспользовании", true, false,
         false},
        {"noEventsPad", "Скрывать панель активных событий", false, false, false},
        {"noAutoObsDragon",
         "Не включать автоматически слежение\nза драконом после его призыва", true, false, true},
        {"showLocationPreloader", "Показывать заставки к локациям", true, false, true},
        {"hideQuestNote", "Отображать квестовые сообщения", true, true, true},
        {"autoSelectTeamTab", "Автоматически открывать вкладку\nчата \"Текущий бой\"", true, false,
         true},
        {"noneFulscreenChat", "Не открывать чат на весь экран", false, false, true},
        {"mobileFightUi", "Кнопки ударов в бою с права", false, false, true},
    }};
    return all;
}

std::shared_ptr<GUIMainSettingsPage>
GUIMainSettingsPage::mainSettingsPage(std::string const& name, std::string const& title,
                                      GUIWindow2* window, engine::Size const& size) {
    return Morvik::create<GUIMainSettingsPage>(name, title, window, size);
}

// Only stores the arguments; the widgets come in init_construct. The window is a raw pointer the
// page does not own, and it may be null.
GUIMainSettingsPage::GUIMainSettingsPage(std::string const& name, std::string const& title,
                                         GUIWindow2* window, engine::Size const& size)
    : GUIPropertyPage(name, title), window_(window), size_(size) {}

GUIMainSettingsPage::~GUIMainSettingsPage() = default;

// The order key, not the order of the calls, places a row in the list: the options are added last,
// yet carry the smallest key and stand on top.
void GUIMainSettingsPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, settingsSpace(20));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    setWidthAndHeight(static_cast<int>(size_.width), static_cast<int>(size_.height));
    list_ = GUIListPanel::listPanel();
    list_->setWidthAndHeight(getWidth(), getHeight());
    list_->setListSpace(settingsSpace(20));
    addWidget(list_);

    // The 5 shown and the 10 kept are short-lived: setSoundParam below sets both to 1.
    sound_ = makeStepper_(Morvik::translate("Вкл. звук в игре"), 5, 10);
    list_->insertListItem(sound_.row, ListOrderSound);
    music_ = makeStepper_(Morvik::translate("Вкл. музыка в игре"), 5, 10);
    list_->insertListItem(music_.row, ListOrderMusic);
    // Built before the server's copy arrives: the start values go into the record.
    setSoundParam(true, 1, false);
    setMusicParam(true, 1, false);
    // This header has the same key as the sound row inserted above, so their relative place rests
    // on how the list treats equal keys. Mind that when moving either insertion.
    addCaseWithName(Morvik::translate("Настройки звука"), ListOrderSound);

    // The empty title leaves scale_.box null, so the scale must stay out of code that reads a
    // stepper's box.
    scale_ = makeStepper_({}, 3, 3);
    std::string const note = "\n" + restartNote();
    scale_.minus->setTextAlt(Morvik::translate("Уменьшить масштаб экрана") + note, false);
    scale_.plus->setTextAlt(Morvik::translate("Увеличить масштаб экрана") + note, false);
    list_->insertListItem(scale_.row, ListOrderScale);
    addCaseWithName(Morvik::translate("Масштаб экрана") + ". " + restartNote(), ListOrderScaleHeader);

    addLanguages_();
    addOptions_();

    // Headers get their full width here, in one pass, after the last of them exists. One added
    // after this point keeps the width addCaseWithName gave it.
    for (auto const& header : headers_) header->setWidthAndHeight(getWidth(), header->getHeight());
    list_->setLowShadow(nullptr, nullptr);
    // The same 6 units appear in this margin, in the page's negative client margin and in the
    // list's extra height. Change the three together.
    list_->setListMargin(0, settingsSpace(30), 0, settingsSpace(30) + settingsSpace(6));
    setClientMargin(0, 0, 0, -settingsSpace(6));
    list_->setWidthAndHeight(list_->getWidth(), list_->getHeight() + settingsSpace(6));

    // Turns a percentage into a step: 75 gives (75 - 50) / 5 = 5. Integer division drops a
    // remainder, so 73 gives step 4, shown as 70%. Passing false keeps that rounded value from
    // being written back to the device.
    setScreenScaleParam((MorvikPlatforms::getScreenScale() - 50) / 5, false);
}

// `shown` sets only the bar and `value` only the kept number, so they may differ until one of the
// set...Param methods brings them together.
GUIMainSettingsPage::Stepper GUIMainSettingsPage::makeStepper_(std::string const& boxTitle,
                                                               int shown, int value) {
    Stepper out;
    out.value = value;
    out.row = Gui::Settings::autoLine(LayoutRow, 20);
    GUIFrame* row = out.row.get();
    if (!boxTitle.empty()) {
        out.box = Button::createThinCheckboxFrameH44(boxTitle);
        out.box->setIsChecked(true);
        // The box and both arrows report to this page with the same id 0, which is why
        // onWidgetAction compares pointers instead of ids.
        out.box->setDelegate(this, 0);
        row->addWidget(out.box);
    }
    out.minus = GUISpriteButton::scrollArrowButton(false, this, 0);
    out.bar = GUIActionPointsBar::actionPointsBar();
    out.bar->setProgress(shown, kVolumeSteps);
    out.plus = GUISpriteButton::scrollArrowButton(true, this, 0);
    for (std::shared_ptr<GUIWidget> const& part :
         {std::shared_ptr<GUIWidget>(out.minus), std::shared_ptr<GUIWidget>(out.bar),
          std::shared_ptr<GUIWidget>(out.plus)})
        row->addWidget(part);
    return out;
}

// Inserts an upper-case title row under the given order key and remembers it in headers_, so that
// init_construct can stretch it later.
std::shared_ptr<GUIFrame> GUIMainSettingsPage::addCaseWithName(std::string const& title,
                                                               int order) {
    // No skin without the interface atlas: the header is then as high as its text.
    auto skin = Tileset::tilesetWithPattern(0, kHeaderSkin);
    auto header = GUIFrame::frame(0, skin ? skin->getTilesetHeight() : 0);
    if (skin)
        header->addTileset(skin);
    else
        header->setIsAutoHeight(true);
    header->setLayout(LayoutRow, 0);
    header->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    auto label = GUILabel::labelWithString(Utils::to_upper_copy(title), kSettingsFont, 0, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    header->addWidget(label);
    list_->insertListItem(header, order);
    headers_.push_back(header);
    return header;
}

void GUIMainSettingsPage::addLanguages_() {
    auto const& langs = World::sharedInstance().getConfigLangs();
    // With fewer than two languages there is nothing to choose: no row and no header are made,
    // languageBoxes_ stays empty and getLanguageBox returns null for every key.
    if (langs.size() < 2) return;
    auto row = Gui::Settings::autoLine(LayoutRow, 20);
    for (auto const& [key, name] : langs) {
        auto box = Button::createThinCheckboxWithImageAndTextH44(
            "static/data/gui/flags/flag_" + key + ".png", "");
        box->setIsChecked(false);
        box->setDelegate(this, 0);
        row->addWidget(box);
        languageBoxes_[key] = box;
    }
    list_->insertListItem(row, ListOrderLanguages);
    addCaseWithName(Morvik::translate("Настройки языков"), ListOrderLanguagesHeader);
}

void GUIMainSettingsPage::addOptions_() {
    // Without a window the page itself is measured. The cast gives both branches the same base
    // type.
    float const width = Gui::Settings::optionWidth(window_ ? static_cast<GUIWidget const&>(*window_)
                                                           : *this);
    auto left = Gui::Settings::autoLine(LayoutColumn, 20);
    auto right = Gui::Settings::autoLine(LayoutColumn, 20);
    // A column stacks upward, its first child lowest: each column is filled
    // from the bottom.
    static constexpr char const* kLeftUp[] = {"showLowHpAlert", "dropAutoUseItem", "noHelmet",
                                              "noEventsPad", "showBattleConfirm"};
    static constexpr char const* kRightUp[] = {"mobileFightUi",     "autoSelectTeamTab",
                                               "noneFulscreenChat", "hideQuestNote",
                                               "showLocationPreloader", "noAutoObsDragon"};
    // The key must exist in options(): the result of the search is dereferenced without comparing
    // it to the end.
    auto add = [&](GUIFrame& column, char const* key) {
        auto const& all = options();
        auto const it = std::find_if(all.begin(), all.end(),
                                     [&](Option const& o) { return std::string(o.key) == key; });
        // The slot follows options(), not the column. "dropAutoUseItem" is second in the left list
        // but goes into slot 3, where setGlobalSettings and optionIndex_ expect it.
        std::size_t const index = static_cast<std::size_t>(it - all.begin());
        std::string const label = Morvik::translate(it->label);
        auto box = Button::createThinCheckboxFrameH44(label, width);
        box->setIsChecked(it->byDefault);
        box->setDelegate(this, 0);
        if (std::string(key) == "mobileFightUi") box->setTextAlt(label, false);
        optionBoxes_[index] = box;
        column.addWidget(box);
    };
    // Five keys on the left and six on the right fill all eleven slots of optionBoxes_.
    for (char const* key : kLeftUp) add(*left, key);
    for (char const* key : kRightUp) add(*right, key);
    auto columns = Gui::Settings::autoLine(LayoutRow, 40);
    columns->addWidget(left);
    columns->addWidget(right);
    auto block = Gui::Settings::autoLine(LayoutColumn, 20);
    block->addWidget(columns);
    list_->insertListItem(block, ListOrderOptions);
}

// The one path for a sound change: it updates the record, the kept step, the player and the
// widgets together. It does not send the record; callers do that afterwards when they want it
// saved.
void GUIMainSettingsPage::setSoundParam(bool enabled, int volume, bool apply) {
    UserVO& user = settingsUser();
    user.setGlobalSetting("soundEnabled", enabled);
    user.setGlobalSetting("soundVolume", volume);
    sound_.value = volume;
    MusicPlayer& audio = MusicPlayer::sharedInstance();
    // The cast makes this a float division, so step 7 gives 0.7; with two ints it would give 0.
    // Switching off silences the effects but leaves the step in the record, so switching on again
    // restores the old volume.
    audio.setEffectsVolume(enabled ? static_cast<float>(volume) / kVolumeSteps : 0.0f);
    // Effects are dropped only at step 0 and only when applying, so the start-up call in
    // init_construct never clears them.
    if (volume <= 0 && apply) audio.clearEffects();
    sound_.box->setIsChecked(enabled);
    sound_.bar->setProgress(volume, kVolumeSteps);
    sound_.bar->setOpacity(enabled ? 255 : 127);
    sound_.minus->setIsEnabled(enabled);
    sound_.plus->setIsEnabled(enabled);
}

// Works like setSoundParam, except that `apply` also tells the current screen whether area music
// should be loaded. With no current screen that part is skipped.
void GUIMainSettingsPage::setMusicParam(bool enabled, int volume, bool apply) {
    UserVO& user = settingsUser();
    user.setGlobalSetting("musicEnabled", enabled);
    user.setGlobalSetting("musicVolume", volume);
    music_.value = volume;
    MusicPlayer::sharedInstance().setMusicVolume(enabled ? static_cast<float>(volume) / kVolumeSteps
                                                         : 0.0f);
    // The volume alone decides, whatever the switch says.
    if (apply)
        if (auto screen = WindowsScreenPort::current()) screen->setAreaMusicLoaded(volume >= 1);
    music_.box->setIsChecked(enabled);
    music_.bar->setProgress(volume, kVolumeSteps);
    music_.bar->setOpacity(enabled ? 255 : 127);
    music_.minus->setIsEnabled(enabled);
    music_.plus->setIsEnabled(enabled);
}

// Step 0 is 50%, each step adds 5, and step 10 is 100%; a step outside this range is clamped
// first.
void GUIMainSettingsPage::setScreenScaleParam(int step, bool apply) {
    step = std::clamp(step, 0, kVolumeSteps);
    int const scale = step * 5 + 50;
    scale_.bar->setProgress(step, kVolumeSteps);
    scale_.bar->setText(Morvik::format("%i", scale) + "%", kSettingsFont, {255, 255, 255});
    // The bar and its text are already redrawn by now. That matters at start-up: a device scale of
    // 65% gives step 3, equal to the value the stepper was built with, and an earlier return would
    // leave the bar without its text.
    if (step == scale_.value) return;
    scale_.value = step;
    // Used from the next start on.
    if (apply) MorvikPlatforms::setScreenScale(scale);
}

// Merges in both directions: a key found in the record sets its box, and a missing key is written
// from the box's present state. Sound and music then go through their setters, so the audio
// follows too. With `save` false the filled-in keys stay local until a later save.
void GUIMainSettingsPage::setGlobalSettings(bool save) {
    UserVO& user = settingsUser();
    auto const& all = options();
    for (std::size_t i = 0; i < all.size(); ++i) {
        Option const& option = all[i];
        auto const& box = optionBoxes_[i];
        core::Amf const* stored = user.getGlobalSettings().find(option.key);
        if (stored) {
            bool const value = static_cast<bool>(*stored);
            box->setIsChecked(option.inverted ? !value : value);
            continue;
        }
        // For the inverted option a ticked box is stored as false: "hideQuestNote" starts ticked,
        // so a record without the key receives false, meaning the messages are not hidden.
        bool const value = option.inverted ? !box->getIsChecked() : box->getIsChecked();
        user.setGlobalSetting(option.key, value);
        std::string const key = option.key;
        // Only a value that was missing from the record is sent as a mode; one found there has
        // already left the loop through `continue`.
        if (key == "noHelmet" || key == "noAutoObsDragon") sendPlayerMode(key, value);
    }
    core::Amf const& record = user.getGlobalSettings();
    bool const soundOn = storedFlag(record, "soundEnabled", sound_.box->getIsChecked());
    // A stored volume outside the steps is brought onto them.
    int const soundVolume = std::clamp(storedInt(record, "soundVolume", sound_.value), 0, kVolumeSteps);
    bool const musicOn = storedFlag(record, "musicEnabled", music_.box->getIsChecked());
    int const musicVolume = std::clamp(storedInt(record, "musicVolume", music_.value), 0, kVolumeSteps);
    // The setter writes the clamped step back, so a stored volume of 14 becomes 10 in the record
    // as well as on the bar.
    setSoundParam(soundOn, soundVolume, true);
    setMusicParam(musicOn, musicVolume, true);
    if (save) user.saveGlobalSettings();
}

// Needs the language boxes from init_construct; a language in the mask that has no box is passed
// over.
void GUIMainSettingsPage::onUserMode() {
    std::optional<std::string> server;
    if (auto screen = WindowsScreenPort::current()) server = screen->getServerLanguage();
    World& world = World::sharedInstance();
    for (int bit : Utils::isBitVal(world.user().getLangsMask())) {
        std::string const key = world.getEnum("langs", bit);
        auto const box = getLanguageBox(key);
        if (!box) continue;
        box->setIsChecked(true);
        // The server's own language is locked so that the player cannot switch it off. When the
        // server language is unknown, the enabled state is left as it was.
        if (server) box->setIsEnabled(key != *server);
    }
}

// Returns null for a key that is not in options().
std::shared_ptr<GUIMainSettingsPage::Checkbox>
GUIMainSettingsPage::getOptionBox(std::string const& key) const {
    auto const& all = options();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (key == all[i].key) return optionBoxes_[i];
    return nullptr;
}

std::shared_ptr<GUIMainSettingsPage::Checkbox>
GUIMainSettingsPage::getLanguageBox(std::string const& key) const {
    auto const it = languageBoxes_.find(key);
    return it == languageBoxes_.end() ? nullptr : it->second;
}

// Compares addresses only and never dereferences `sender`.
int GUIMainSettingsPage::optionIndex_(GUIWidget const* sender) const {
    for (std::size_t i = 0; i < optionBoxes_.size(); ++i)
        if (optionBoxes_[i].get() == sender) return static_cast<int>(i);
    return -1;
}

void GUIMainSettingsPage::saveGlobalSettings_() {
    settingsUser().saveGlobalSettings();
}

// Tries the options, the languages, sound, music and the scale in turn and stops at the first
// match. A sender that matches none is ignored.
void GUIMainSettingsPage::onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) {
    if (evt != EvtWidgetPush || sender == nullptr) return;
    // The page is the delegate, so it has to hand the push back to the box for it to toggle. Call
    // this before getIsChecked, or the old state gets stored.
    auto pass = [&] { sender->onWidgetAction(sender, id, evt, param); };
    UserVO& user = settingsUser();

    if (int const index = optionIndex_(sender); index >= 0) {
        pass();
        Option const& option = options()[static_cast<std::size_t>(index)];
        bool const checked = optionBoxes_[static_cast<std::size_t>(index)]->getIsChecked();
        bool const value = option.inverted ? !checked : checked;
        user.setGlobalSetting(option.key, value);
        std::string const key = option.key;
        if (key == "noHelmet" || key == "noAutoObsDragon") sendPlayerMode(key, value);
        saveGlobalSettings_();
        // Comes after the record is updated, so the screen's check can see the new value.
        if (key == "noEventsPad")
            if (auto screen = WindowsScreenPort::current()) screen->checkTopPadsVisible(false);
        return;
    }
    for (auto const& [key, box] : languageBoxes_) {
        if (box.get() != sender) continue;
        pass();
        onLanguagePush_(key, box->getIsChecked());
        return;
    }
    // Returns true once the sender belongs to this stepper. The arrows keep the switch state and
    // stop at the ends: plus at 10 stays 10, minus at 0 stays 0. Only the box needs `pass`, as an
    // arrow has no state to toggle.
    auto step = [&](Stepper const& stepper, auto set) {
        if (sender == stepper.box.get()) {
            pass();
            set(stepper.box->getIsChecked(), stepper.value);
        } else if (sender == stepper.minus.get()) {
            set(stepper.box->getIsChecked(), std::max(stepper.value - 1, 0));
        } else if (sender == stepper.plus.get()) {
            set(stepper.box->getIsChecked(), std::min(stepper.value + 1, kVolumeSteps));
        } else {
            return false;
        }
        saveGlobalSettings_();
        return true;
    };
    if (step(sound_, [&](bool on, int volume) { setSoundParam(on, volume, true); })) return;
    if (step(music_, [&](bool on, int volume) { setMusicParam(on, volume, true); })) return;
    // The scale is handled apart from `step` because it has no box to read and is not part of the
    // global settings, so nothing is saved to the record here.
    if (sender == scale_.minus.get())
        setScreenScaleParam(std::max(scale_.value - 1, 0), true);
    else if (sender == scale_.plus.get())
        setScreenScaleParam(std::min(scale_.value + 1, kVolumeSteps), true);
}

// Changes one bit of the mask and leaves the rest. With mask 5, ticking bit 2 gives 7, and
// unticking bit 4 gives 1.
void GUIMainSettingsPage::onLanguagePush_(std::string const& key, bool checked) {
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    int const bit = world.getEnum("langs", key);
    int const mask = checked ? user.getLangsMask() | bit : user.getLangsMask() & ~bit;
    user.setLangsMask(mask);
    // Adding a language cannot take away the one the chat is using, so the rest is for switching
    // off only.
    if (checked) return;
    auto screen = WindowsScreenPort::current();
    std::optional<std::string> const server = screen ? screen->getServerLanguage() : std::nullopt;
    auto const chat = screen ? screen->getChatPanel() : nullptr;
    // The chat cannot stay on a language the player has just switched off.
    if (server && chat && bit == chat->getCurLangBit())
        chat->setCurLangBit(world.getEnum("langs", *server));
}
