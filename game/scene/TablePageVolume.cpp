// The volume panel: the stage, the music and the six places, each a slider
// from its off value (or -40 dB for the music) up to 0 dB. The master and the
// effects are the settings page's.
#include <string>

#include "media/soundeffect.h"
#include "platform/Keys.h"
#include "platform/audio/AudioChannel.h"
#include "scene/MixerLayout.h"
#include "scene/TablePageParts.h"
#include "table/AudioController.h"
#include "table/ItemScript.h"
#include "table/MainManager.h"
#include "table/MediaControls.h"
#include "table/SaveAsAudio.h"
#include "table/SleepTimer.h"
#include "table/TablePause.h"
#include "table/WakeAlarm.h"

using namespace table_layout;

namespace {

const pt::Vec2 kScreen{1080, 1920};
constexpr int kPanelOrder = -5;
// Ten rows: the stage, the music, six places, the sleep timer and the alarm.
constexpr float kRowHeight = 112, kTitleY = 590, kFirstRowY = 450;
constexpr float kSliderX = 70, kSliderWidth = 620, kMarkX = -350;

using Operation = void (AudioController::*)(float);

struct Row {
    const char* slider;
    const char* operation;
    Operation call;
    float lowestDb;
};

pt::Slider* addRow(pt::Scene& scene, pt::Object* window, AudioController& controls, int index,
                   const Row& row) {
    const float y = kFirstRowY - kRowHeight * float(index);
    pt::Slider* slider =
        volumeSlider(scene, window, row.slider, {kSliderX, y}, kSliderWidth, row.lowestDb);
    slider->bind(std::string("AudioController.") + row.operation + "(value)",
                 [c = &controls, call = row.call](pt::Object&, float v) { (c->*call)(v); });
    return slider;
}

// What a row governs: an icon, or a caption where no icon says it.
void rowMark(pt::Scene& scene, pt::Object* window, int index, const std::string& name,
             const char* icon, const std::string& text) {
    const float y = kFirstRowY - kRowHeight * float(index);
    pt::Object* mark = placed(window, name, {kMarkX, y}, {100, 100});
    if (icon) {
        picture(scene, mark, icon)->preserveAspect = true;
    } else {
        picture(scene, mark, "ButtonRound");
        caption(mark, text, 44)->bold = true;
    }
}

// The sleep timer's row: its choices, and what is left of it, also shown under
// the volume button on the table while it runs.
// The timer lives on the always active volume object: it counts with the panel closed.
void buildSleepTimer(pt::Scene& scene, pt::Object* main, pt::Object* volume, pt::Object* window,
                     MainManager& table, int index) {
    const float y = kFirstRowY - kRowHeight * float(index);
    rowMark(scene, window, index, "SleepMark", "IconSleep", "");
    pt::Object* row = placed(window, "Sleep", {0, y}, {900, kRowHeight});
    auto* timer = volume->add<SleepTimer>();
    timer->Audio = scene.audio().mixer(kMainMixer);
    for (size_t i = 0; i < SleepTimer::kChoices.size(); ++i) {
        const int minutes = SleepTimer::kChoices[i];
        pt::Button* choice = pillButton(scene, row, "Sleep" + std::to_string(minutes),
                                        {-200 + 140 * float(i), 0}, {128, 84}, "", 30);
        choice->bind("SleepTimer.Set(" + std::to_string(minutes) + ")",
                     [timer, minutes](pt::Object&) { timer->Set(minutes); });
        bindEffect(choice, table.SE, "click");
        timer->Choices[i] = choice->object();
    }
    timer->Remaining = caption(placed(row, "Remaining", {370, 0}, {150, 84}), "", 38);
    timer->Remaining->bold = true;
    // Under the volume button, on the table itself.
    pt::Object* onTable = placed(main, "SleepRemaining", {290, -880}, {150, 64}, false);
    pillCaption(scene, onTable, "", 32);
    timer->TableRemaining = onTable;
}

// The wake-up alarm's row under the sleep timer's: on or off, then the hour's
// two steps, the time, and the minutes' two steps.
void buildAlarm(pt::Scene& scene, pt::Object* volume, pt::Object* window, MainManager& table,
                int index) {
    const float y = kFirstRowY - kRowHeight * float(index);
    rowMark(scene, window, index, "AlarmMark", "IconAlarm", "");
    pt::Object* row = placed(window, "Alarm", {0, y}, {900, kRowHeight});
    auto* alarm = volume->add<WakeAlarm>();
    alarm->Audio = scene.audio().mixer(kMainMixer);
    alarm->Sleep = volume->get<SleepTimer>();
    alarm->Pause = volume->get<TablePause>();
    pt::Button* on = pillButton(scene, row, "Switch", {-200, 0}, {128, 84}, "", 30);
    on->bind("WakeAlarm.Toggle()", [alarm](pt::Object&) { alarm->Toggle(); });
    bindEffect(on, table.SE, "click");
    alarm->Switch = on->object();
    const struct {
        const char* name;
        const char* sign;
        float x;
        void (WakeAlarm::*move)(int);
        int direction;
    } steps[] = {
        {"HourDown", "-", -85, &WakeAlarm::MoveHour, -1},
        {"HourUp", "+", -5, &WakeAlarm::MoveHour, 1},
        {"MinuteDown", "-", 225, &WakeAlarm::MoveMinute, -1},
        {"MinuteUp", "+", 305, &WakeAlarm::MoveMinute, 1},
    };
    for (const auto& step : steps) {
        pt::Button* b = pillButton(scene, row, step.name, {step.x, 0}, {72, 84}, step.sign, 40);
        const std::string call =
            std::string(step.move == &WakeAlarm::MoveHour ? "WakeAlarm.MoveHour("
                                                          : "WakeAlarm.MoveMinute(") +
            std::to_string(step.direction) + ")";
        b->bind(call,
                [alarm, move = step.move, d = step.direction](pt::Object&) { (alarm->*move)(d); });
        bindEffect(b, table.SE, "click");
    }
    alarm->Time = caption(placed(row, "Time", {110, 0}, {150, 84}), "", 42);
    alarm->Time->bold = true;
}

// Pause and resume, on the table above the volume button; Space (with no control
// focused) and the media key press it too. Its state lives on the always active
// volume object, beside the sleep timer.
void buildPause(pt::Scene& scene, pt::Object* main, pt::Object* volume, MainManager& table) {
    auto* pause = volume->add<TablePause>();
    pause->Audio = scene.audio().mixer(kMainMixer);
    pt::Button* control = iconButton(scene, main, "PauseButton", {440, -590}, 130, "IconPause");
    control->bind("TablePause.Toggle()", [pause](pt::Object&) { pause->Toggle(); });
    control->object()->add<pt::PlayPauseControl>();
    bindEffect(control, table.SE, "click");
    pause->Icon = control->object()->child("Icon")->get<pt::Image>();
    pt::Object* note = placed(main, "PausedNote", {420, -480}, {230, 64}, false);
    pillCaption(scene, note, "", 32);
    pause->State = note;
    // The desktop's media controls reach the pause and the master level.
    auto* media = volume->add<MediaControls>();
    media->Pause = pause;
    media->Levels = volume->get<AudioController>();
}

}  // namespace

