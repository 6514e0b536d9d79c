/*
 * Drains the pool past its prefilled 30 effects and lets the harness clock bring them back. The
 * test reads the pool's list directly, so Init has to run before the first count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameHarness.h"
#include "screens/WidgetPool.h"

namespace {

bool AllInactive(const WidgetPool& pool) {
    // An empty list also passes, so the callers check the size as well.
    return std::all_of(pool.mEffects.begin(), pool.mEffects.end(), [](const auto& effect) {
        const engine::GameObject* object = effect.get();
        return object && !object->activeSelf();
    });
}

TEST(WidgetPoolTest, PoppedEffectsReturnAfterThreeSecondsAndTheEmptyPoolGrows) {
    testing_support::GameHarness h;
    WidgetPool* pool = WidgetPool::Instance();
    pool->Init();
    ASSERT_EQ(pool->mEffects.size(), 30u);
    EXPECT_TRUE(AllInactive(*pool));

    engine::GameObject* first = nullptr;
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* effect = pool->PopEffect();
        if (!first) first = effect;
    }
    EXPECT_TRUE(pool->mEffects.empty());
    engine::GameObject* extra = pool->PopEffect();
    ASSERT_TRUE(extra);
    EXPECT_TRUE(extra->activeSelf());
    EXPECT_EQ(extra->name(), "EfToColor");

    // 2.9 and then 0.2 seconds bracket the three-second return: nothing is back at 2.9, all 31 are
    // at 3.1.
    h.RunSeconds(2.9);
    EXPECT_TRUE(pool->mEffects.empty());
    h.RunSeconds(0.2);
    EXPECT_EQ(pool->mEffects.size(), 31u);
    EXPECT_TRUE(AllInactive(*pool));
    // The first effect popped is at the front again, so reuse starts with the one that has rested
    // longest.
    EXPECT_EQ(pool->mEffects.front().get(), first);
}

}  // namespace
