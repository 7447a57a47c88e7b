/*
 * Checks the two parsers that turn text into a run's settings and its commands, parseCommandLine
 * and parseScript. Both return a result that tests false on failure and put the reason into the
 * caller's error string. The good inputs are checked field by field, the bad ones by their
 * message, so a change of wording in either parser has to be made here too.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/Script.h"

using namespace plumtik;

TEST(CommandLine, EveryOptionIsRead) {
    std::string error;
    // A value may follow its option as the next argument or after an equals sign, as with
    // --cache-dir and --ad-test-unit. A lone "-" counts as a value for --script. --headless has to
    // be in the list, because --audio-out is refused without it.
    auto o = parseCommandLine({"--data-dir",
                               "/d",
                               "--cache-dir=/c",
                               "--assets",
                               "/a",
                               "--headless",
                               "--script",
                               "-",
                               "--seed",
                               "42",
                               "--size",
                               "300x500",
                               "--audio-out",
                               "run.wav",
                               "--font",
                               "/f.ttc",
                               "--renderer",
                               "software",
                               "--ad-seconds",
                               "0.5",
                               "--no-ad-fill",
                               "--ad-unit",
                               "u1",
                               "--ad-test-unit=t1",
                               "--pictures-dir",
                               "/p",
                               "--dev",
                               "--version"},
                              error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "/d");
    EXPECT_EQ(o->cacheDir, "/c");
    EXPECT_EQ(o->assets, "/a");
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->script, "-");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->width, 300);
    EXPECT_EQ(o->height, 500);
    EXPECT_EQ(o->audioOut, "run.wav");
    EXPECT_EQ(o->font, "/f.ttc");
    EXPECT_EQ(o->renderer, pt::RendererChoice::Software);
    EXPECT_EQ(o->adverts.countdownSeconds, 0.5);
    // --no-ad-fill takes no value; it turns off a setting that is on by default.
    EXPECT_FALSE(o->adverts.fill);
    EXPECT_EQ(o->adverts.units.rewarded, "u1");
    EXPECT_EQ(o->adverts.units.testRewarded, "t1");
    EXPECT_EQ(o->picturesDir, "/p");
    EXPECT_TRUE(o->dev);
    EXPECT_TRUE(o->version);
    EXPECT_TRUE(o->sizeGiven);

    // With no arguments the defaults show. Seed and renderer then test false, so the caller can
    // tell that neither was chosen.
    auto plain = parseCommandLine({}, error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->width, 540);
    EXPECT_EQ(plain->height, 960);
    EXPECT_FALSE(plain->headless);
    EXPECT_FALSE(plain->seed);
    EXPECT_FALSE(plain->renderer);
    EXPECT_EQ(plain->adverts.countdownSeconds, 15);
    EXPECT_TRUE(plain->adverts.fill);
    EXPECT_FALSE(plain->dev);
    // The width and height are filled in even when no size is asked for, so only this flag tells a
    // requested 540x960 from the default.
    EXPECT_FALSE(plain->sizeGiven) << "a window then takes its remembered size";
}

TEST(CommandLine, ABadOptionIsNamed) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Numbers have to be read to their end, so "12ab", "5m" and "5s" fail, and they have to lie in
    // range: 0 and 601 minutes are both refused. "nan" has a case of its own because the C
    // library's number parsing accepts it. Other cases are about options that depend on each
    // other: --export and --minutes are each refused alone, and the two together do not go with
    // --script.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option --fullscreen"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--seed", "12ab"}, "--seed needs a whole number"},
        {{"--size", "540"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "0x960"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "99999x960"}, "--size needs WIDTHxHEIGHT"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--dev=1"}, "--dev takes no value"},
        {{"--audio-out", "a.wav"}, "--audio-out needs --headless"},
        {{"--renderer", "vulkan"}, "--renderer needs auto, gpu or software"},
        {{"--export", "a.ogg"}, "--export and --minutes go together"},
        {{"--minutes", "5"}, "--export and --minutes go together"},
        {{"--export", "a.ogg", "--minutes", "0"}, "--minutes needs a number of minutes"},
        {{"--export", "a.ogg", "--minutes", "601"}, "--minutes needs a number of minutes"},
        {{"--export", "a.ogg", "--minutes", "5m"}, "--minutes needs a number of minutes"},
        {{"--export", "a.ogg", "--minutes", "1", "--script", "-"}, "--export plays by itself"},
        {{"--ad-seconds", "0"}, "--ad-seconds needs seconds from 0.1 to 600"},
        {{"--ad-seconds", "nan"}, "--ad-seconds needs seconds"},
        {{"--ad-seconds", "5s"}, "--ad-seconds needs seconds"},
        {{"--ad-unit", ""}, "--ad-unit needs a value"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so that a message left from the one before cannot pass for
        // this one's.
        std::string error;
        EXPECT_FALSE(parseCommandLine(c.args, error)) << c.args[0];
        // Only a part of the message is looked for, as some cases leave out its end, such as the
        // range after "needs seconds".
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    EXPECT_NE(usage().find("--audio-out"), std::string::npos);
}

TEST(Script, CommandsWithTheirArguments) {
    std::string error;
    // The script mixes in what the parser has to drop: a comment line, a blank line, a comment
    // after a path together with the spaces before it, and a carriage return at a line's end. The
    // space inside "Edit Button" belongs to the path and stays.
    auto script = parseScript(
        "# a demo\n"
        "wait 1.5\n"
        "tap Main/Edit Button   # spaces in a name\n"
        "\n"
        "drag UI/Volume -20\n"
        "scroll Main/List 300\n"
        "shot out/table.png\n"
        "dump out/state.json\r\n"
        "clock -7200\n"
        "key Escape\n"
        "key Shift+Tab\n"
        "quit\n",
        error);
    ASSERT_TRUE(script) << error;
    using K = Command::Kind;
    struct Expect {
        K kind;
        int line;
        std::string text;
        double number;
    };
    const Expect expected[] = {
        {K::Wait, 2, "", 1.5},
        {K::Tap, 3, "Main/Edit Button", 0},
        {K::Drag, 5, "UI/Volume", -20},
        {K::Scroll, 6, "Main/List", 300},
        {K::Shot, 7, "out/table.png", 0},
        {K::Dump, 8, "out/state.json", 0},
        {K::Clock, 9, "", -7200},
        {K::Key, 10, "Escape", 0},
        {K::Key, 11, "Shift+Tab", 0},
        {K::Quit, 12, "", 0},
    };
    // The loop below indexes both lists by the script's size, so a different length has to stop
    // the test here.
    ASSERT_EQ(script->size(), std::size(expected));
    for (size_t i = 0; i < script->size(); ++i) {
        const Command& c = (*script)[i];
        EXPECT_EQ(c.kind, expected[i].kind) << i;
        EXPECT_EQ(c.line, expected[i].line) << i;
        EXPECT_EQ(c.text, expected[i].text) << i;
        EXPECT_EQ(c.number, expected[i].number) << i;
    }
}

TEST(Script, AMalformedLineFailsWithItsNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    // One bad line fails the whole script, even after good ones. A number that is finite but too
    // large, such as 1e300, gets the message about the range, while "inf" is answered like a word
    // that is no number. clock accepts negative seconds and wait does not; -10000000001 is just
    // one past the clock's limit.
    const Case cases[] = {
        {"wait 1\njump Main\n", "line 2: unknown command 'jump'"},
        {"wait soon\n", "line 1: expected wait SECONDS"},
        {"wait -1\n", "line 1: wait needs 0 to 10000000000 seconds"},
        {"wait 1\nwait 1e300\n", "line 2: wait needs 0 to 10000000000 seconds"},
        {"# fine\n\ntap\n", "line 3: expected tap PATH"},
        {"drag UI/Volume\n", "line 1: expected drag PATH VALUE"},
        {"scroll Main/List far\n", "line 1: expected scroll PATH DY"},
        {"quit now\n", "line 1: expected quit"},
        {"clock inf\n", "line 1: expected clock SECONDS"},
        {"wait 1\nclock 1e300\n", "line 2: clock moves at most 10000000000 seconds either way"},
        {"clock -10000000001\n", "line 1: clock moves at most 10000000000 seconds either way"},
        {"key\n", "line 1: expected key NAME"},
        {"key Esc\n", "line 1: no key named 'Esc'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseScript(c.script, error)) << c.script;
        // The whole message is compared here, line number included, unlike the command line's
        // cases.
        EXPECT_EQ(error, c.error);
    }
}
