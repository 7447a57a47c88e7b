#pragma once
// The five bubble toys: how many bubbles each sheet holds, which of them may
// carry the coin, the state its sheet plays when it leaves, and how many
// bubbles its leaving animation turns. Header-only and free of the engine, so
// the page's layout and the asset generator read the same counts.
#include <array>
#include <string_view>

struct ToyKind {
    int bubbles;    // the sheet's children, bubble k being child k-1
    int coinRange;  // the coin bubble is drawn among bubbles 1 .. coinRange
    std::string_view exitState;
    int changed;  // the first bubbles Toyscript.ToyChange turns popped
};

inline constexpr int kToyCount = 5;

// Toy 2's last three bubbles never carry the coin and the leaving animation
// leaves them as they are; every one of them still pops and counts.
inline constexpr std::array<ToyKind, kToyCount> kToyKinds = {{
    {32, 32, "ToyExitToy1", 32},
    {26, 23, "ToyExitToy2", 23},
    {24, 24, "ToyExitToy3", 24},
    {9, 9, "ToyExit1", 9},
    {11, 11, "ToyExit2", 11},
}};

// Toy n (1 to 5); nullptr for any other n.
inline constexpr const ToyKind* toyKind(int n) {
    return n >= 1 && n <= kToyCount ? &kToyKinds[size_t(n - 1)] : nullptr;
}
