// Everything the program shares between its handlers, for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/tables.h"
#include "settings/settings_file.h"

namespace app {

class Waiter;

// What the main window shows.
enum AppStateValue : int {
    StartScreen = 0, ReadyScreen = 1, Casting = 2, Replay = 3, InfoView = 4,
    TaoReader = 5, NameResult = 6, DateResult = 7, CombinedResult = 8,
};

// The loaded text files, byte for byte; a file not read is empty.
struct TextCorpus {
    std::array<std::string, 4> JudgmentTexts;
    std::array<std::string, 4> LineTexts;
    std::string TaoText;
    std::string InfoText;
};

// 16 x 16 one-bit picture of the closing screen; bit 15 is the left pixel.
extern const std::array<std::uint16_t, 16> ClosingPicture;

struct ProgramState {
    int AppState = StartScreen;
    bool Busy = false;
    bool RepaintRequest = false;
    // -1 while the six lines are cast; each advance counts it up.
    int StepCounter = 0;
    bool ClickSignal = false;
    bool AutoExitArmed = false;
    bool ReadingComplete = false;
    int ReadingKind = 0;  // 0 none, 1 cast, 2 name, 3 date, 4 combined
    int TranslationItem = 18;
    int CurrentTranslation = 0;
    int CurrentLineTextSet = 0;
    int TaoChapter = 1;
    int JudgmentSetCount = 1;
    int LineTextSetCount = 1;
    bool TaoTextMissing = false;
    bool InfoTextMissing = true;
    bool IgingOnlyStart = false;
    bool TaoOnlyStart = false;
    bool QuestionPending = false;
    bool ReadingHasQuestion = false;
    bool PreviousQuestionPending = false;

    settings::Settings CurrentSettings;
    settings::Settings Settings;
    settings::SettingsSource SettingsSource;

    // Cast reading: 0..5 the figure shown, 6 always 0, 7..12 the cast
    // values, 13 primary and 14 changed King Wen index.
    std::array<std::int16_t, 15> CastRecord{};
    std::array<std::int16_t, 6> LineCodes{};
    int MovingLineCount = 0;
    int AllMovingKey = 0;
    int CurrentLine = 0;
    int CurrentRow = 248;
    int FoundIndex = 0;

    std::array<std::int16_t, 15> OracleRecord{};
    std::array<std::array<std::int16_t, 32>, 2> LetterValues{};
    std::array<std::string, 2> NameTexts;
    // 0 question for the next reading, 1 question of the reading on record,
    // 3..5 day, month and year as entered.
    std::array<std::string, 6> InputTexts;

    std::string FirstTitle;
    std::string LastTitle;
    std::string ReadingDate;
    std::string ReadingTime;
    int SaveCounter = 0;

    std::string ProgramFolder;  // ends with a path separator
    std::string LineBreak = "\r\n";
    std::string SettingsPath;

    std::array<std::string, kFileNameCount + 1> FileNameTable;
    std::array<std::string, kMessageCount + 2> MessageTable;
    std::array<std::string, kMenuCount> MenuTable;

    TextCorpus Corpus;
};

// Start-up steps 1 to 5: defaults, folder and paths, then the settings file
// (settingsText is its content, or nothing when it does not exist).
void InitProgramState(ProgramState& s, const std::string& programFolder,
                      const std::optional<std::string>& settingsText);

// Waits more than ms milliseconds while processing messages; Busy is set
// meanwhile and clear afterwards, even if it was set before.
void TimedWait(ProgramState& s, Waiter& waiter, int ms);

} // namespace app
