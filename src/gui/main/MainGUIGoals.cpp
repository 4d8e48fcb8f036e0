// The main GUI's goal highlighting: every HUD panel and window that owns a
// control a quest goal can name takes its highlight down, and the followed
// goal's interface targets put theirs up again. A receiver that does not
// exist is skipped. GL thread only.
#include "gui/main/MainGUI.h"

#include "gui/main/MainGuiSlots.h"
#include "gui/windows/inventory/GUIBag.h"
#include "gui/windows/profiles/GUIUserInfo.h"

#include "templates/TaskTemplates.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <initializer_list>

namespace {

// The receivers of a highlight.
enum class To {
    PersPanel,
    Bag,
    // This value and the next lead to the same item info window. They differ only in the flag it
    // is given, which is true for the bag.
    ItemInfoInBag,
    ItemInfoInStore,
    TopPanel,
    Arena,
    Store,
    BottomPanel,
    Auction,
    Professions,
    Collections,
    Chest,
    Book,
    UserInfo,
    QuickBuying,
};

// One row of the routing table. An initializer_list does not own its elements: they last here
// because the rows are brace-initialised in a namespace-scope constant. A row filled from a
// temporary list elsewhere would be left dangling.
struct GoalRoute {
    std::initializer_list<char const*> subTypes;
    // Menu buttons offered whatever the player's level while pointed at.
    std::initializer_list<char const*> buttons;
    // May be empty: "buyInPresentStore" resets the store button's level and asks no receiver.
    std::initializer_list<To> receivers;
};

// Which receivers each interface target's sub-type asks, in order.
GoalRoute const kRoutes[] = {
    {{"findInBag"}, {"bag"}, {To::PersPanel, To::Bag, To::ItemInfoInBag}},
    {{"enterToBattle"}, {"battles", "instance"}, {To::TopPanel, To::Arena}},
    {{"buyInStore", "buyInNonGlobalStore"},
     {"store"},
     {To::Store, To::ItemInfoInStore, To::BottomPanel}},
    {{"buyInAuction", "createLot"}, {"auction"}, {To::Auction}},
    {{"buyInPresentStore"}, {"store"}, {}},
    {{"craftItem", "selectFarmProfession"}, {"professions"}, {To::Professions}},
    {{"collectItem"}, {"collections"}, {To::Collections}},
    {{"buyOrRentChest"}, {"bag"}, {To::Chest}},
    {{"learnSpell"}, {"book"}, {To::Book}},
    {{"selectDragon", "dragonTraining", "dragonTalents"}, {}, {To::PersPanel, To::UserInfo}},
    {{"findInVipBuffs"}, {}, {To::TopPanel, To::QuickBuying}},
};

GoalRoute const* routeOf(std::string const& subType) {
    // The rows are searched in table order and the first match wins, so a sub-type belongs in one
    // row only. "createLot" is found as the second name of the fourth row, which leads to the
    // auction. The returned pointer refers to the static table and stays valid.
    for (GoalRoute const& route : kRoutes)
        for (char const* name : route.subTypes)
            if (subType == name) return &route;
    // An unlisted sub-type yields null, and the caller then skips that target.
    return nullptr;
}

// The goal of the lowest-id unfinished task that follows one; null when
// none, or when that goal is missing or reached.
GoalVO const* followedGoal(UserVO const& user) {
    for (auto const& [id, task] : user.getTasksVO()) {
        // A followed goal id of 0 means the task follows none, so the search goes on to the next
        // task.
        if (task.getFinished() || task.getFollowGoal() == 0) continue;
        GoalVO const* goal = task.getGoal(task.getFollowGoal());
        // The first task that passes the check settles the answer, even when that is null. If task
        // 3 is finished, task 5 follows 0 and task 8 follows a reached goal, the result is null
        // and task 12 is not looked at.
        return goal && !goal->getReached() ? goal : nullptr;
    }
    return nullptr;
}

} // namespace

