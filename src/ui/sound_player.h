// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound cues. An asynchronous cue cuts off the one playing; a synchronous one returns
// when it has finished. No sound device, no sound module or a missing file is silent and costs no
// time.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "sound_system.h"
#include "state/platform.h"

namespace vaskorr::ui {

// "<folder>/sound/marstep.wav" for the cue "\sound\marstep.wav".
QString cuePath(const QString& programFolder, std::string_view cue);

// The sound system of the module beside the program; null when it cannot be loaded (said once
// on standard error).
std::unique_ptr<SoundSystem> installedSoundSystem();

class SoundPlayer {
  public:
    // `wait(ms, done)` pauses the game until `done()` holds or `ms` have passed (the platform's
    // pause, which keeps the window painted and takes no input).
    using Wait = std::function<void(int ms, const std::function<bool()>& done)>;

    // The sound system, loaded once, on the first cue; null for none.
    using SystemLoader = std::function<std::unique_ptr<SoundSystem>()>;

    SoundPlayer(QString programFolder, Wait wait, SystemLoader loadSystem = installedSoundSystem);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(std::string_view cue, SoundMode mode);

    // False when there is no sound system or the machine has no sound output: every cue is then
    // silent. The sound system is loaded and asked on the first cue, not at start-up.
    bool hasOutput();

    // The player's choice (Options > Sound): switched off, cues are silent and hold nothing up;
    // the volume is 0..100.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }
    void setVolume(int percent);
    int volume() const { return volume_; }

  private:
    SoundEffect* effectFor(const QString& path);
    float level() const { return static_cast<float>(volume_) / 100.0f; }

    QString folder_;
    Wait wait_;
    SystemLoader loadSystem_;
    std::unique_ptr<SoundSystem> system_;
    std::optional<bool> hasOutput_;
    bool enabled_ = true;
    int volume_ = 100;
    std::map<QString, std::unique_ptr<SoundEffect>> effects_;
    SoundEffect* playing_ = nullptr;
};

// Length of a PCM WAV file in milliseconds from its header; 0 when it cannot be read.
int wavDurationMs(const QString& path);

}  // namespace vaskorr::ui
