#pragma once
// Real time turned into whole game steps of kFrameSeconds, so a window plays
// exactly the steps that a headless run plays. Time left over waits for the
// next call; a stall comes back as several steps, up to a quarter of a second
// of them, so a game woken a few times per second keeps its time whole while a
// long stall (a dragged window, a breakpoint) is not raced through afterwards.
namespace pt {

class FixedStep {
public:
    static constexpr double kMaxCatchUp = 0.25;

    // Adds the real seconds that passed; returns the number of steps due now.
    int advance(double seconds);
    // Real seconds until the next step is due.
    double untilNext() const;
    // Forgets the time owed (the game was paused).
    void reset() { owed_ = 0; }

private:
    double owed_ = 0;
};

}  // namespace pt
