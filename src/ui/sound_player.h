// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound cues through Qt Multimedia. An asynchronous cue cuts off the one playing; a
// synchronous one returns when it has finished. No sound device, or a missing file, is silent
// and costs no time.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "state/platform.h"

class QSoundEffect;

namespace vaskorr::ui {

// "<folder>/sound/marstep.wav" for the cue "\sound\marstep.wav".
QString cuePath(const QString& programFolder, std::string_view cue);

// True when the sound system lists an output device.
bool systemHasSoundOutput();

class SoundPlayer {
  public:
    // `wait(ms, done)` pauses the game until `done()` holds or `ms` have passed (the platform's
    // pause, which keeps the window painted and takes no input).
    using Wait = std::function<void(int ms, const std::function<bool()>& done)>;

    // Whether the machine has a sound output at all; asked once, on the first cue.
    using OutputProbe = std::function<bool()>;

    SoundPlayer(QString programFolder, Wait wait, OutputProbe probe = systemHasSoundOutput);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(std::string_view cue, SoundMode mode);

    // False when the machine has no sound output: every cue is then silent. The sound system is
    // asked on the first cue, not at start-up.
    bool hasOutput();

    // The player's choice (Options > Sound): switched off, cues are silent and hold nothing up;
    // the volume is 0..100.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }
    void setVolume(int percent);
    int volume() const { return volume_; }

  private:
    QSoundEffect* effectFor(const QString& path);

    QString folder_;
    Wait wait_;
    OutputProbe probe_;
    std::optional<bool> hasOutput_;
    bool enabled_ = true;
    int volume_ = 100;
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
};

// Length of a PCM WAV file in milliseconds from its header; 0 when it cannot be read.
int wavDurationMs(const QString& path);

}  // namespace vaskorr::ui
