// A steady frame allocates nothing, however large the scene: nodes with repeating actions,
// repeating timers, per-frame updates and touch listeners step and draw without touching the heap.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "support/EngineHarness.h"
#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/render/Renderer.h"

namespace {

// Counts every allocation of this test program; only the difference over a stretch is read.
std::atomic<long> allocations{0};

} // namespace

namespace {

void* countedOrNull(std::size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void* counted(std::size_t size)
{
    if (void* memory = countedOrNull(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

} // namespace

// Every plain form is replaced, so all of them pair malloc with free (as the sanitizers check).
void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return countedOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return countedOrNull(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

using namespace engine;

class Ticker : public Sprite {
public:
    int ticks = 0;
    void update(float) override { ++ticks; }
};

// Counts the quads it is given and keeps nothing.
class CountingRenderer : public Renderer {
public:
    long quads = 0;
    void drawTexture(const Texture&, const Rect&, const AffineTransform&, Size, Color4B) override { ++quads; }
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

// Allocations during 30 frames, each stepped and drawn, of a scene of `count` busy sprites, after
// it has settled.
long allocationsPerSteadyStretch(int count)
{
    long start = allocations.load();
    test::EngineHarness harness;
    Ptr<Scene> scene = Scene::create();
    for (int i = 0; i < count; ++i) {
        Ptr<Ticker> sprite = make<Ticker>();
        sprite->init();
        sprite->setPicture("Dot.png");
        scene->addChild(sprite, i % 3);
        sprite->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.2f, Vec2(5, 0)), MoveBy::create(0.2f, Vec2(-5, 0)))));
        sprite->schedule([] {}, 0.1f);
        sprite->scheduleUpdate();
        auto listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](Touch*, Event*) { return false; };
        harness.director().eventDispatcher().addEventListener(listener, sprite.get());
    }
    harness.runScene(scene);
    CountingRenderer renderer;
    auto frames = [&] {
        for (int frame = 0; frame < 30; ++frame) {
            harness.step();
            harness.director().drawScene(renderer);
        }
    };
    frames();
    long before = allocations.load();
    EXPECT_GT(before - start, count) << "building the scene is counted, so the count works";
    frames();
    EXPECT_EQ(renderer.quads, 60L * count);
    return allocations.load() - before;
}

TEST(FrameAllocationTest, SteadyFramesAllocateNothingAtAnySceneSize)
{
    EXPECT_EQ(allocationsPerSteadyStretch(10), 0);
    EXPECT_EQ(allocationsPerSteadyStretch(500), 0);
}

} // namespace
