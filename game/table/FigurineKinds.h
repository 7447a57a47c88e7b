#pragma once
// How each figurine sounds, chosen by what it is: things that run on by
// themselves (a clock, rain, a fire, a fan) loop; things that happen now and
// then for a few seconds (a car passing, a phone ringing) are middle ones; one
// quick noise (a click, a knock, a bell) is a short one, with two variants.
// Calls that come often and in pairs (a frog, a gull) are short and middle:
// two short sounds with the middle rest between chances.
// Entries 1 to 72 are the figurine numbers; entry 0 is unused.
#include <array>

namespace figurine_kinds_detail {
enum Kind { Loop, Middle, Short, ShortMiddle };

constexpr Kind kKinds[73] = {
    Loop,         // (unused)
    Short,        // D01 Stuffed doll: a squeak
    Loop,         // D02 Washing machine
    Loop,         // D03 Telecommuting: typing at home
    Loop,         // D04 Wall clock
    Short,        // D05 Texting: a message blip
    Middle,       // D06 Car viewing: a car passing by
    Middle,       // D07 Muddy road: squelching steps
    Loop,         // D08 Muddy water: bubbling mud
    ShortMiddle,  // D09 Frog seek: croaks
    Loop,         // D10 Wind
    Middle,       // D11 Umbrella: opened in the rain
    Loop,         // D12 Puddle: rain falling in it
    Middle,       // D13 Chopping board
    Loop,         // D14 Boil
    Loop,         // D15 Frying
    Loop,         // D16 Mix: a whisk in a bowl
    Loop,         // D17 Dishwashing
    Short,        // D18 Table setting: plates and cutlery
    Middle,       // D19 Blackboard: chalk writing
    Short,        // D20 Clicking: a pen
    Short,        // D21 Checking: a tick mark
    Loop,         // D22 Writing: a pencil
    Short,        // D23 Page trun
    Short,        // D24 Snacks: a crunch
    Loop,         // D25 Sandy beach: waves
    Middle,       // D26 Soda: opened, fizzing
    ShortMiddle,  // D27 Gull: cries
    Loop,         // D28 Water playing: splashing
    Middle,       // D29 Feet in water: wading steps
    Short,        // D30 Pebble
    Loop,         // D31 Fan
    Short,        // D32 Watermelon: a knock, a bite
    Middle,       // D33 Ice flakes: shaving ice
    Loop,         // D34 Brook
    Loop,         // D35 Grass: crickets
    Loop,         // D36 Hose
    Short,        // D37 Hand bell
    Middle,       // D38 Wrapping paper
    Middle,       // D39 Snow footprint: crunching steps
    Middle,       // D40 Children: giggling
    Middle,       // D41 Firework
    Middle,       // D42 Snow sled
    Short,        // D43 Popcorn: a munch
    Middle,       // D44 Beverage: a straw and ice
    Short,        // D45 Nacho: a crunch
    Loop,         // D46 Popcorn machine
    Middle,       // D47 Marble floor: echoing steps
    Middle,       // D48 Ticket print
    Loop,         // D49 Coffee machine
    Loop,         // D50 Hot coffee: a spoon stirring
    Middle,       // D51 Pouring drinks
    Short,        // D52 Iced coffee: ice in a glass
    Short,        // D53 Dessert plate
    Short,        // D54 Crispy bread
    Loop,         // D55 Hallway: a hollow old house
    Short,        // D56 Keys
    Loop,         // D57 Spooky wind
    Loop,         // D58 Rocking chair
    Short,        // D59 Knock
    Loop,         // D60 Broom
    Loop,         // D61 Soup pot
    Short,        // D62 Gems: a sparkle
    Short,        // D63 Coin bag
    Middle,       // D64 Wooden door: a creak
    Loop,         // D65 Quill pen
    Loop,         // D66 Fireplace
    Middle,       // D67 Telephone: ringing
    Loop,         // D68 Keyboards
    Middle,       // D69 Printer
    Middle,       // D70 Heels: steps
    Short,        // D71 Chair: a squeak
    Short,        // D72 Mouse click
};

constexpr std::array<bool, 73> select(bool (*test)(Kind)) {
    std::array<bool, 73> out{};
    for (int n = 1; n < 73; ++n) out[n] = test(kKinds[n]);
    return out;
}
}  // namespace figurine_kinds_detail

// Entry n: figurine n plays one of two short sounds at rare moments.
constexpr std::array<bool, 73> kShortFigurines =
    figurine_kinds_detail::select([](figurine_kinds_detail::Kind k) {
        return k == figurine_kinds_detail::Short || k == figurine_kinds_detail::ShortMiddle;
    });
// Entry n: figurine n plays now and then, resting between chances.
constexpr std::array<bool, 73> kMiddleFigurines =
    figurine_kinds_detail::select([](figurine_kinds_detail::Kind k) {
        return k == figurine_kinds_detail::Middle || k == figurine_kinds_detail::ShortMiddle;
    });
