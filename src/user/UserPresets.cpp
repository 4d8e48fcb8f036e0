// Equipment presets: the list the server keeps, the three preset commands
// (one under way at a time, matched to its reply by the sequence number it
// carried) and their completions. GL thread only.
#include "user/UserVO.h"

#include "app/bus/Model.h"
#include "messages/BaseEvent.h"
#include "messages/records/OtherReplies.h"
#include "network/commands/GameCommands.h"
#include "user/UserVOImpl.h"

namespace {

void schedule(int code, EventData const& data = {}) {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), data);
}

} // namespace

std::map<int, Preset> const& UserVO::getPresets() const {
    return impl_->presets;
}

void UserVO::setPresets(AmfLongMap<Preset> const& presets) {
    impl_->presets.clear();
    for (auto const& [key, preset] : presets) impl_->presets[preset.get<"id">()] = preset;
    schedule(226);
}

int UserVO::getPresetCmdSeq() const {
    return impl_->presetCmdSeq;
}

namespace {

// Starts a preset command: the preset is kept for the reply, and the number
// the send returns (the command's "seq") waits for it. A refused send keeps
// nothing.
template <class Send>
bool startPresetCommand(Detail::UserVOImpl& s, Preset const& preset, Send const& send) {
    if (s.presetCmdSeq != 0) return false;
    int const seq = send();
    if (seq == -1) return false;
    s.presetInProcess = preset;
    s.presetCmdSeq = seq;
    return true;
}

} // namespace

bool UserVO::savePreset(Preset const& preset, bool renameOnly) {
    return startPresetCommand(*impl_, preset, [&] {
        return Morvik::Network::Default::Request::cmdSaveItemPreset(
            preset.get<"id">(), preset.get<"title">(), preset.get<"place">(), renameOnly);
    });
}

bool UserVO::equipPreset(Preset const& preset) {
    if (preset.get<"id">() == 0) return false;
    return startPresetCommand(*impl_, preset, [&] {
        return Morvik::Network::Default::Request::cmdEquipItemPreset(preset.get<"id">());
    });
}

bool UserVO::removePreset(Preset const& preset) {
    if (preset.get<"id">() == 0) return false;
    return startPresetCommand(*impl_, preset, [&] {
        return Morvik::Network::Default::Request::cmdRemoveItemPreset(preset.get<"id">());
    });
}

namespace {

void endPresetCommand(Detail::UserVOImpl& s) {
    s.presetCmdSeq = 0;
    s.presetInProcess = Preset();
}

// Saved or equipped: the preset in process is stored under its id.
void storePresetInProcess(Detail::UserVOImpl& s, int code) {
    int const id = s.presetInProcess.get<"id">();
    s.presets[id] = s.presetInProcess;
    schedule(code, {{"id", id}});
    endPresetCommand(s);
}

} // namespace

void UserVO::onSavePreset() {
    storePresetInProcess(*impl_, 229);
}

void UserVO::onEquipPreset() {
    storePresetInProcess(*impl_, 230);
}

void UserVO::onRemovePreset() {
    Detail::UserVOImpl& s = *impl_;
    int const id = s.presetInProcess.get<"id">();
    s.presets.erase(id);
    schedule(228, {{"id", id}});
    endPresetCommand(s);
}

void UserVO::presetProcessFailed(std::string const& process) {
    endPresetCommand(*impl_);
    schedule(231, {{"process", process}});
}

bool UserVO::onPresetReply(std::shared_ptr<BaseEvent> const& event) {
    Detail::UserVOImpl& s = *impl_;
    int const type = static_cast<int>(event->getType());
    if (type != SaveItemPresetReply::kType && type != EquipItemPresetReply::kType &&
        type != RemoveItemPresetReply::kType)
        return false;
    // A reply of no waiting command, or of an earlier one, changes nothing.
    if (s.presetCmdSeq == 0 || event->getSeq() != s.presetCmdSeq) return true;
    bool const ok = event->getStatus();
    if (auto save = std::dynamic_pointer_cast<SaveItemPresetReply>(event)) {
        int const id = save->get<"id">();
        if (ok && id != 0) {
            s.presetInProcess.set<0>(id);
            onSavePreset();
        } else {
            presetProcessFailed("save");
        }
    } else if (auto equip = std::dynamic_pointer_cast<EquipItemPresetReply>(event)) {
        if (ok) {
            s.presetInProcess = equip->get<"preset">();
            onEquipPreset();
        } else {
            presetProcessFailed("equip");
        }
    } else if (std::dynamic_pointer_cast<RemoveItemPresetReply>(event)) {
        if (ok)
            onRemovePreset();
        else
            presetProcessFailed("remove");
    }
    return true;
}
