// BinaryBattleManager: prepares skeletal figures. It reads each skeleton pack
// (a tar of "actions.baf" and a skin, or of a decoration atlas) at most once
// while anyone waits for it, builds the animation at once and a decoration
// once the background worker has inflated its texture (Evt 290) and parsed
// its frame list (Evt 289), caches both under the pack name, hands them to
// every skeleton waiting for that name and starts a skeleton's dressing when
// it waits for nothing more. A pack that fails clears its skeletons, which
// tell their owners with Evt 291 "success" false. GL thread only.
#pragma once

#include "animation/skeleton/StructDecor.h"
#include "app/bus/EventDispatcher.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

template <class T> class AmfLongMap;
class Skeleton;
class SkeletonAnimation;
class SkeletonDecoration;
class UserLooks;

class BinaryBattleManager : public EventListener {
public:
    // A skeleton being prepared and the pack names it still waits for (one
    // name may stand twice: the animation and the skin of one pack).
    using SkeletonWait = std::pair<std::shared_ptr<Skeleton>, std::vector<std::string>>;

    // A pack smaller than one tar block holds nothing.
    static constexpr std::size_t kMinimumPackSize = 512;

    static std::shared_ptr<BinaryBattleManager> const& sharedInstance();
    BinaryBattleManager();
    ~BinaryBattleManager() override;

    // Drops every wait and pending decoration; nothing is told to anybody.
    void clear();

    bool inList(std::string const& name, bool alsoWithoutExtension) const;
    // Reads the pack unless someone waits for it already; a name that may
    // not be read fails as a missing pack would, on the next event pass.
    void safeRequest(std::string const& name);
    void safeAnimationTarRequest(std::string const& name, structDecor const& decor);
    void safeAddSkeletonWait(SkeletonWait const& wait);
    void clearSkelet(Skeleton const* skeleton);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onPlistParsingDone(std::string const& name);

    void masSetAnimation(std::string const& name, std::shared_ptr<SkeletonAnimation> const& animation);
    void masSetDecoration(std::string const& name,
                          std::shared_ptr<SkeletonDecoration> const& decoration);
    void masSetError(std::string const& name);
    void checkDone();

    // Composing a skeleton (BinaryBattleComposition.cpp). Each clears the
    // skeleton first, takes what the caches hold and requests the rest; true
    // when nothing had to be requested (the dressing has begun), false when
    // the skeleton completes later or is empty. From one pack name:
    bool initSkelet(std::shared_ptr<Skeleton> const& skeleton, std::string const& name);
    // A dressed figure: gender, worn looks, equipped items (template id to
    // slot mask) and, when not empty, the skeleton pack.
    bool initSkelet(std::shared_ptr<Skeleton> const& skeleton, int gender, UserLooks const& looks,
                    AmfLongMap<int> const& parts, std::string const& name);
    // A bot template with its items. Without the template, or (above) with
    // no skeleton pack to play, the skeleton is cleared with Evt 291 false.
    bool initSkelet(std::shared_ptr<Skeleton> const& skeleton, int botTplId,
                    AmfLongMap<int> const& parts);
    // The layers a decoration of a pack (file name without folder and
    // extension) fills; mask is the slot mask, -1 for looks.
    static structDecor generateDecoration(std::string const& base, int mask, int type, int value);
    static structDecor generateDragonformDecoration(std::string const& base, int mask, int type);

    std::vector<SkeletonWait> const& getWaits() const { return m_waits; }
    std::map<std::string, structDecor> const& getDecors() const { return m_decors; }

private:
    // The animation of pack `name` (and its skin) for the skeleton; false
    // when something was requested.
    bool takeAnimation(std::shared_ptr<Skeleton> const& skeleton, std::string const& name);
    bool takeDecoration(std::shared_ptr<Skeleton> const& skeleton, std::string const& name,
                        structDecor decor);
    void onPackRead(EventData const& data);
    void onHalfDone(Evt evt, EventData const& data);

    static std::shared_ptr<BinaryBattleManager> m_sharedInstance;

    std::vector<SkeletonWait> m_waits;
    std::map<std::string, structDecor> m_decors;
};
