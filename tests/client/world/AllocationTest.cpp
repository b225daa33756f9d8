#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "tests/support/BattleRig.h"

namespace {
thread_local size_t allocations = 0;
}

// These serve the whole test program.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace kx {
namespace {

class BattleMemory : public testing::Test, public support::BattleRig {};

// Entities, drops and the messages to the HUD are all objects, and stay in the pool until it drains.
// A monster that appears counts as born.
TEST_F(BattleMemory, ATickInWhichNothingIsBornOrDiesAllocatesNothing) {
    FighterInfo* fighter = champion(1);
    fighter->prop.blood = 1000000;
    load(1001050, GameType::SinglePve, {fighter});
    enter();
    hero().setAutoFight(true);
    tick();

    int quietTicks = 0;
    while (!battle().isOver() && battle().frame() < 10000) {
        const auto census = [] {
            const auto shown =
                std::ranges::count_if(battle().entities(), [](const BaseEntity* entity) { return entity->isShown; });
            return std::pair{Object::liveCount(), shown};
        };
        const auto before = census();
        const size_t allocationsBefore = allocations;
        battle().onTick(kWorldStepSeconds);
        const size_t allocated = allocations - allocationsBefore;
        if (census() == before) {
            ASSERT_EQ(allocated, 0u) << "at frame " << battle().frame();
            ++quietTicks;
        }
        AutoreleasePool::current().drain();
    }
    EXPECT_GT(quietTicks, battle().frame() / 2);
}

}  // namespace
}  // namespace kx
