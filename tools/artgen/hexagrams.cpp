#include "hexagrams.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace artgen {

const std::array<std::string_view, kHexagramCount> kHexagramLines = {
    "111111", "000000", "100010", "010001", "111010", "010111", "010000", "000010",
    "111011", "110111", "111000", "000111", "101111", "111101", "001000", "000100",
    "100110", "011001", "110000", "000011", "100101", "101001", "000001", "100000",
    "100111", "111001", "100001", "011110", "010010", "101101", "001110", "011100",
    "001111", "111100", "000101", "101000", "101011", "110101", "001010", "010100",
    "110001", "100011", "111110", "011111", "000110", "011000", "010110", "011010",
    "101110", "011101", "100100", "001001", "001011", "110100", "101100", "001101",
    "011011", "110110", "010011", "110010", "110011", "001100", "101010", "010101",
};

namespace {

constexpr std::array<std::string_view, kTrigramCount> kTrigramLines = {
    "111", // Kien, Himmel
    "000", // Kun, Erde
    "100", // Dschen, Donner
    "011", // Sun, Wind/Holz
    "010", // Kan, Wasser
    "101", // Li, Feuer
    "001", // Gen, Berg
    "110", // Dui, See
};

Trigram trigramFromLines(std::string_view lines)
{
    const auto found = std::find(kTrigramLines.begin(), kTrigramLines.end(), lines);
    if (found == kTrigramLines.end())
        throw std::invalid_argument("not a trigram: " + std::string(lines));
    return static_cast<Trigram>(found - kTrigramLines.begin());
}

} // namespace

std::string_view trigramLines(Trigram trigram)
{
    return kTrigramLines.at(static_cast<std::size_t>(trigram));
}

Trigram lowerTrigram(int kingWenIndex)
{
    return trigramFromLines(kHexagramLines.at(kingWenIndex).substr(0, kLinesPerTrigram));
}

Trigram upperTrigram(int kingWenIndex)
{
    return trigramFromLines(
        kHexagramLines.at(kingWenIndex).substr(kLinesPerTrigram, kLinesPerTrigram));
}

bool hexagramTableIsConsistent()
{
    auto sorted = kHexagramLines;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return false;
    return std::all_of(kHexagramLines.begin(), kHexagramLines.end(), [](std::string_view lines) {
        return lines.size() == kLinesPerHexagram
            && lines.find_first_not_of("01") == std::string_view::npos;
    });
}

} // namespace artgen
