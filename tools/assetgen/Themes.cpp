#include "tools/assetgen/Themes.h"

#include <cstdio>

namespace assetgen {

namespace {

const PackTheme kPacks[13] = {
    {"Starter Pack", 330, 0.45, "\U0001F3B5"},           // plum pink
    {"Room Sounds", 24, 0.80, "\U0001F9F8"},             // peach
    {"Rainy Day", 212, 0.60, "\u2614"},                  // periwinkle
    {"Happy Kitchen", 46, 0.85, "\U0001F373"},           // butter
    {"A late-night classroom", 252, 0.45, "\u270F\uFE0F"},  // lavender
    {"Beach Walk", 178, 0.55, "\U0001F3D6\uFE0F"},       // aqua
    {"Summer Scene", 105, 0.50, "\U0001F349"},           // leaf
    {"White Christmas", 352, 0.62, "\U0001F381"},        // berry
    {"The Crispy Theater", 318, 0.45, "\U0001F37F"},     // plum magenta
    {"Coffee Lounge", 28, 0.38, "\u2615"},               // latte
    {"Mansion in the shadow", 268, 0.22, "\U0001F56F\uFE0F"},  // dusk violet
    {"Adventurer's Tavern", 78, 0.38, "\U0001F5DD\uFE0F"},     // moss
    {"Peak Time Office", 195, 0.42, "\u260E\uFE0F"},     // slate teal
};

const FigurineLook kFigurines[73] = {
    {"", "", "", "", Drawn::None},
    {"Stuffed doll", "Justy", "\U0001F9F8", "", Drawn::None},
    {"Washing machine", "Levi", "", "\U0001FAE7", Drawn::WashingMachine},
    {"Telecommuting", "Romi", "\U0001F4BB", "\u2615", Drawn::None},
    {"Wall clock", "Banana", "\U0001F570\uFE0F", "", Drawn::None},
    {"Texting", "Do-yoon", "\U0001F4F1", "\U0001F4AC", Drawn::None},
    {"Car viewing", "Haruma", "\U0001F697", "", Drawn::None},
    {"Muddy road", "Tanja", "\U0001F97E", "", Drawn::MudPuddle},
    {"Muddy water", "Kuro", "\U0001FAE7", "", Drawn::MudPuddle},
    {"Frog seek", "Fran", "\U0001F438", "", Drawn::None},
    {"Wind", "Alys", "\U0001F32C\uFE0F", "\U0001F343", Drawn::None},
    {"Umbrella", "Tae-on", "\u2602\uFE0F", "\U0001F4A7", Drawn::None},
    {"Puddle", "Angel", "\U0001F327\uFE0F", "", Drawn::Puddle},
    {"Chopping board", "Tina", "\U0001F52A", "\U0001F955", Drawn::None},
    {"Boil", "Seo-ah", "\U0001FAD6", "\u2668\uFE0F", Drawn::None},
    {"Frying", "Do-ha", "\U0001F373", "", Drawn::None},
    {"Mix", "Enmei", "\U0001F963", "\U0001F95A", Drawn::None},
    {"Dishwashing", "Asher", "\U0001F9FD", "\U0001FAE7", Drawn::None},
    {"Table setting", "Kokona", "\U0001F37D\uFE0F", "", Drawn::None},
    {"Blackboard", "Heath", "", "", Drawn::Blackboard},
    {"Clicking", "Ji-an", "\U0001F58A\uFE0F", "", Drawn::None},
    {"Checking", "Suzume", "\U0001F4CB", "\u2705", Drawn::None},
    {"Writing", "Si-Woo", "\U0001F4DD", "", Drawn::None},
    {"Page trun", "Denber", "\U0001F4D6", "", Drawn::None},
    {"Snacks", "Colton", "\U0001F36A", "\U0001F36C", Drawn::None},
    {"Sandy beach", "Iseo", "\U0001F3D6\uFE0F", "", Drawn::None},
    {"Soda", "Nanami", "\U0001F379", "\U0001FAE7", Drawn::None},
    {"Gull", "Ocean", "\U0001F54A\uFE0F", "", Drawn::None},
    {"Water playing", "Hayato", "\U0001FAA3", "\U0001F4A6", Drawn::None},
    {"Feet in water", "Seo-jin", "\U0001F9B6", "\U0001F30A", Drawn::None},
    {"Pebble", "Milla", "\U0001FAA8", "", Drawn::None},
    {"Fan", "Si-ah", "", "", Drawn::ElectricFan},
    {"Watermelon", "Hiroto", "\U0001F349", "", Drawn::None},
    {"Ice flakes", "Konatsu", "\U0001F367", "", Drawn::None},
    {"Brook", "Evan", "\U0001F3DE\uFE0F", "", Drawn::None},
    {"Grass", "Kohane", "\U0001F33F", "\U0001F997", Drawn::None},
    {"Hose", "Troy", "", "\U0001F4A6", Drawn::Hose},
    {"Hand bell", "Ace", "\U0001F514", "", Drawn::None},
    {"Wrapping paper", "Stella", "\U0001F381", "", Drawn::None},
    {"Snow footprint", "Eun-woo", "\U0001F463", "\u2744\uFE0F", Drawn::None},
    {"Children", "Yuki", "\U0001F9D2", "\u26C4", Drawn::None},
    {"Firework", "Mac", "", "\u2728", Drawn::Firework},
    {"Snow sled", "Yuto", "\U0001F6F7", "\u2744\uFE0F", Drawn::None},
    {"Popcorn", "Ah-in", "\U0001F37F", "", Drawn::None},
    {"Beverage", "Kaede", "\U0001F964", "", Drawn::None},
    {"Nacho", "Jack", "", "\U0001F9C0", Drawn::Nachos},
    {"Popcorn machine", "Mia", "", "", Drawn::PopcornMachine},
    {"Marble floor", "Blake", "\U0001F45E", "", Drawn::MarbleFloor},
    {"Ticket print", "Dan", "\U0001F39F\uFE0F", "", Drawn::None},
    {"Coffee machine", "Kai", "", "", Drawn::CoffeeMachine},
    {"Hot coffee", "Kazuma", "\u2615", "", Drawn::None},
    {"Pouring drinks", "Cyrus", "\U0001FAD7", "", Drawn::None},
    {"Iced coffee", "Midori", "\U0001F9CB", "\U0001F9CA", Drawn::None},
    {"Dessert plate", "Woo-yeon", "\U0001F370", "", Drawn::None},
    {"Crispy bread", "Lucas", "\U0001F950", "", Drawn::None},
    {"Hallway", "Hina", "\U0001F56F\uFE0F", "\U0001F5BC\uFE0F", Drawn::None},
    {"Keys", "Devin", "\U0001F5DD\uFE0F", "", Drawn::None},
    {"Spooky wind", "Jun-hui", "\U0001F47B", "", Drawn::None},
    {"Rocking chair", "See-eun", "\U0001FA91", "", Drawn::RockingChair},
    {"Knock", "Cain", "\U0001F6AA", "\u270A", Drawn::None},
    {"Broom", "Yeon-jae", "\U0001F9F9", "", Drawn::None},
    {"Soup pot", "Yuina", "\U0001F372", "", Drawn::None},
    {"Gems", "Woo-ju", "\U0001F48E", "", Drawn::None},
    {"Coin bag", "Nikori", "\U0001F4B0", "", Drawn::None},
    {"Wooden door", "River", "\U0001F6AA", "", Drawn::None},
    {"Quill pen", "Aiden", "\U0001FAB6", "\U0001F4DC", Drawn::None},
    {"Fireplace", "Noah", "\U0001F525", "", Drawn::Fireplace},
    {"Telephone", "Aria", "\u260E\uFE0F", "", Drawn::None},
    {"Keyboards", "Myles", "\u2328\uFE0F", "", Drawn::None},
    {"Printer", "Pablo", "\U0001F5A8\uFE0F", "", Drawn::None},
    {"Heels", "Riko", "\U0001F460", "", Drawn::None},
    {"Chair", "Zen", "\U0001F4BA", "", Drawn::None},
    {"Mouse click", "Ha-rin", "\U0001F5B1\uFE0F", "", Drawn::None},
};

const char* const kMusicMotifs[13] = {
    "\U0001F3B6",          // welcome: notes
    "\U0001F4FB",          // radio
    "\U0001F327\uFE0F",    // grey rain cloud
    "\U0001F958",          // a pan of something good
    "\U0001F3A7",          // headphones
    "\U0001F41A",          // shell
    "\U0001F3B9",          // piano keys
    "\u2744\uFE0F",        // snowflake
    "\U0001F3AC",          // clapper board
    "\U0001F6CD\uFE0F",    // shopping bags
    "\U0001F3BB",          // violin
    "\U0001F5FA\uFE0F",    // map
    "\U0001F6D7",          // elevator
};

}  // namespace

const PackTheme& packTheme(int pack) { return kPacks[pack < 0 || pack > 12 ? 0 : pack]; }
int packOfFigurine(int number) { return (number + 5) / 6; }
const FigurineLook& figurineLook(int number) { return kFigurines[number < 1 || number > 72 ? 0 : number]; }
const char* musicMotif(int number) { return kMusicMotifs[number < 0 || number > 12 ? 0 : number]; }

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
