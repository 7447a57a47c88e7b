// The sound-effect player on a small scene: every named effect on its channel,
// the random families, the coin channel's pitch, and the sender of the layout.
#include <functional>
#include <set>

#include "TableFixture.h"
#include "media/SEsender.h"

// One player with two channels: the coin and the dial sound on coin_, the rest on main_. Tests
// read what was played from each channel's one-shots and call quiet() when they need to start from
// silence.
class EffectsTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        pt::Object* sound = scene.root().addChild("SE");
        player = sound->add<soundeffect>();
        player->SE = main_ = sound->addChild("Main")->add<pt::AudioChannel>();
        player->CoinSE = coin_ = sound->addChild("Coin")->add<pt::AudioChannel>();
        // Every clip named after its field, a few frames long.
        for (const soundeffect::ClipField& f : soundeffect::clipFields()) {
            // 200 samples are 100 stereo frames, well under the 512 that quiet() renders.
            auto clip = pt::makeClip(std::vector<float>(200, 0.1f));
            clip->name = f.name;
            player->*f.field = clip;
        }
        sender = scene.root().addChild("Button")->add<SEsender>();
        // The sender is given the object and not the player on it, so it has to find the player
        // there itself.
        sender->SE = sound;
        scene.start();
    }
    static std::vector<std::string> names(const pt::AudioChannel* c) {
        std::vector<std::string> out;
        for (auto& clip : c->oneShots()) out.push_back(clip->name);
        return out;
    }
    // Stopping alone is not enough: a stopped one-shot stays in the list until the mixer has
    // rendered, and would turn up in the next names() call.
    void quiet() {
        main_->stop();
        coin_->stop();
        std::vector<float> out(2 * 512);
        scene.audio().render(out.data(), 512);  // lets the stopped ones go
    }

    soundeffect* player = nullptr;
    pt::AudioChannel *main_ = nullptr, *coin_ = nullptr;
    SEsender* sender = nullptr;
};

TEST_F(EffectsTest, EveryNamedEffectPlaysItsClipOnceOnItsChannel) {
    const char* named[] = {"pay",     "shake",    "packopen", "slide1", "slide2",
                           "slide3",  "cardflip", "packgone", "packin", "item",
                           "newitem", "ok",       "click",    "nocoin", "view",
                           "set",     "set2",     "result",   "shot"};
    for (const char* name : named) {
        player->playse(name);
        EXPECT_EQ(names(main_), std::vector<std::string>{name});
        EXPECT_TRUE(coin_->oneShots().empty()) << name;
        quiet();
    }
    player->playse("coin");
    EXPECT_EQ(names(coin_), std::vector<std::string>{"coin"});
    EXPECT_TRUE(main_->oneShots().empty());
}

TEST_F(EffectsTest, OtherTextsPlayNothing) {
    for (const char* text :
         {"Coin", "PAY", "pa", "payy", "set ", "", "toy1_1", "dial1", "Toy1", "dial"}) {
        // Nothing is cleared between the texts, so one check at the end covers them all. The texts
        // include names of clips, such as toy1_1, and of methods, such as Toy1: neither is the
        // name of an effect.
        player->playse(text);
        sender->send(text);
    }
    EXPECT_TRUE(main_->oneShots().empty());
    EXPECT_TRUE(coin_->oneShots().empty());
}

TEST_F(EffectsTest, TheSameEffectTwiceInAFrameSoundsTwice) {
    player->playse("pay");
    // One-shots add up; a second one does not replace the first.
    player->playse("pay");
    EXPECT_EQ(names(main_), (std::vector<std::string>{"pay", "pay"}));
}

TEST_F(EffectsTest, EachFamilyReachesExactlyItsOwnClips) {
    struct Family {
        std::function<void()> play;
        std::string prefix;
        int size;
        pt::AudioChannel* on;
    };
    // The lambdas capture this local by value, as a member cannot be captured by its own name.
    soundeffect* p = player;
    const Family families[] = {
        {[p] { p->Toy1(); }, "toy1_", 5, main_}, {[p] { p->Toy2(); }, "toy2_", 5, main_},
        {[p] { p->Toy3(); }, "toy3_", 4, main_}, {[p] { p->Toy4(); }, "toy4_", 5, main_},
        {[p] { p->Toy5(); }, "toy5_", 6, main_}, {[p] { p->dial(); }, "dial", 5, coin_}};
    for (const Family& f : families) {
        SCOPED_TRACE(f.prefix);
        std::set<std::string> heard;
        // If the draws are even, the chance that 200 plays miss a given clip of six is (5/6)^200,
        // far below one in a billion.
        for (int i = 0; i < 200; ++i) {
            f.play();
            for (auto& n : names(f.on)) heard.insert(n);
            quiet();
        }
        std::set<std::string> family;
        for (int k = 1; k <= f.size; ++k) family.insert(f.prefix + std::to_string(k));
        // Equal sets check both directions: every clip of the family was heard, and none from
        // outside it.
        EXPECT_EQ(heard, family);
    }
}

TEST_F(EffectsTest, TheCoinAndTheDialEachDrawAFreshPitchFirst) {
    pt::Random twin(0);
    scene.random().seed(99);
    twin.seed(99);
    player->dial();
    // The twin draws in the player's order, pitch first and clip second. The other way round both
    // values would differ.
    const float dialPitch = twin.range(1.0f, 1.5f);
    EXPECT_EQ(coin_->pitch(), dialPitch);
    // The range includes both ends, so this can name any clip from dial1 to dial5.
    EXPECT_EQ(names(coin_), std::vector<std::string>{"dial" + std::to_string(twin.range(1, 5))});
    player->playse("coin");
    EXPECT_EQ(coin_->pitch(), twin.range(1.0f, 1.5f)) << "its own draw, not the dial's";
    EXPECT_NE(coin_->pitch(), dialPitch);
    EXPECT_EQ(main_->pitch(), 1) << "only the coin channel's pitch changes";
    for (int i = 0; i < 100; ++i) {
        player->playse("coin");
        ASSERT_GE(coin_->pitch(), 1.0f);
        ASSERT_LE(coin_->pitch(), 1.5f);
    }
}

TEST_F(EffectsTest, TheSenderPlaysTheNamedEffectOfItsObject) {
    sender->send("click");
    EXPECT_EQ(names(main_), std::vector<std::string>{"click"});
    sender->SE = nullptr;
    sender->send("click");
    // Still the one sound from before, which stays listed because nothing has been rendered since.
    EXPECT_EQ(main_->oneShots().size(), 1u);
}

TEST_F(EffectsTest, AnEffectWithoutAClipPlaysTheSoundOfItsNameFromTheSet) {
    for (const soundeffect::ClipField& f : soundeffect::clipFields()) {
        // All fields are emptied before anything is played, so the names checked below can only
        // come from the scene's resources.
        player->*f.field = nullptr;
        EXPECT_TRUE(scene.resources().clip(f.name)) << f.name << " is not in the set";
    }
    player->playse("pay");
    player->Toy3();
    const auto played = main_->oneShots();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0]->name, "pay");
    // rfind with position 0 looks at the start of the text only, so this means "begins with
    // toy3_". Which of the family plays is left to chance.
    EXPECT_EQ(played[1]->name.rfind("toy3_", 0), 0u) << played[1]->name;
    for (const auto& clip : played) EXPECT_GT(clip->frames(), 0u) << clip->name;
}
