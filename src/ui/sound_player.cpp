// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_player.h"

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QtEndian>
#include <algorithm>

namespace vaskorr::ui {
namespace {

// A synchronous cue never holds the game longer than its length and this margin.
constexpr int kSyncMarginMs = 250;

}  // namespace

QString cuePath(const QString& programFolder, std::string_view cue) {
    QString relative = QString::fromUtf8(cue.data(), static_cast<qsizetype>(cue.size()));
    relative.replace('\\', '/');
    if (!relative.startsWith('/')) relative.prepend('/');
    return programFolder + relative;
}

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
            byteRate = qFromLittleEndian<quint32>(format.constData() + 8);
        } else if (chunk.startsWith("data")) {
            return byteRate == 0 ? 0 : static_cast<int>(quint64{size} * 1000 / byteRate);
        } else if (!file.seek(file.pos() + size + (size & 1))) {
            return 0;
        }
    }
    return 0;
}

bool systemHasSoundOutput() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

SoundPlayer::SoundPlayer(QString programFolder, Wait wait, OutputProbe probe)
    : folder_(std::move(programFolder)), wait_(std::move(wait)), probe_(std::move(probe)) {}

SoundPlayer::~SoundPlayer() = default;

QSoundEffect* SoundPlayer::effectFor(const QString& path) {
    auto found = effects_.find(path);
    if (found != effects_.end()) return found->second.get();
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(path));
    effect->setVolume(static_cast<float>(volume_) / 100.0f);
    return effects_.emplace(path, std::move(effect)).first->second.get();
}

bool SoundPlayer::hasOutput() {
    if (!hasOutput_) hasOutput_ = probe_ && probe_();
    return *hasOutput_;
}

void SoundPlayer::setVolume(int percent) {
    volume_ = std::clamp(percent, 0, 100);
    for (auto& [path, effect] : effects_) effect->setVolume(static_cast<float>(volume_) / 100.0f);
}

void SoundPlayer::play(std::string_view cue, SoundMode mode) {
    if (!enabled_ || volume_ == 0 || !hasOutput()) return;
    const QString path = cuePath(folder_, cue);
    if (!QFileInfo(path).isFile()) return;
    QSoundEffect* effect = effectFor(path);
    if (effect->status() == QSoundEffect::Error) return;
    if (playing_ && playing_ != effect) playing_->stop();
    playing_ = effect;
    effect->play();
    if (mode == SoundMode::Async || !wait_) return;
    const int length = wavDurationMs(path);
    if (length <= 0) return;
    wait_(length + kSyncMarginMs, [effect] {
        const bool stillComing = effect->status() == QSoundEffect::Loading || effect->isPlaying();
        return !stillComing;
    });
}

}  // namespace vaskorr::ui