void MainGUI::removeInterfaceGoalHilight() {
    Slots& s = *slots_;
    // Generic because the receivers have unrelated types. Each needs only a null test and a
    // removeGoalHilight() method.
    auto remove = [](auto const& receiver) {
        if (receiver) receiver->removeGoalHilight();
    };
    remove(s.buttonPanel);
    remove(s.bottomPanel);
    remove(s.topPanel);
    remove(s.store);
    remove(s.auction);
    // The bag is reached through the character window, so that window must be tested before its
    // getter is called. The lambda then tests the bag itself.
    if (s.persWindow) remove(s.persWindow->getBagWindow());
    remove(s.arenaWindow);
    remove(s.book);
    remove(s.itemInfo);
    remove(s.professions);
    remove(s.collections);
    remove(s.chest);
    if (s.topPanel) remove(s.topPanel->getPersPanel());
    // The character window's information half passes the goal on to the
    // dragon page.
    if (s.persWindow) remove(s.persWindow->getUserInfoWindow());
    remove(s.quickBuyingEffects);
}

void MainGUI::refreshInterfaceGoalHilight() {
    // Taking everything down before looking for a goal means that a player with no followed goal
    // ends with no highlight, and that those of an earlier goal do not linger beside the new ones.
    removeInterfaceGoalHilight();
    World& world = World::sharedInstance();
    GoalVO const* goal = followedGoal(world.user());
    if (!goal) return;
    Slots& s = *slots_;
    for (TargetObjectVO const& target : goal->getTargetInterfaces()) {
        // Such a target gets no route, but its goal still reaches the button panel at the end.
        if (target.getAction() == "openModule") continue;
        GoalRoute const* route = routeOf(target.getSubType());
        if (!route) continue;
        // The buttons are handled before the receivers and do not depend on them, so they are
        // offered even if the window they lead to does not exist yet.
        for (char const* button : route->buttons) world.resetMenuButtonLevel(button);
        for (To receiver : route->receivers) {
            // There is no default branch: a receiver added to the enum needs its own case here,
            // and its own line in removeInterfaceGoalHilight, or its highlight would not go up or
            // come down.
            switch (receiver) {
            case To::PersPanel:
                if (s.topPanel && s.topPanel->getPersPanel())
                    s.topPanel->getPersPanel()->setGoalHilight(target);
                break;
            case To::UserInfo:
                if (s.persWindow && s.persWindow->getUserInfoWindow())
                    s.persWindow->getUserInfoWindow()->setGoalHilight(target);
                break;
            case To::Bag:
                if (s.persWindow && s.persWindow->getBagWindow())
                    s.persWindow->getBagWindow()->setGoalHilight(target);
                break;
            case To::ItemInfoInBag:
            case To::ItemInfoInStore:
                // The flag tells the shared window which of the two routes asked: true for
                // "findInBag", false for the two store purchases.
                if (s.itemInfo) s.itemInfo->setGoalHilight(target, receiver == To::ItemInfoInBag);
                break;
            case To::TopPanel:
                if (s.topPanel) s.topPanel->setGoalHilight(target);
                break;
            case To::Arena:
                if (s.arenaWindow) s.arenaWindow->setGoalHilight(target);
                break;
            case To::Store:
                if (s.store) s.store->setGoalHilight(target);
                break;
            case To::BottomPanel:
                if (s.bottomPanel) s.bottomPanel->setGoalHilight(target);
                break;
            case To::Auction:
                if (s.auction) {
                    // The auction also needs the goal's article data. A goal without an article
                    // passes an empty string instead of dereferencing null.
                    TaskGoal const* article = goal->getArticle();
                    s.auction->setGoalHilight(target, article ? article->get<"mobileClientData">()
                                                              : std::string());
                }
                break;
            case To::Professions:
                if (s.professions) s.professions->setGoalHilight(target);
                break;
            case To::Collections:
                if (s.collections) s.collections->setGoalHilight(target);
                break;
            case To::Chest:
                if (s.chest) s.chest->setGoalHilight(target);
                break;
            case To::Book:
                if (s.book) s.book->setGoalHilight(target);
                break;
            case To::QuickBuying:
                if (s.quickBuyingEffects) s.quickBuyingEffects->setGoalHilight(target);
                break;
            }
        }
    }
    // The button panel takes the whole goal, once, after the loop. It is therefore told even when
    // each target was skipped, but not when there is no followed goal.
    if (s.buttonPanel) s.buttonPanel->setGoalHilight(*goal);
}
