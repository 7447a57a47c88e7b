#include "platform/sdl/TextWrap.h"

#include <cstdint>

namespace pt {

namespace {

struct Piece {
    std::string_view text;
    uint32_t code;
};

// UTF-8 characters with their code points; a broken byte stands for itself.
std::vector<Piece> characters(std::string_view s) {
    std::vector<Piece> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + n > s.size()) n = 1;
        uint32_t code = n == 1 ? c : c & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) code = (code << 6) | (s[i + k] & 0x3F);
        out.push_back({s.substr(i, n), code});
        i += n;
    }
    return out;
}

// Kana, kanji, CJK punctuation and full-width forms: a line may break around each.
bool breaksAround(uint32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Closing marks, small kana and the long-vowel mark never start a line (the game's
// Japanese writes that mark as a hyphen-minus: "デ-タ").
bool neverStartsLine(uint32_t c) {
    static constexpr std::u32string_view kSet =
        U"、。，．！？」』）】〕ー・…ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!?.,:;)]}-";
    return kSet.find(char32_t(c)) != std::u32string_view::npos;
}

bool isSpace(uint32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Words: runs that must stay together; a space is a word of its own.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    uint32_t prev = 0;
    bool prevSpace = false;
    for (const Piece& p : characters(line)) {
        bool space = isSpace(p.code);
        bool split = out.empty() || space || prevSpace ||
                     ((breaksAround(p.code) || breaksAround(prev)) && !neverStartsLine(p.code));
        if (split) out.emplace_back();
        out.back() += p.text;
        prev = p.code;
        prevSpace = space;
    }
    return out;
}

void trimRight(std::string& s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    // The ideographic space is three bytes.
    while (s.size() >= 3 && s.compare(s.size() - 3, 3, "\u3000") == 0) s.resize(s.size() - 3);
}

}  // namespace

std::vector<std::string> wrapLine(std::string_view line, float maxWidth,
                                  const MeasureText& measure) {
    if (maxWidth <= 0 || measure(line) <= maxWidth) return {std::string(line)};
    std::vector<std::string> out;
    std::string current;
    auto flush = [&] {
        trimRight(current);
        out.push_back(current);
        current.clear();
    };
    for (const std::string& word : words(line)) {
        bool space = isSpace(characters(word).front().code);
        if (current.empty() && space) continue;
        if (measure(current + word) <= maxWidth) {
            current += word;
            continue;
        }
        if (space) {
            flush();
            continue;
        }
        if (!current.empty()) flush();
        if (measure(word) <= maxWidth) {
            current = word;
            continue;
        }
        // Too long for any line: as many characters as fit, at least one.
        for (const Piece& p : characters(word)) {
            if (!current.empty() && measure(current + std::string(p.text)) > maxWidth) flush();
            current += p.text;
        }
    }
    trimRight(current);
    if (!current.empty() || out.empty()) out.push_back(current);
    return out;
}

std::vector<std::string> wrapLineBalanced(std::string_view line, float maxWidth,
                                          const MeasureText& measure) {
    std::vector<std::string> best = wrapLine(line, maxWidth, measure);
    if (best.size() < 2) return best;
    // Whole units of width, halved until the narrowest that keeps the count is found.
    float narrow = measure(line) / float(best.size()) - 1, wide = maxWidth;
    while (wide - narrow > 1) {
        const float mid = (narrow + wide) / 2;
        std::vector<std::string> lines = wrapLine(line, mid, measure);
        if (lines.size() <= best.size()) {
            wide = mid;
            best = std::move(lines);
        } else {
            narrow = mid;
        }
    }
    return best;
}

}  // namespace pt
