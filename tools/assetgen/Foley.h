#pragma once
// Everyday sounds built from the DSP blocks: knocks, clinks, crunches, steps,
// water, friction. Figurines, ambiences and effects all draw from here.
#include "tools/assetgen/Dsp.h"

namespace assetgen {

// A short broadband tick (a switch, a key, a clock).
Mono tick(Rng& rng, double hz, double q, double tau = 0.006);
// Wood struck: a hollow knock.
Mono knock(Rng& rng, double hz, double tau = 0.05);
// Glass or china struck: a bright, ringing clink.
Mono clink(Rng& rng, double hz, double tau = 0.35);
// Small metal (keys, coins): high inharmonic partials.
Mono jingle(Rng& rng, double hz, double tau = 0.18);
// A bell: partials of a real bell, long ring.
Mono bell(double hz, double seconds, double tau = 0.9);
// Many tiny breaks over `seconds` (crisps, snow, bread crust).
Mono crunch(Rng& rng, double seconds, double hz, double density);
// Crinkly paper or plastic.
Mono rustle(Rng& rng, double seconds, double hz, double roughness);
// Air moving: noise through a band that sweeps from one frequency to another.
Mono swish(Rng& rng, double seconds, double fromHz, double toHz, double q = 1.2);
// A drop falling into water: a bright bubble with a tiny splash.
Mono drip(Rng& rng, double hz);
// A splash: spray and a cluster of bubbles.
Mono splash(Rng& rng, double size);
// A step on a hard floor: the heel's click over the shoe's body, low-passed and
// landing over 2 ms, so it lands rather than snaps.
Mono footstep(Rng& rng, double clickHz, double bodyHz, double click);
// A wet step in mud: a low thud and sucking bubbles.
Mono squelch(Rng& rng);
// Friction of wood or a hinge: a pulse train whose rate glides.
Mono creak(Rng& rng, double seconds, double fromRate, double toRate, double body);
// A low mains-like hum with a few harmonics.
Mono hum(double hz, double seconds, double brightness);
// Noise filtered between two frequencies (a bed), `seconds` long.
Mono bed(Rng& rng, double seconds, double lowHz, double highHz, bool pink = true);
// A voice-like tone (gulls, frogs, children): pulses through formants.
Mono voice(double seconds, const double* pitch, int pitchPoints, const double* formants,
           double breath, Rng& rng);

// A mono voice that stays put: add it to both sides, slightly spread.
void place(Sound& s, const Mono& m, double at, double gain, double pan);

}  // namespace assetgen
