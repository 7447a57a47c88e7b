#pragma once
// The tutorial and the settings page played through the script driver, on a
// missing or prepared save; each step ends in a dump, read back with the files.
#include <filesystem>
#include <string>

#include "../e2e_table/TablePlay.h"
#include "guide/Setting.h"
#include "guide/Tutorial.h"
#include "platform/Ui.h"

class GuidePlay : public TablePlay {
protected:
    inline static const std::string kPanel = "UI/Tutorial", kNext = "UI/Tutorial/Speech/next",
                                    kText = "UI/Tutorial/Speech/text", kPage = "UI/Setting";
    // Long enough for the longest line to be typed out.
    inline static const std::string kTapNext = "tap UI/Tutorial/Speech/next\nwait 2.5";

    static GameData recordWith(bool tutorial, bool tutorial2, int coins, const char* language) {
        GameData r = newGameRecord();
        r.Tutorial = tutorial;
        r.Tutorial2 = tutorial2;
        r.Coin = coins;
        r.Language = language;
        return r;
    }

    // The game stops; the next step starts it again on the same files.
    void restart() { session.reset(); }

    Tutorial& tutorial() { return *session->scene().find(kPanel)->get<Tutorial>(); }
    Setting& setting() { return *session->scene().find(kPage)->get<Setting>(); }

    static bool on(const nlohmann::json& dump, const std::string& path) {
        return object(dump, path)["active"] == true;
    }
    static std::string label(const nlohmann::json& dump, const std::string& path) {
        return object(dump, path)["label"];
    }
    static std::string sprite(const nlohmann::json& dump, const std::string& path) {
        const auto& s = object(dump, path)["sprite"];
        return s.is_string() ? std::string(s) : std::string();
    }
    static std::string pathOf(const pt::Label* l) { return l->object()->path(); }

    std::string prefsPath() const { return options.dataDir + "/prefs.json"; }
    std::string presetsPath() const { return options.dataDir + "/presets.json"; }
    std::string alarmPath() const { return options.dataDir + "/alarm.json"; }
};
