#include "tools/assetgen/SoundFont.h"

#include <fluidsynth.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

// FluidSynth set up the same way every time: the mixer's rate, no effects, one
// thread, the best interpolation.
fluid_settings_t* makeSettings() {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.polyphony", 512);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    fluid_settings_setint(settings, "synth.midi-channels", Score::kChannels);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    return settings;
}

// The SoundFont, loaded once and shared by every synthesiser: its samples are
// only read while a score plays. The synthesiser that loaded it owns it.
//
// It is also the first synthesiser of the run, and that matters: FluidSynth sets
// up its tables and default modulators inside the first new_fluid_synth, and
// another new_fluid_synth on another thread meanwhile goes ahead without waiting
// and copies modulators not yet set up, so that synthesiser plays all its notes
// wrong (the cause of musics that came out differently in some parallel runs).
// Every Synth therefore gets the font before it makes its own synthesiser.
class Font {
public:
    Font() {
        for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        settings_ = makeSettings();
        owner_ = new_fluid_synth(settings_);
        int id = owner_ ? fluid_synth_sfload(owner_, PLUMTIK_SOUNDFONT, 0) : FLUID_FAILED;
        font_ = id == FLUID_FAILED ? nullptr : fluid_synth_get_sfont_by_id(owner_, id);
    }
    ~Font() {
        if (owner_) delete_fluid_synth(owner_);
        delete_fluid_settings(settings_);
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    fluid_sfont_t* get() const {
        if (!font_)
            throw std::runtime_error(std::string("cannot load the SoundFont ") + PLUMTIK_SOUNDFONT);
        return font_;
    }

private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* owner_ = nullptr;
    fluid_sfont_t* font_ = nullptr;
};

// FluidSynth keeps the shared font's own count of users and its id in the font,
// unlocked: every synthesiser adds, selects and removes it under this lock.
std::mutex& fontUse() {
    static std::mutex lock;
    return lock;
}

fluid_sfont_t* soundFont() {
    static Font font;
    return font.get();
}

// A synthesiser playing the shared SoundFont; it lets go of it before it goes.
class Synth {
public:
    Synth() : font_(soundFont()), settings_(makeSettings()), synth_(new_fluid_synth(settings_)) {
        std::unique_lock use(fontUse());
        if (!synth_ || fluid_synth_add_sfont(synth_, font_) == FLUID_FAILED) {
            use.unlock();
            release();
            throw std::runtime_error("cannot start FluidSynth");
        }
        fluid_synth_set_interp_method(synth_, -1, FLUID_INTERP_HIGHEST);
    }
    ~Synth() { release(); }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    fluid_synth_t* get() const { return synth_; }
    int fontId() const { return fluid_sfont_get_id(font_); }

private:
    void release() {
        if (synth_) {
            std::lock_guard use(fontUse());
            fluid_synth_remove_sfont(synth_, font_);
            delete_fluid_synth(synth_);
        }
        delete_fluid_settings(settings_);
        synth_ = nullptr, settings_ = nullptr;
    }
    fluid_sfont_t* font_;  // first: see Font
    fluid_settings_t* settings_;
    fluid_synth_t* synth_;
};

int midi(double unit) {
    return std::clamp(int(std::lround(unit * 127)), 0, 127);
}

}  // namespace

void Score::instrument(int channel, Program program, double volume, double pan) {
    setup_[channel] = {true, program, volume, pan};
}

void Score::note(int channel, double at, double length, int key, double velocity) {
    const int start = frames(std::max(0.0, at));
    // At least 1, because a note-on with velocity 0 means note-off in MIDI.
    const int v = std::clamp(midi(velocity), 1, 127);
    events_.push_back({start, true, channel, key, v});
    // The end falls at least one frame after the start; on the same frame the sort would put the
    // note-off first and leave the note sounding.
    events_.push_back({std::max(start + 1, frames(at + length)), false, channel, key, 0});
}

Sound Score::render(double seconds) const {
    Synth synth;
    fluid_synth_t* s = synth.get();
    {
        std::lock_guard use(fontUse());
        for (int ch = 0; ch < kChannels; ++ch) {
            const Setup& c = setup_[ch];
            if (!c.used) continue;
            if (c.program.drums()) fluid_synth_set_channel_type(s, ch, CHANNEL_TYPE_DRUM);
            fluid_synth_program_select(s, ch, synth.fontId(), c.program.bank, c.program.number);
            // General MIDI's volume is a squared law: the controller is the gain's root.
            fluid_synth_cc(s, ch, 7, midi(std::sqrt(std::clamp(c.volume, 0.0, 1.0))));
            fluid_synth_cc(s, ch, 10, midi(0.5 + 0.5 * std::clamp(c.pan, -1.0, 1.0)));
        }
    }
    // In time order; at one moment a note ends before the next one starts.
    std::vector<Event> events = events_;
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.on < b.on;
    });
    Sound out(frames(seconds));
    int done = 0;
    auto renderTo = [&](int frame) {
        frame = std::min(frame, out.size());
        if (frame <= done) return;
        fluid_synth_write_float(s, frame - done, out.left.data(), done, 1, out.right.data(), done,
                                1);
        done = frame;
    };
    for (const Event& e : events) {
        renderTo(e.frame);
        if (e.on)
            fluid_synth_noteon(s, e.channel, e.key, e.velocity);
        else
            fluid_synth_noteoff(s, e.channel, e.key);
    }
    renderTo(out.size());
    return out;
}

}  // namespace assetgen
