// SPDX-License-Identifier: GPL-3.0-or-later
// The sound system behind the game's cues. Qt Multimedia, and the audio libraries it brings, live
// in a module of their own (vaskorr-sound) that the window loads when the first cue plays: the
// game starts without them, and without the module it plays on in silence.
#pragma once

#include <QString>
#include <memory>

namespace vaskorr::ui {

// One sound file, ready to play.
class SoundEffect {
  public:
    virtual ~SoundEffect() = default;
    virtual bool failed() const = 0;    // the file cannot be played
    virtual bool sounding() const = 0;  // still loading, or playing
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void setVolume(float volume) = 0;  // 0 to 1
};

class SoundSystem {
  public:
    virtual ~SoundSystem() = default;
    // Whether the machine lists a sound output at all.
    virtual bool hasOutput() = 0;
    virtual std::unique_ptr<SoundEffect> effect(const QString& path, float volume) = 0;
};

// The module's one entry point: a new sound system, owned by the caller.
using CreateSoundSystem = SoundSystem* (*)();
inline constexpr const char* kCreateSoundSystemName = "vaskorrCreateSoundSystem";

// The module's file in `folder`.
QString soundModulePath(const QString& folder);

// The folder the running program finds the module in (VASKORR_SOUND_MODULE_DIR from its own).
QString soundModuleFolder();

// The sound system of the module at `path`; null, with `why` in plain words, when it cannot be
// loaded.
std::unique_ptr<SoundSystem> loadSoundSystem(const QString& path, QString& why);

}  // namespace vaskorr::ui
