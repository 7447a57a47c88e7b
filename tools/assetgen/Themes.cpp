#include "tools/assetgen/Themes.h"

#include <cstdio>

namespace assetgen {

namespace {

const PackTheme kPacks[13] = {
    {"Starter Pack", 330, 0.45, "\U0001F3B5"},                 // plum pink
    {"Room Sounds", 24, 0.80, "\U0001F9F8"},                   // peach
    {"Rainy Day", 212, 0.60, "\u2614"},                        // periwinkle
    {"Happy Kitchen", 46, 0.85, "\U0001F373"},                 // butter
    {"A late-night classroom", 252, 0.45, "\u270F\uFE0F"},     // lavender
    {"Beach Walk", 178, 0.55, "\U0001F3D6\uFE0F"},             // aqua
    {"Summer Scene", 105, 0.50, "\U0001F349"},                 // leaf
    {"White Christmas", 352, 0.62, "\U0001F381"},              // berry
    {"The Crispy Theater", 318, 0.45, "\U0001F37F"},           // plum magenta
    {"Coffee Lounge", 28, 0.38, "\u2615"},                     // latte
    {"Mansion in the shadow", 268, 0.22, "\U0001F56F\uFE0F"},  // dusk violet
    {"Adventurer's Tavern", 78, 0.38, "\U0001F5DD\uFE0F"},     // moss
    {"Peak Time Office", 195, 0.42, "\u260E\uFE0F"},           // slate teal
};

const FigurineLook kFigurines[73] = {
    {"", "", Drawn::None},                                  // no figurine
    {"\U0001F9F8", "", Drawn::None},                        // Stuffed doll
    {"", "\U0001FAE7", Drawn::WashingMachine},              // Washing machine
    {"\U0001F4BB", "\u2615", Drawn::None},                  // Telecommuting
    {"\U0001F570\uFE0F", "", Drawn::None},                  // Wall clock
    {"\U0001F4F1", "\U0001F4AC", Drawn::None},              // Texting
    {"\U0001F697", "", Drawn::None},                        // Car viewing
    {"\U0001F97E", "", Drawn::MudPuddle},                   // Muddy road
    {"\U0001FAE7", "", Drawn::MudPuddle},                   // Muddy water
    {"\U0001F438", "", Drawn::None},                        // Frog seek
    {"\U0001F32C\uFE0F", "\U0001F343", Drawn::None},        // Wind
    {"\u2602\uFE0F", "\U0001F4A7", Drawn::None},            // Umbrella
    {"\U0001F327\uFE0F", "", Drawn::Puddle},                // Puddle
    {"\U0001F52A", "\U0001F955", Drawn::None},              // Chopping board
    {"\U0001FAD6", "\u2668\uFE0F", Drawn::None},            // Boil
    {"\U0001F373", "", Drawn::None},                        // Frying
    {"\U0001F963", "\U0001F95A", Drawn::None},              // Mix
    {"\U0001F9FD", "\U0001FAE7", Drawn::None},              // Dishwashing
    {"\U0001F37D\uFE0F", "", Drawn::None},                  // Table setting
    {"", "", Drawn::Blackboard},                            // Blackboard
    {"\U0001F58A\uFE0F", "", Drawn::None},                  // Clicking
    {"\U0001F4CB", "\u2705", Drawn::None},                  // Checking
    {"\U0001F4DD", "", Drawn::None},                        // Writing
    {"\U0001F4D6", "", Drawn::None},                        // Page turn
    {"\U0001F36A", "\U0001F36C", Drawn::None},              // Snacks
    {"\U0001F3D6\uFE0F", "", Drawn::None},                  // Sandy beach
    {"\U0001F379", "\U0001FAE7", Drawn::None},              // Soda
    {"\U0001F54A\uFE0F", "", Drawn::None},                  // Gull
    {"\U0001FAA3", "\U0001F4A6", Drawn::None},              // Water playing
    {"\U0001F9B6", "\U0001F30A", Drawn::None},              // Feet in water
    {"\U0001FAA8", "", Drawn::None},                        // Pebble
    {"", "", Drawn::ElectricFan},                           // Fan
    {"\U0001F349", "", Drawn::None},                        // Watermelon
    {"\U0001F367", "", Drawn::None},                        // Ice flakes
    {"\U0001F3DE\uFE0F", "", Drawn::None},                  // Brook
    {"\U0001F33F", "\U0001F997", Drawn::None},              // Grass
    {"", "\U0001F4A6", Drawn::Hose},                        // Hose
    {"\U0001F514", "", Drawn::None},                        // Hand bell
    {"\U0001F381", "", Drawn::None},                        // Wrapping paper
    {"\U0001F463", "\u2744\uFE0F", Drawn::None},            // Snow footprint
    {"\U0001F9D2", "\u26C4", Drawn::None},                  // Children
    {"", "\u2728", Drawn::Firework},                        // Firework
    {"\U0001F6F7", "\u2744\uFE0F", Drawn::None},            // Snow sled
    {"\U0001F37F", "", Drawn::None},                        // Popcorn
    {"\U0001F964", "", Drawn::None},                        // Beverage
    {"", "\U0001F9C0", Drawn::Nachos},                      // Nacho
    {"", "", Drawn::PopcornMachine},                        // Popcorn machine
    {"\U0001F45E", "", Drawn::MarbleFloor},                 // Marble floor
    {"\U0001F39F\uFE0F", "", Drawn::None},                  // Ticket print
    {"", "", Drawn::CoffeeMachine},                         // Coffee machine
    {"\u2615", "", Drawn::None},                            // Hot coffee
    {"\U0001FAD7", "", Drawn::None},                        // Pouring drinks
    {"\U0001F9CB", "\U0001F9CA", Drawn::None},              // Iced coffee
    {"\U0001F370", "", Drawn::None},                        // Dessert plate
    {"\U0001F950", "", Drawn::None},                        // Crispy bread
    {"\U0001F56F\uFE0F", "\U0001F5BC\uFE0F", Drawn::None},  // Hallway
    {"\U0001F5DD\uFE0F", "", Drawn::None},                  // Keys
    {"\U0001F47B", "", Drawn::None},                        // Spooky wind
    {"\U0001FA91", "", Drawn::RockingChair},                // Rocking chair
    {"\U0001F6AA", "\u270A", Drawn::None},                  // Knock
    {"\U0001F9F9", "", Drawn::None},                        // Broom
    {"\U0001F372", "", Drawn::None},                        // Soup pot
    {"\U0001F48E", "", Drawn::None},                        // Gems
    {"\U0001F4B0", "", Drawn::None},                        // Coin bag
    {"\U0001F6AA", "", Drawn::None},                        // Wooden door
    {"\U0001FAB6", "\U0001F4DC", Drawn::None},              // Quill pen
    {"\U0001F525", "", Drawn::Fireplace},                   // Fireplace
    {"\u260E\uFE0F", "", Drawn::None},                      // Telephone
    {"\u2328\uFE0F", "", Drawn::None},                      // Keyboards
    {"\U0001F5A8\uFE0F", "", Drawn::None},                  // Printer
    {"\U0001F460", "", Drawn::None},                        // Heels
    {"\U0001F4BA", "", Drawn::None},                        // Chair
    {"\U0001F5B1\uFE0F", "", Drawn::None},                  // Mouse click
};

const char* const kMusicMotifs[13] = {
    "\U0001F3B6",        // welcome: notes
    "\U0001F4FB",        // radio
    "\U0001F327\uFE0F",  // grey rain cloud
    "\U0001F958",        // a pan of something good
    "\U0001F3A7",        // headphones
    "\U0001F41A",        // shell
    "\U0001F3B9",        // piano keys
    "\u2744\uFE0F",      // snowflake
    "\U0001F3AC",        // clapper board
    "\U0001F6CD\uFE0F",  // shopping bags
    "\U0001F3BB",        // violin
    "\U0001F5FA\uFE0F",  // map
    "\U0001F6D7",        // elevator
};

}  // namespace

const PackTheme& packTheme(int pack) {
    return kPacks[pack < 0 || pack > 12 ? 0 : pack];
}
int packOfFigurine(int number) {
    return (number + 5) / 6;
}
const FigurineLook& figurineLook(int number) {
    return kFigurines[number < 1 || number > 72 ? 0 : number];
}
const char* musicMotif(int number) {
    return kMusicMotifs[number < 0 || number > 12 ? 0 : number];
}

std::string twoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

void tileGround(cairo_t* cr, const PackTheme& theme) {
    fillRounded(cr, 6, 10, 288, 284, 40, theme.deep().withAlpha(0.6));
    roundedRect(cr, 6, 4, 288, 284, 40);
    fillVertical(cr, 4, theme.pale(), 288, theme.base());
}

}  // namespace assetgen
