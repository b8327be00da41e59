#pragma once

#include <QImage>
#include <QSize>

namespace artgen {

constexpr int kIconSize = 64;
constexpr QSize kLogoSize(500, 213);

constexpr int kTileWidth = 94;
constexpr int kTileHeight = 136;
constexpr int kSheetColumns = 8;
constexpr int kSheetRows = 8;
constexpr QSize kSheetSize(kSheetColumns * kTileWidth, kSheetRows * kTileHeight);

// Window icon with a transparent surround.
QImage renderWindowIcon();

// Start-screen logos: ink on paper, and gold on night blue.
QImage renderLightLogo();
QImage renderDarkLogo();

// All 64 hexagrams in King Wen order as an 8 x 8 greyscale tile sheet.
QImage renderHexagramSheet();

} // namespace artgen
