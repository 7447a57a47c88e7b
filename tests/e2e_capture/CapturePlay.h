#pragma once
// The table's capture played through the script driver, with a pictures folder
// of the test's own and the share language set apart from the record's.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../e2e/ShotDifference.h"
#include "../e2e_table/TablePlay.h"
#include "platform/Log.h"
#include "platform/audio/AudioChannel.h"

class CapturePlay : public TablePlay {
protected:
    static constexpr const char* kCaptureFile = "shared img.png";

    void SetUp() override {
        TablePlay::SetUp();
        options.picturesDir = file("pictures");
        std::filesystem::create_directories(options.picturesDir);
        logStart = pt::logCount();
    }

    // A record in this language, and the preference "lang" the share texts follow.
    void prepareLanguages(const std::string& record, const std::string& shareLang) {
        GameData r = newGameRecord();
        r.Tutorial = true;
        r.Language = record;
        prepare(r);
        std::filesystem::create_directories(options.dataDir);
        std::ofstream(options.dataDir + "/prefs.json") << "{\"lang\":\"" << shareLang << "\"}";
    }

    std::string captureFile() const { return options.cacheDir + "/" + kCaptureFile; }
    std::vector<std::string> pictures() const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(options.picturesDir))
            names.push_back(e.path().filename().string());
        return names;
    }
    // The test's diagnostic lines so far that start with this text.
    std::vector<std::string> logged(const std::string& start) const {
        std::vector<std::string> lines;
        for (const std::string& line : pt::logLinesSince(logStart))
            if (line.rfind(start, 0) == 0) lines.push_back(line);
        return lines;
    }
    // The effects sounding on the effect player's channel.
    std::vector<std::string> effectsSounding() {
        std::vector<std::string> names;
        auto* channel = session->scene().find("Main/SE/Effects")->get<pt::AudioChannel>();
        for (auto& clip : channel->oneShots()) names.push_back(clip->name);
        return names;
    }
    pt::Picture shotOf(const std::string& path) {
        return pt::decodePng(path).value_or(pt::Picture{});
    }

    size_t logStart = 0;
};
