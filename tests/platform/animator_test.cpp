/*
 * Checks how an animator plays named states while a scene's time is advanced. A helper builds the
 * two states, and the looping one counts its cycles through a counter the caller owns. Both tests
 * hand the states to an animator, start the scene, then play and advance, and read the counter or
 * the object's scale.
 */
#include "platform/Animator.h"

#include <gtest/gtest.h>

#include "platform/Scene.h"

using namespace pt;

namespace {
// An idle loop of 1 s whose cycle fires one event, and a 0.5 s "pop" that scales up.
std::shared_ptr<std::vector<AnimState>> states(int* cycles) {
    auto list = std::make_shared<std::vector<AnimState>>();
    AnimState idle{"idle", 1.0f, true, {}, {}, {}};
    idle.events.push_back({1.0f, {"ItemScript.Pop()", [cycles](Object&) { ++*cycles; }}});
    AnimState pop{"pop", 0.5f, false, {}, {}, {}};
    pop.tweens.push_back({"", Property::Scale, 0, 0.5f, {1, 1}, {2, 2}, Ease::Linear});
    list->push_back(idle);
    list->push_back(pop);
    return list;
}
}  // namespace

TEST(Animator, LoopFiresEachCycleAtItsSpeedAndFreezesWhenOff) {
    Scene scene;
    int cycles = 0;
    auto* anim = scene.root().addChild("fig")->add<Animator>();
    anim->states = states(&cycles);
    scene.start();
    anim->play("idle");
    scene.advance(3.0);
    EXPECT_EQ(cycles, 3);
    // At speed 2, one second of scene time holds two 1 s cycles, so the count goes from 3 to 5.
    anim->speed = 2;
    scene.advance(1.0);
    EXPECT_EQ(cycles, 5);
    anim->enabled = false;
    scene.advance(2.0);
    EXPECT_EQ(cycles, 5) << "a disabled animator is frozen";
}

TEST(Animator, PlayingAgainRestartsAndOneShotsStopAtTheirEnd) {
    Scene scene;
    int cycles = 0;
    Object* fig = scene.root().addChild("fig");
    auto* anim = fig->add<Animator>();
    anim->states = states(&cycles);
    scene.start();
    anim->play("pop");
    scene.advance(0.25);
    EXPECT_NEAR(fig->scale.x, 1.5f, 0.02f);
    anim->play("pop");
    // Nothing is advanced between the replay and this check, so play() itself has to put the scale
    // back to the tween's start value.
    EXPECT_FLOAT_EQ(fig->scale.x, 1.0f) << "a replay starts from the beginning";
    scene.advance(1.0);
    EXPECT_FLOAT_EQ(fig->scale.x, 2.0f);
    EXPECT_FALSE(anim->playing());
    EXPECT_EQ(anim->lastPlayed(), "pop");
    anim->play("no such state");
    EXPECT_FALSE(anim->playing());
}
