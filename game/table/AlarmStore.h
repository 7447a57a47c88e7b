#pragma once
// The wake-up alarm's setting, kept in alarm.json in the data folder beside the
// presets, apart from the saved record, whose format stays as it is:
// {"on": true, "hour": 7, "minute": 30}.
#include <optional>
#include <string>

struct AlarmSetting {
    bool on = false;
    int hour = 7, minute = 0;  // local time of day
    bool operator==(const AlarmSetting&) const = default;
};

// The alarm's file in the data folder (none without a data folder).
std::string alarmPath(const std::string& dataFolder);
// Missing: off at 07:00. Damaged (not a regular file within the data files' cap, not JSON, or a
// time that is none): moved aside as a damaged save is, with one log line, and off.
AlarmSetting loadAlarm(const std::string& path);
// Atomically; false (logged) when the file cannot be written.
bool saveAlarm(const std::string& path, const AlarmSetting& alarm);
