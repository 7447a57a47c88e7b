#pragma once
// The maker's other games that the offline advert network shows, numbered from
// 1: each has a full-screen picture and a jingle, which the asset generator
// makes under these names.
#include <string>

namespace pt {

inline constexpr int kAdCreativeCount = 3;

inline std::string adArtName(int number) {
    return "AdArt" + std::to_string(number);
}
inline std::string adJingleName(int number) {
    return "AdJingle" + std::to_string(number);
}

}  // namespace pt
