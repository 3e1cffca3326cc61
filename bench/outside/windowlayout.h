#pragma once

#include <QPoint>

#include <cstdint>

namespace outsidebench {

// Where things are in the main window (1280x1000 on the 1920x1080 screen),
// relative to its top left corner.
constexpr int kTabHeaderY = 56;
constexpr int kTabWidth = 426;
constexpr uint32_t kTabSelected = 0x31404c;
constexpr uint32_t kTabUnselected = 0x2a373f;
constexpr int kSubTabY = 118;
const int kSubTabX[2] = {36, 207};
constexpr uint32_t kSubTabSelected = 0x212c33;
const QPoint kFileMenu(36, 38);
const QPoint kFileOpen(66, 109);
const QPoint kFileSave(39, 153);
const QPoint kTitleNeutral(600, 20);
// Refresh in the title bar of Unsynced Devices, after its title.
const QPoint kRefreshInTitle(135, 14);
const QPoint kOnlineTiles(500, 560); // amid the Online Device(s) tiles
constexpr int kRowColumnX = 40;

} // namespace outsidebench
