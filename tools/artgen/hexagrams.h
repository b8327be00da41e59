#pragma once

#include <array>
#include <string_view>

namespace artgen {

constexpr int kHexagramCount = 64;
constexpr int kLinesPerHexagram = 6;
constexpr int kLinesPerTrigram = 3;

// Lines of each hexagram in King Wen order, from line 1 (bottom) to line 6
// (top); '1' is yang (solid), '0' is yin (broken).
extern const std::array<std::string_view, kHexagramCount> kHexagramLines;

// The eight trigrams, each named after its nature image.
enum class Trigram { Kien, Kun, Dschen, Sun, Kan, Li, Gen, Dui };

constexpr int kTrigramCount = 8;

// Lines of a trigram from bottom to top, same encoding as kHexagramLines.
std::string_view trigramLines(Trigram trigram);

// King Wen index 0..63; the lower trigram is lines 1..3, the upper 4..6.
Trigram lowerTrigram(int kingWenIndex);
Trigram upperTrigram(int kingWenIndex);

// Returns false if the table is not 64 distinct six-line patterns, so a typo
// in the data stops the generator instead of producing a wrong sheet.
bool hexagramTableIsConsistent();

} // namespace artgen
