// The settings file "iging.inf": eleven value lines identified by position.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

namespace settings {

// File order: line 1 logo ... line 11 plin. menu and aue have no working
// effect (aue only decides the two start modes).
struct Settings {
    int logo = 0;     // 0 picture ":ig", 1 ":ich"
    int method = 2;   // 1 Stengel-A, 2 Stengel-Z, 3 Münzen, 4 Easy
    int menu = 0;
    int ask = 1;      // question entry
    int self = 0;     // click mode
    int aui = 0;      // cast at start
    int aut = 0;      // Tao oracle at start
    int aue = 0;      // end after the automatic oracle
    int auc = 0;      // copy the automatic reading
    int paus = 140;   // step pause, ms
    int plin = 230;   // line pause, ms

    bool operator==(const Settings&) const = default;
};

constexpr int kLineCount = 11;

// What the reader keeps of the file so that a later save can patch it.
// Positions are 0-based byte offsets into text.
struct SettingsSource {
    std::string text;
    // lineStart[k] is where line k (1..11) begins; lineStart[12] is where
    // whatever follows line 11 begins.
    std::array<std::size_t, kLineCount + 2> lineStart{};
    // numberWidth[k]: characters of line k's leading number, replaced on save.
    std::array<std::size_t, kLineCount + 1> numberWidth{};
    int completeLines = 0;  // lines that end in CR, at most 11
    bool fileMissing = true;
};

struct ReadResult {
    Settings stored;
    SettingsSource source;
    bool igingOnlyStart = false;
    bool taoOnlyStart = false;
};

// text is the whole file, or nothing when there is no file.
ReadResult ReadSettings(const std::optional<std::string>& text);

// Reads the line at position (value text = the line up to, not including,
// its last character before CR), clamps it to min..max, records the line in
// src as line lineNumber and moves position to the next line. A line without
// CR reads as 0.
int ReadSettingValue(SettingsSource& src, std::size_t& position, int lineNumber, int min, int max);

// The bytes of the new file: a fresh layout when the file was missing at
// start, otherwise the start-time text with only the old numbers replaced.
std::string SaveSettings(const Settings& values, const SettingsSource& src, const std::string& version);

// Appends the rest of line k after its first skip characters, up to the start
// of line k + 1, and then the decimal form of nextValue.
void PatchSettingLine(std::string& text, const SettingsSource& src, int k, std::size_t skip, int nextValue);

// Leading decimal number of a text (blanks and one sign allowed in front);
// 0 when there is none. Saturates instead of overflowing.
int LeadingNumber(std::string_view text, std::size_t* length = nullptr);

std::array<int, kLineCount> ToArray(const Settings& s);
Settings FromArray(const std::array<int, kLineCount>& v);

} // namespace settings
