#include "platform/engine/Node.h"
#include "platform/engine/TransformStack.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::Node;
using engine::TransformStack;

namespace {

// Writes its name into a shared log on draw and on update (with the dt it got).
struct Probe : Node {
    Probe(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}

    static std::shared_ptr<Probe> make(std::string name, std::vector<std::string>& log) {
        return std::make_shared<Probe>(std::move(name), log);
    }

    void draw() override {
        log.push_back(name);
        drawnWith = TransformStack::current();
    }
    void clientUpdate(float dt) override {
        log.push_back(name + " " + std::to_string(dt).substr(0, 4));
        if (onUpdate) onUpdate();
        Node::clientUpdate(dt);
    }

    std::string name;
    std::vector<std::string>& log;
    std::function<void()> onUpdate;
    engine::AffineTransform drawnWith;
};

using Log = std::vector<std::string>;

} // namespace

TEST(NodeTreeTest, VisitDrawsNegativeZFirstEqualZByArrivalAndSkipsHidden) {
    Log log;
    auto root = Probe::make("root", log);
    auto a = Probe::make("a", log), b = Probe::make("b", log), c = Probe::make("c", log);
    auto d = Probe::make("d", log), hidden = Probe::make("hidden", log);
    auto underB = Probe::make("underB", log), underHidden = Probe::make("underHidden", log);
    root->addChild(a, 1);
    root->addChild(b, -1);
    root->addChild(c, 0);
    root->addChild(d, 1);
    root->addChild(hidden, -1);
    hidden->setIsVisible(false);
    hidden->addChild(underHidden);
    b->addChild(underB, -0.5f);

    root->visit();
    EXPECT_EQ(log, (Log{"underB", "b", "root", "c", "a", "d"}));
    EXPECT_EQ(TransformStack::depth(), 0);

    // Moving a child to a z it shares puts it after the others there.
    log.clear();
    root->reorderChild(a, 1);
    root->reorderChild(c, 5);
    root->visit();
    EXPECT_EQ(log, (Log{"underB", "b", "root", "d", "a", "c"}));
    EXPECT_EQ(root->getChildren().back(), c);
}

TEST(NodeTreeTest, DrawSeesTheNodesWorldTransform) {
    Log log;
    auto root = Probe::make("root", log);
    root->setPosition({10, 20});
    root->setScale(2);
    auto child = Probe::make("child", log);
    child->setPosition({3, 4});
    child->setRotation(30);
    root->addChild(child, -3);

    TransformStack::reset();
    root->visit();
    EXPECT_EQ(child->drawnWith, child->nodeToWorldTransform());
    EXPECT_EQ(root->drawnWith, root->nodeToWorldTransform());
}

TEST(NodeTreeTest, TimeScaleScalesDtForTheNodeAndItsChildren) {
    Log log;
    auto parent = Probe::make("parent", log);
    auto child = Probe::make("child", log);
    auto grandchild = Probe::make("grandchild", log);
    parent->setTimeScale(0.5f);
    grandchild->setTimeScale(2);
    parent->addChild(child);
    child->addChild(grandchild);

    parent->update(1.0f);
    EXPECT_EQ(log, (Log{"parent 0.50", "child 0.50", "grandchild 1.00"}));
}

TEST(NodeTreeTest, ChildrenChangedDuringUpdateAreSafe) {
    Log log;
    auto root = Probe::make("root", log);
    auto a = Probe::make("a", log);
    auto added = Probe::make("added", log);
    root->addChild(a);
    {
        auto b = Probe::make("b", log);
        root->addChild(b);
        // a drops its sibling b, whose only owner is then the snapshot, and
        // adds a newcomer that starts next frame.
        a->onUpdate = [&root, weakB = std::weak_ptr<Probe>(b), &added] {
            if (auto sibling = weakB.lock()) root->removeChild(sibling, true);
            root->addChild(added);
        };
        // c removes itself from its only owner in its own hook.
        auto c = Probe::make("c", log);
        root->addChild(c);
        c->onUpdate = [c = c.get()] { c->getParent()->removeChild(c->shared_from_this(), true); };
    }

    root->update(1.0f);
    EXPECT_EQ(log, (Log{"root 1.00", "a 1.00", "c 1.00"}));
    ASSERT_EQ(root->getChildren().size(), 2u);
    EXPECT_EQ(root->getChildren()[1], added);

    log.clear();
    a->onUpdate = nullptr;
    root->removeAllChildren();
    EXPECT_EQ(a->getParent(), nullptr);
    root->update(1.0f);
    EXPECT_EQ(log, (Log{"root 1.00"}));
}

// Changes deeper in the tree and during the draw pass: a grandchild drops
// its own parent, whose only owner was the root, in the middle of that
// parent's walk; a draw reorders its siblings and removes a later one.
TEST(NodeTreeTest, ChildrenChangedDeeperOrWhileDrawingAreSafe) {
    Log log;
    auto root = Probe::make("root", log);
    auto later = Probe::make("later", log);
    {
        auto parent = Probe::make("parent", log);
        root->addChild(parent);
        auto first = Probe::make("first", log), second = Probe::make("second", log);
        parent->addChild(first);
        parent->addChild(second);
        first->onUpdate = [&root, parent = parent.get()] {
            root->removeChild(parent->shared_from_this(), true);
        };
    }
    root->addChild(later);
    root->update(1.0f);
    EXPECT_EQ(log, (Log{"root 1.00", "parent 1.00", "first 1.00", "second 1.00", "later 1.00"}));
    EXPECT_EQ(root->getChildren(), (std::vector<std::shared_ptr<Node>>{later}));

    struct Drawer : Probe {
        using Probe::Probe;
        void draw() override {
            Probe::draw();
            if (onDraw) onDraw();
        }
        std::function<void()> onDraw;
    };
    log.clear();
    auto drawer = std::make_shared<Drawer>("drawer", log);
    auto gone = Probe::make("gone", log);
    root->addChild(drawer, 1);
    root->addChild(gone, 2);
    drawer->onDraw = [&] {
        root->reorderChild(later, 3);
        root->removeChild(gone, true);
    };
    root->visit();
    EXPECT_EQ(log, (Log{"root", "later", "drawer"}));
    log.clear();
    drawer->onDraw = nullptr;
    root->visit();
    EXPECT_EQ(log, (Log{"root", "drawer", "later"}));
}

TEST(NodeTreeTest, AddChildRefusesCyclesAndSecondParents) {
    auto root = Node::create();
    auto child = Node::create();
    auto other = Node::create();
    root->addChild(child);
    other->addChild(child); // already has a parent
    child->addChild(root);  // its own ancestor
    root->addChild(root);
    root->addChild(nullptr);
    EXPECT_EQ(child->getParent(), root.get());
    EXPECT_TRUE(other->getChildren().empty());
    EXPECT_TRUE(child->getChildren().empty());
    EXPECT_EQ(root->getChildren().size(), 1u);

    other->removeChild(child, true); // not its child: nothing happens
    EXPECT_EQ(child->getParent(), root.get());

    root.reset(); // a child that outlives its parent forgets it
    EXPECT_EQ(child->getParent(), nullptr);
    other->addChild(child, 2);
    EXPECT_EQ(child->getParent(), other.get());
    EXPECT_EQ(child->getZOrder(), 2);
}