namespace table_layout {

void buildTableVolumes(pt::Scene& scene, pt::Object* main, MainManager& table,
                       pt::Slider* mainMusic) {
    pt::Object* volume = main->addChild("Volume");
    auto* controls = volume->add<AudioController>();
    controls->Audio = scene.audio().mixer(kMainMixer);
    // The master slider's own channel: it carries no sound, the master level does the work.
    controls->MasterAudio = volume->addChild("MasterAudio")->add<pt::AudioChannel>();
    controls->MasterAudio->setOutput(scene.audio().group(kGroupMaster));
    if (auto* effects = table.SE ? table.SE->get<soundeffect>() : nullptr) {
        controls->SEAudio = effects->SE;
        controls->CoinAudio = effects->CoinSE;
    }
    controls->BAudio = table.BAudio;
    pt::AudioChannel** placeChannels[6] = {&controls->D1Audio, &controls->D2Audio,
                                           &controls->D3Audio, &controls->D4Audio,
                                           &controls->D5Audio, &controls->D6Audio};
    for (int n = 1; n <= 6; ++n)
        if (auto* item = table.figurine(n) ? table.figurine(n)->get<ItemScript>() : nullptr)
            *placeChannels[n - 1] = item->Audio;

    pt::Button* open = iconButton(scene, main, "VolumeButton", {440, -880}, 130, "IconVolume");
    pt::Object* panel = placed(volume, "VolumePanel", {0, 0}, kScreen, false);
    panel->add<pt::Canvas>()->order = kPanelOrder;
    bindSetActive(open, panel, true);
    bindEffect(open, table.SE, "view");
    panel->add<pt::Popup>();
    picture(scene, placed(panel, "Dim", {0, 0}, kScreen), "Dim")->takesTaps = true;
    pt::Object* window = placed(panel, "Window", {0, 0}, {960, 1420});
    picture(scene, window, "Panel");
    picture(scene, placed(window, "Title", {0, kTitleY}, {110, 110}), "IconVolume")
        ->preserveAspect = true;
    pt::Button* close = iconButton(scene, window, "Close", {385, kTitleY}, 110, "IconClose");
    bindSetActive(close, panel, false);
    close->object()->add<pt::BackControl>();
    bindEffect(close, table.SE, "click");

    const Row rows[] = {
        {"BvolS", "ControllB", &AudioController::ControllB, AudioController::kStageOff},
        {"CvolS", "ControllC", &AudioController::ControllC, kMusicLowestDb},
        {"D1volS", "ControllD1", &AudioController::ControllD1, AudioController::kPlaceOff},
        {"D2volS", "ControllD2", &AudioController::ControllD2, AudioController::kPlaceOff},
        {"D3volS", "ControllD3", &AudioController::ControllD3, AudioController::kPlaceOff},
        {"D4volS", "ControllD4", &AudioController::ControllD4, AudioController::kPlaceOff},
        {"D5volS", "ControllD5", &AudioController::ControllD5, AudioController::kPlaceOff},
        {"D6volS", "ControllD6", &AudioController::ControllD6, AudioController::kPlaceOff},
    };
    pt::Slider** sliders[] = {&controls->BvolS,  &controls->CvolS,  &controls->D1volS,
                              &controls->D2volS, &controls->D3volS, &controls->D4volS,
                              &controls->D5volS, &controls->D6volS};
    for (int i = 0; i < 8; ++i) *sliders[i] = addRow(scene, window, *controls, i, rows[i]);

    rowMark(scene, window, 0, "StageMark", "IconStage", "");
    rowMark(scene, window, 1, "MusicMark", "IconMusic", "");
    for (int n = 1; n <= 6; ++n)
        rowMark(scene, window, 1 + n, "Place" + std::to_string(n) + "Mark", nullptr,
                std::to_string(n));

    buildSleepTimer(scene, main, volume, window, table, 8);
    buildPause(scene, main, volume, table);
    buildAlarm(scene, volume, window, table, 9);

    // Five minutes of the table as audio, from the panel's title row.
    auto* saver = volume->add<SaveAsAudio>();
    pt::Button* save = iconButton(scene, window, "SaveAudio", {-385, kTitleY}, 110, "IconSave");
    save->bind("SaveAsAudio.Save()", [saver](pt::Object&) { saver->Save(); });
    bindEffect(save, table.SE, "click");
    saver->Status = caption(placed(window, "SaveAudioStatus", {-185, kTitleY}, {270, 110}), "", 26);
    saver->Status->align = pt::Align::Left;

    // The music slider on the table moves the same level.
    mainMusic->bind("AudioController.ControllC(value)",
                    [c = controls](pt::Object&, float v) { c->ControllC(v); });
    controls->MainMusicS = mainMusic;
}

}  // namespace table_layout
