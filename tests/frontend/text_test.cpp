/*
 * Checks how text is broken into lines, when a label's texture is made again, and which fonts are
 * accepted. The wrapping tests pass in their own measuring function, so their expected lines
 * depend on no installed font. The texture test draws into a small surface in memory and tells
 * reuse from remaking by comparing texture pointers. The font tests do read the system's fonts and
 * need the Noto CJK and DejaVu packages.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "FrontendFixture.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/LabelTextures.h"
#include "platform/sdl/TextWrap.h"

using namespace pt;

namespace {

// Ten units per character, whatever its script.
float tenPerCharacter(std::string_view s) {
    float n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a Hangul syllable of
    // three bytes measures 10, the same as a Latin letter.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n += 10;
    return n;
}

}  // namespace

TEST(TextWrap, BreaksAtSpacesAndBetweenKanaAndKanji) {
    struct Case {
        const char* what;
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // A line exactly as wide as the limit fits: "figures that" is 12 characters, 120 units. The
    // space at a break is dropped. Four characters fit in the closing mark case, but that would
    // leave the mark to start the next line, so the character before it moves down too. A width of
    // 0 turns wrapping off.
    const Case cases[] = {
        {"fits", "Table Edit", 100, {"Table Edit"}},
        {"no width, no wrapping",
         "Collect figures that heal you",
         0,
         {"Collect figures that heal you"}},
        {"English at spaces",
         "Collect figures that heal you",
         120,
         {"Collect", "figures that", "heal you"}},
        {"a word longer than the line", "Plumtiktable!", 50, {"Plumt", "iktab", "le!"}},
        {"Korean at spaces",
         "매일매일 힐링되는 피규어를",
         80,
         {"매일매일", "힐링되는", "피규어를"}},
        {"Japanese between characters",
         "毎日癒されるフィギュア",
         50,
         {"毎日癒され", "るフィギュ", "ア"}},
        {"no line starts with a closing mark", "あいうえ。かき", 40, {"あいう", "え。かき"}},
        {"nor with the long vowel written as a hyphen",
         "デ-タリセット",
         20,
         {"デ-", "タリ", "セッ", "ト"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapLine(c.text, c.width, tenPerCharacter), c.lines) << c.what;
}

// A note made even: as many lines as plain wrapping takes, none of them left with
// a word or two under full ones.
TEST(TextWrap, BalancedLinesKeepTheCountAndShareTheWords) {
    struct Case {
        const char* what;
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // The warning has 29 characters, 290 units against 270, so it needs two lines; the even split
    // is 14 and 15 characters. The English note is 560 units against 500: plain wrapping would
    // leave "initialized." alone, while the balanced lines measure 300 and 250.
    const Case cases[] = {
        {"fits on one line", "Table Edit", 100, {"Table Edit"}},
        {"the Japanese warning's last two characters",
         "[注意] アプリを削除するとデ-タがすべて初期化されます。",
         270,
         {"[注意] アプリを削除すると", "デ-タがすべて初期化されます。"}},
        {"English",
         "If you delete the app the game data will be initialized.",
         500,
         {"If you delete the app the game", "data will be initialized."}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrapLineBalanced(c.text, c.width, tenPerCharacter), c.lines) << c.what;
        // Compared with plain wrapping itself, so a case whose expected lines were written with
        // one line too many would still be caught.
        EXPECT_EQ(wrapLineBalanced(c.text, c.width, tenPerCharacter).size(),
                  wrapLine(c.text, c.width, tenPerCharacter).size())
            << c.what;
    }
    // Shows that the Japanese case does exercise balancing: 27 characters fill the first line and
    // two are left over.
    EXPECT_EQ(
        wrapLine("[注意] アプリを削除するとデ-タがすべて初期化されます。", 270, tenPerCharacter)
            .back(),
        "す。")
        << "what plain wrapping leaves";
}

TEST(LabelTextures, MadeAgainOnlyWhenTextOrStyleChanges) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // A software renderer on a surface in memory needs no window. The surface has to outlive the
    // renderer that draws into it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner block ends the caches and fonts before the renderer is destroyed below, since
        // textures belong to their renderer.
        Fonts fonts;
        LabelTextures cache(renderer, fonts, false);
        Scene scene;
        Label* label = scene.root().addChild("L")->add<Label>();
        label->text = "코인 Coin コイン";
        SDL_Texture* first = cache.get(*label, 0.5f, 0).texture;
        ASSERT_NE(first, nullptr);

        struct Change {
            const char* what;
            void (*apply)(Label&);
            bool remade;
        };
        // The changes pile up on one label, so a new case must set a value that differs from what
        // the earlier ones left, or nothing will be remade.
        const Change changes[] = {
            {"nothing", [](Label&) {}, false},
            {"colour and alpha (applied at draw time)",
             [](Label& l) {
                 l.color = {1, 0, 0, 0.5f};
             },
             false},
            {"vertical alignment (placement only)", [](Label& l) { l.valign = VAlign::Top; },
             false},
            {"text", [](Label& l) { l.text = "Shop"; }, true},
            {"font size", [](Label& l) { l.fontSize = 60; }, true},
            {"bold", [](Label& l) { l.bold = true; }, true},
            {"line spacing", [](Label& l) { l.lineSpacing = 1.5f; }, true},
            {"line gap", [](Label& l) { l.lineGap = -40; }, true},
            {"alignment", [](Label& l) { l.align = Align::Left; }, true},
        };
        for (const Change& c : changes) {
            // Fetched again for each case, so the comparison is with the texture just before this
            // change and not with the very first one.
            SDL_Texture* before = cache.get(*label, 0.5f, 0).texture;
            c.apply(*label);
            // Ends the frame between the two lookups: an unchanged label must keep its texture
            // from one frame to the next.
            cache.endFrame();
            SDL_Texture* after = cache.get(*label, 0.5f, 0).texture;
            EXPECT_EQ(after != before, c.remade) << c.what;
        }

        // A negative gap, in hundredths of the font size, brings two lines closer.
        label->text = "コイン\nコイン";
        // The cases above left a gap of -40 and a font size of 60. Two lines have one gap between
        // them, so at scale 1 the height must shrink by 0.4 * 60 = 24 pixels. The line spacing of
        // 1.5 is in both heights and cancels out.
        label->lineGap = 0;
        const int apart = cache.get(*label, 1, 0).height;
        label->lineGap = -40;
        EXPECT_EQ(cache.get(*label, 1, 0).height, apart - std::lround(0.4f * label->fontSize));

        // Where colours are baked into copies, a colour seen lately is reused too.
        LabelTextures copies(renderer, fonts, true);
        label->color = {1, 0, 0, 1};
        // The coloured flag tells the caller that the colour is already in the pixels and must not
        // be applied again when drawing.
        LabelTexture red = copies.get(*label, 0.5f, 0);
        EXPECT_TRUE(red.coloured);
        label->color = {0, 0, 1, 0.5f};
        SDL_Texture* blue = copies.get(*label, 0.5f, 0).texture;
        EXPECT_NE(blue, red.texture);
        label->color = {1, 0, 0, 1};
        // Going back to red finds the first copy, so making the blue one did not replace it.
        EXPECT_EQ(copies.get(*label, 0.5f, 0).texture, red.texture);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(Fonts, TheDefaultFontWritesKoreanJapaneseAndEnglish) {
    auto found = findCjkFonts();
    // A fatal check, because the lines below read through the result.
    ASSERT_TRUE(found) << "fonts-noto-cjk is one of the game's packages";
    EXPECT_NE(found->regular.path.find("NotoSansCJK-Regular"), std::string::npos)
        << found->regular.path;
    EXPECT_NE(found->bold.path.find("NotoSansCJK-Bold"), std::string::npos) << found->bold.path;
    EXPECT_NO_THROW(Fonts{});
}

TEST(Fonts, AFontWithoutHangulOrKanaIsRefusedWithAClearMessage) {
    struct Case {
        std::string file;
        const char* says;
    };
    // Two different failures: a font that opens but lacks the glyphs, and a file that is not
    // there. The first needs DejaVu installed, or it would report the second message.
    const Case cases[] = {
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
         "does not cover Hangul and kana"},  // fonts-dejavu-core
        {"/nonexistent/font.ttf", "cannot be opened"},
    };
    for (const Case& c : cases) {
        try {
            Fonts fonts(c.file);
            // Reached only if the constructor did not throw. The loop goes on, so the other case
            // is still tried.
            ADD_FAILURE() << c.file << " was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            // The message must also name the option with which the player can choose another font.
            EXPECT_NE(std::string(e.what()).find("--font"), std::string::npos) << e.what();
        }
    }
}
