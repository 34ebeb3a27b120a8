// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: the game's sound system on Qt Multimedia.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "sound_system.h"

namespace vaskorr::ui {
namespace {

// Wraps a QSoundEffect behind the game's SoundEffect interface; the source and volume are set
// once, at construction.
class QtSoundEffect : public SoundEffect {
  public:
    QtSoundEffect(const QString& path, float volume) {
        effect_.setSource(QUrl::fromLocalFile(path));
        effect_.setVolume(volume);
    }
    bool failed() const override { return effect_.status() == QSoundEffect::Error; }
    // Loading counts as sounding, so a synchronous wait does not end before the sound has started.
    bool sounding() const override {
        return effect_.status() == QSoundEffect::Loading || effect_.isPlaying();
    }
    void play() override { effect_.play(); }
    void stop() override { effect_.stop(); }
    void setVolume(float volume) override { effect_.setVolume(volume); }

  private:
    QSoundEffect effect_;
};

class QtSoundSystem : public SoundSystem {
  public:
    // Output exists when Qt lists at least one audio output device.
    bool hasOutput() override { return !QMediaDevices::audioOutputs().isEmpty(); }
    std::unique_ptr<SoundEffect> effect(const QString& path, float volume) override {
        return std::make_unique<QtSoundEffect>(path, volume);
    }
};

}  // namespace
}  // namespace vaskorr::ui

// C linkage keeps the name unmangled so the loader can look it up by name; the object is created
// with new, and ownership passes to the caller.
extern "C" Q_DECL_EXPORT vaskorr::ui::SoundSystem* vaskorrCreateSoundSystem() {
    return new vaskorr::ui::QtSoundSystem;
}
