// SPDX-License-Identifier: GPL-3.0-or-later
// What the window keeps between runs in Qt's settings store, every key in one place. A value the
// game never wrote (a hand-edited or damaged file) is ignored where it is read.
#pragma once

namespace vaskorr::ui::keys {

inline constexpr const char* kGeometry = "window/geometry";
inline constexpr const char* kBoardScale = "view/scale";
inline constexpr const char* kSightZone = "view/sightZone";
inline constexpr const char* kBlipsPerTurn = "game/blipsPerTurn";
inline constexpr const char* kSoundOn = "sound/enabled";
inline constexpr const char* kVolume = "sound/volume";
inline constexpr const char* kMapFolder = "files/mapFolder";  // where the Open dialog was last
inline constexpr const char* kMapFile = "files/mapFile";      // and the file it opened
inline constexpr const char* kSaveFolder = "files/saveFolder";

}  // namespace vaskorr::ui::keys
