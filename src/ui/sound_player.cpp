// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_player.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <iostream>

namespace vaskorr::ui {
namespace {

// A synchronous cue never holds the game longer than its length and this margin.
constexpr int kSyncMarginMs = 250;

}  // namespace

// Backslashes become slashes and a leading slash is ensured: "snd\\fire.wav" becomes folder +
// "/snd/fire.wav".
QString cuePath(const QString& programFolder, std::string_view cue) {
    QString relative = QString::fromUtf8(cue.data(), static_cast<qsizetype>(cue.size()));
    relative.replace('\\', '/');
    if (!relative.startsWith('/')) relative.prepend('/');
    return programFolder + relative;
}

// The length follows from the data chunk's size and the byte rate in the "fmt " chunk; any
// unreadable or malformed file, or a data chunk met before "fmt ", gives 0. For example, 88200
// data bytes at 44100 bytes a second give 2000 ms.
int wavDurationMs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray header = file.read(12);
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE") return 0;
    quint32 byteRate = 0;
    // Walk the chunks: "fmt " gives the byte rate, "data" the length of the sound.
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8) return 0;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray format = file.read(size);
            if (format.size() < 12) return 0;
            // The byte rate sits at offset 8 of the "fmt " chunk.
            byteRate = qFromLittleEndian<quint32>(format.constData() + 8);
        } else if (chunk.startsWith("data")) {
            // The product is formed in 64 bits so that large data sizes times 1000 cannot
            // overflow.
            return byteRate == 0 ? 0 : static_cast<int>(quint64{size} * 1000 / byteRate);
        } else if (!file.seek(file.pos() + size + (size & 1))) {
            return 0;
        }
    }
    return 0;
}

std::unique_ptr<SoundSystem> installedSoundSystem() {
    QString why;
    std::unique_ptr<SoundSystem> system =
        loadSoundSystem(soundModulePath(soundModuleFolder()), why);
    // A failed load leaves the game silent and prints the loader's reason.
    if (!system) std::cerr << "vaskorr: the game is silent: " << why.toStdString() << '\n';
    return system;
}

SoundPlayer::SoundPlayer(QString programFolder, Wait wait, SystemLoader loadSystem)
    : folder_(std::move(programFolder)),
      wait_(std::move(wait)),
      loadSystem_(std::move(loadSystem)) {}

SoundPlayer::~SoundPlayer() = default;

// One effect is kept per path and is created at the volume current when it is first needed.
SoundEffect* SoundPlayer::effectFor(const QString& path) {
    auto found = effects_.find(path);
    if (found != effects_.end()) return found->second.get();
    return effects_.emplace(path, system_->effect(path, level())).first->second.get();
}

bool SoundPlayer::hasOutput() {
    // The first call loads the system and asks it for output; the answer, even false, is cached,
    // so the load is tried only once.
    if (!hasOutput_) {
        if (loadSystem_) system_ = loadSystem_();
        hasOutput_ = system_ && system_->hasOutput();
    }
    return *hasOutput_;
}

void SoundPlayer::setVolume(int percent) {
    volume_ = std::clamp(percent, 0, 100);
    // Every cached effect takes the new level.
    for (auto& [path, effect] : effects_) effect->setVolume(level());
}

void SoundPlayer::play(std::string_view cue, SoundMode mode) {
    // Nothing plays when sound is off, the volume is 0, there is no output, the file is missing or
    // the effect failed to load.
    if (!enabled_ || volume_ == 0 || !hasOutput()) return;
    const QString path = cuePath(folder_, cue);
    if (!QFileInfo(path).isFile()) return;
    SoundEffect* effect = effectFor(path);
    if (effect->failed()) return;
    // Only one cue sounds at a time: a different effect stops the one playing.
    if (playing_ && playing_ != effect) playing_->stop();
    playing_ = effect;
    effect->play();
    if (mode == SoundMode::Async || !wait_) return;
    const int length = wavDurationMs(path);
    if (length <= 0) return;
    // A synchronous cue holds the game until it stops sounding, or for its length plus
    // kSyncMarginMs at most; a length of 0 skips the wait.
    wait_(length + kSyncMarginMs, [effect] { return !effect->sounding(); });
}

}  // namespace vaskorr::ui
