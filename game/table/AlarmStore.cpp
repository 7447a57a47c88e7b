/*
 * Keeps the alarm setting as a small JSON file in the data folder. Without a folder the path is
 * empty: loading then gives the default and saving reports success without writing. A file counts
 * only if alarmFrom finds all three members with the right types and a real time of day; otherwise
 * loadAlarm tries to move it aside, logs that and returns the default.
 */
#include "table/AlarmStore.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Storage.h"

namespace {

std::optional<AlarmSetting> alarmFrom(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // A text that does not parse gives a discarded value, which is no object either, so this one
    // test covers both.
    if (!j.is_object()) return std::nullopt;
    const auto on = j.find("on"), hour = j.find("hour"), minute = j.find("minute");
    if (on == j.end() || hour == j.end() || minute == j.end() || !on->is_boolean() ||
        !hour->is_number_integer() || !minute->is_number_integer())
        return std::nullopt;
    AlarmSetting alarm{on->get<bool>(), hour->get<int>(), minute->get<int>()};
    if (alarm.hour < 0 || alarm.hour > 23 || alarm.minute < 0 || alarm.minute > 59)
        return std::nullopt;
    return alarm;
}

}  // namespace

std::string alarmPath(const std::string& dataFolder) {
    return dataFolder.empty() ? std::string() : dataFolder + "/alarm.json";
}

AlarmSetting loadAlarm(const std::string& path) {
    if (path.empty()) return {};
    // Only a regular file within the data files' cap: a FIFO or a device there would hang or never
    // end.
    const pt::FileRead read = pt::readRegularFile(path, pt::kMaxDataFileBytes);
    // A missing file is normal, so it returns before the damage handling and logs nothing here.
    if (read.missing) return {};
    if (read.bytes)
        if (auto alarm = alarmFrom(*read.bytes)) return *alarm;
    const std::string aside = pt::moveAside(path, "damaged");
    pt::log("damaged alarm file" +
            (read.problem.empty() ? std::string() : " (" + read.problem + ")") +
            (aside.empty() ? std::string() : ", kept as " + aside) + "; no alarm");
    return {};
}

bool saveAlarm(const std::string& path, const AlarmSetting& alarm) {
    if (path.empty()) return true;
    const nlohmann::json j = {{"on", alarm.on}, {"hour", alarm.hour}, {"minute", alarm.minute}};
    return pt::writeFileAtomic(path, j.dump());
}
