#include "shell/AppDelegate.h"
#include "platform/engine/Director.h"

#include <gtest/gtest.h>

namespace {

TEST(AppDelegate, BackgroundStopsTheFramesAndForegroundRestartsThem) {
    engine::Director& director = engine::Director::shared();
    director.end();
    AppDelegate application;

    application.applicationDidEnterBackground();
    EXPECT_TRUE(director.isPaused());
    EXPECT_FALSE(director.isAnimating());

    application.applicationWillEnterForeground();
    EXPECT_FALSE(director.isPaused());
    EXPECT_TRUE(director.isAnimating());
    director.end();
}

} // namespace
