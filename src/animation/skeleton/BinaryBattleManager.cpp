/*
 * Drives the preparation from two shared tables: m_waits, the skeletons with the pack names each
 * still lacks, and m_decors, the decorations whose atlas halves are still arriving. Callers
 * request a pack first and register the wait after it, because a name already waited for is not
 * read again. The read event leads to onPackRead, which hands out the animation and sends the
 * atlas away; onHalfDone gathers the two halves and onPlistParsingDone builds the decoration. A
 * delivery strikes the name from the waits, and checkDone then releases skeletons with none left,
 * while masSetError drops those whose pack failed.
 */
#include "animation/skeleton/BinaryBattleManager.h"

#include "animation/skeleton/PackNames.h"
#include "animation/skeleton/Skeleton.h"
#include "animation/skeleton/SkeletonAnimation.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "app/bus/Model.h"
#include "app/files/FileUtils.h"
#include "resources/io/ResourceManager.h"
#include "resources/io/TarExtractor.h"

#include <algorithm>

namespace {

// The pointer form of any_cast gives null on another type instead of throwing, so an absent key
// and a value of the wrong type both end in the fallback. The type must match exactly.
template <typename T> T valueOf(EventData const& data, char const* key, T fallback = T()) {
    auto it = data.find(key);
    if (it == data.end()) return fallback;
    if (T const* value = boost::any_cast<T>(&it->second)) return *value;
    return fallback;
}

bool holds(std::vector<std::string> const& names, std::string const& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

std::shared_ptr<BinaryBattleManager> BinaryBattleManager::m_sharedInstance;

std::shared_ptr<BinaryBattleManager> const& BinaryBattleManager::sharedInstance() {
    if (!m_sharedInstance) m_sharedInstance = std::make_shared<BinaryBattleManager>();
    return m_sharedInstance;
}

BinaryBattleManager::BinaryBattleManager() {
    auto const& model = Model::sharedInstance();
    model->addEventListener(EvtCczInflated, this);
    model->addEventListener(EvtPlistParsed, this);
    model->addEventListener(EvtResourceData, this);
}

BinaryBattleManager::~BinaryBattleManager() = default;

// Results still on their way are ignored afterwards, unless the name is asked for again:
// onPackRead finds no wait for it and onHalfDone no pending decoration.
void BinaryBattleManager::clear() {
    m_waits.clear();
    m_decors.clear();
}

bool BinaryBattleManager::inList(std::string const& name, bool alsoWithoutExtension) const {
    std::string const stem =
        alsoWithoutExtension ? Utils::getFullPathWithoutExtension(name) : std::string();
    for (auto const& [skeleton, names] : m_waits)
        for (std::string const& waited : names)
            if (waited == name || (alsoWithoutExtension && waited == stem)) return true;
    return false;
}

void BinaryBattleManager::safeRequest(std::string const& name) {
    if (inList(name, false)) return;
    if (!Morvik::Animation::isReadablePackName(name)) {
        // Answered as a failed read, so the waits registered after this call
        // are cleared the way a missing pack clears them.
        Model::sharedInstance()->scheduleEvent(EvtResourceData,
                                               {{"url", name}, {"success", false}});
        return;
    }
    ResourceManager::sharedInstance().readFile(name, ResourceManager::getDefaultReadFileNeedData());
}

void BinaryBattleManager::safeAnimationTarRequest(std::string const& name, structDecor const& decor) {
    // emplace leaves an entry already there untouched, so halves of the atlas that have arrived
    // for it are kept.
    m_decors.emplace(name, decor);
    safeRequest(name);
}

// Keeps one entry per skeleton and appends without removing duplicates: waiting for p twice gives
// {p, p}, and two deliveries are needed to empty it.
void BinaryBattleManager::safeAddSkeletonWait(SkeletonWait const& wait) {
    for (SkeletonWait& existing : m_waits) {
        if (existing.first == wait.first) {
            existing.second.insert(existing.second.end(), wait.second.begin(), wait.second.end());
            return;
        }
    }
    m_waits.push_back(wait);
}

// Pending decorations stay, as other skeletons may wait for the same pack.
void BinaryBattleManager::clearSkelet(Skeleton const* skeleton) {
    if (skeleton == nullptr) return;
    auto it = std::find_if(m_waits.begin(), m_waits.end(),
                           [&](SkeletonWait const& wait) { return wait.first.get() == skeleton; });
    if (it != m_waits.end()) m_waits.erase(it);
}

void BinaryBattleManager::onEvent(Evt evt, EventDispatcher*, EventData const& data) {
    if (evt == EvtResourceData)
        onPackRead(data);
    else if (evt == EvtCczInflated || evt == EvtPlistParsed)
        onHalfDone(evt, data);
}

void BinaryBattleManager::onPackRead(EventData const& data) {
    auto url = data.find("url");
    if (url == data.end() || boost::any_cast<std::string>(&url->second) == nullptr) return;
    std::string const name = boost::any_cast<std::string>(url->second);
    if (!inList(name, true)) return;
    bool const success = valueOf<bool>(data, "success", false);
    auto const bytes = valueOf<std::shared_ptr<engine::Data>>(data, "data");
    if (!success || !bytes || bytes->size() < kMinimumPackSize) {
        masSetError(name);
        return;
    }
    TarExtractor const tar(bytes);
    bool complete = true;
    auto const pending = m_decors.find(name);
    // Hands the two halves of a decoration's atlas to the background worker.
    auto sendAtlas = [&](char const* texture, char const* list) {
        auto const image = tar.extract(texture);
        auto const frames = tar.extract(list);
        if (image) Utils::unzipDataAsync(name, image);
        if (frames) Utils::dictionaryWithDataAsync(name, frames);
        complete = image && frames;
    };
    // The presence of actions.baf tells a skeleton pack, whose atlas files are called skin, from a
    // plain decoration, whose files are called atlas.
    if (auto const actions = tar.extract("actions.baf")) {
        auto const animation = SkeletonAnimation::skeletonAnimation(actions);
        SkeletonAnimationManager::sharedInstance()->addSkeletonAnimation(name, animation);
        // Strikes one of the two entries of the name; the other stays until the skin is built, so
        // checkDone below does not start the skeleton early.
        masSetAnimation(name, animation);
        if (pending != m_decors.end()) sendAtlas("skin.pvr.ccz", "skin.pvr.plist");
    } else if (pending != m_decors.end()) {
        sendAtlas("atlas.pvr.ccz", "atlas.pvr.plist");
        if (pending->second.data && pending->second.dict) onPlistParsingDone(name);
    }
    checkDone();
    // With a piece of the atlas missing, the name is still in the waits of the skeletons that
    // needed the decoration, so the error reaches them.
    if (!complete) masSetError(name);
}

void BinaryBattleManager::onHalfDone(Evt evt, EventData const& data) {
    std::string const name = valueOf<std::string>(data, "url");
    auto const pending = m_decors.find(name);
    if (pending == m_decors.end()) return;
    if (evt == EvtCczInflated) {
        pending->second.data = valueOf<std::shared_ptr<engine::Data>>(data, "data");
        if (!pending->second.data) {
            // The atlas did not inflate: without it the decoration can never
            // complete, so its skeletons fail now instead of waiting for ever.
            m_decors.erase(pending);
            masSetError(name);
            return;
        }
    } else
        pending->second.dict = valueOf<Utils::DictionaryPtr>(data, "dict");
    // The halves may come in either order; the first finds the other field empty and the second
    // completes the pair.
    if (pending->second.data && pending->second.dict) onPlistParsingDone(name);
}

void BinaryBattleManager::onPlistParsingDone(std::string const& name) {
    auto const pending = m_decors.find(name);
    if (pending == m_decors.end()) return;
    auto const decoration = SkeletonDecoration::skeletonDecoration(pending->second);
    if (decoration) {
        SkeletonDecorationManager::sharedInstance()->addDecoration(name, decoration);
        masSetDecoration(name, decoration);
    } else {
        masSetError(name);
    }
    // Erases by name, not by iterator: the calls above run skeleton code, and a key that went
    // meanwhile is simply not found.
    m_decors.erase(name);
    checkDone();
}

void BinaryBattleManager::masSetAnimation(std::string const& name,
                                          std::shared_ptr<SkeletonAnimation> const& animation) {
    for (std::size_t i = 0; i < m_waits.size(); ++i) {
        auto& [skeleton, names] = m_waits[i];
        auto it = std::find(names.begin(), names.end(), name);
        if (it == names.end()) continue;
        names.erase(it);
        if (skeleton) skeleton->setupAnimation(animation);
    }
}

void BinaryBattleManager::masSetDecoration(std::string const& name,
                                           std::shared_ptr<SkeletonDecoration> const& decoration) {
    for (std::size_t i = 0; i < m_waits.size(); ++i) {
        auto& [skeleton, names] = m_waits[i];
        auto it = std::find(names.begin(), names.end(), name);
        if (it == names.end()) continue;
        names.erase(it);
        if (skeleton) skeleton->addDecoration(decoration);
    }
}

// One failed pack gives up the whole figure, along with any other names it was waiting for.
void BinaryBattleManager::masSetError(std::string const& name) {
    // Clearing a skeleton removes its wait: walk by index, staying in place
    // when the wait at it went.
    for (std::size_t i = 0; i < m_waits.size();) {
        if (!holds(m_waits[i].second, name)) {
            ++i;
            continue;
        }
        std::shared_ptr<Skeleton> const skeleton = m_waits[i].first;
        std::size_t const before = m_waits.size();
        if (skeleton) skeleton->clear(true);
        // Covers a wait that clear left behind, or one with a null skeleton; without it the loop
        // would stay on this index for ever.
        if (m_waits.size() == before) m_waits.erase(m_waits.begin() + static_cast<long>(i));
    }
}

void BinaryBattleManager::checkDone() {
    for (std::size_t i = 0; i < m_waits.size();) {
        if (!m_waits[i].second.empty()) {
            ++i;
            continue;
        }
        std::shared_ptr<Skeleton> const skeleton = m_waits[i].first;
        // Taken out before startDecorate, so that a call back into the manager cannot start it a
        // second time; the copy above keeps the skeleton alive. The index stays, as the next wait
        // moves into the gap: with A{}, B{p}, C{}, A and C start and B remains.
        m_waits.erase(m_waits.begin() + static_cast<long>(i));
        if (skeleton) skeleton->startDecorate();
    }
}
