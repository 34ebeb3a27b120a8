// SPDX-License-Identifier: GPL-3.0-or-later
// Sound cues: where a cue's file is, how long a WAV lasts, how cues play through the sound system,
// that the sound module is found beside the program, and that a missing file, a missing module or
// a machine without sound output never holds the game.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <map>
#include <memory>
#include <vector>

#include "sound_player.h"

using namespace vaskorr;
using namespace vaskorr::ui;

namespace {

// A mono 8-bit PCM file of `samples` samples at `rate` per second.
QByteArray wav(quint32 rate, quint32 samples) {
    QByteArray bytes;
    auto put32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    };
    auto put16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        bytes.append(b, 2);
    };
    bytes.append("RIFF");
    put32(36 + samples);
    bytes.append("WAVE");
    bytes.append("fmt ");
    put32(16);
    put16(1);              // PCM
    put16(1);              // mono
    put32(rate);           // samples a second
    put32(rate);           // bytes a second
    put16(1);              // block
    put16(8);              // bits
    bytes.append("LIST");  // a chunk the reader must step over
    put32(3);
    bytes.append("abc\0", 4);  // odd size: one pad byte
    bytes.append("data");
    put32(samples);
    bytes.append(QByteArray(static_cast<int>(samples), '\x80'));
    return bytes;
}

// Half a second of sound at `folder`/sound/`name`.
void writeCue(const QString& folder, const QString& name) {
    QVERIFY(QDir(folder).mkpath("sound"));
    QFile file(folder + "/sound/" + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wav(8000, 4000));
}

struct FakeEffect : SoundEffect {
    bool failed() const override { return false; }
    bool sounding() const override { return playing; }
    void play() override {
        ++plays;
        playing = true;
    }
    void stop() override {
        ++stops;
        playing = false;
    }
    void setVolume(float v) override { volume = v; }

    int plays = 0;
    int stops = 0;
    bool playing = false;
    float volume = -1;
};

struct FakeSystem : SoundSystem {
    explicit FakeSystem(bool withOutput) : output(withOutput) {}
    bool hasOutput() override { return output; }
    std::unique_ptr<SoundEffect> effect(const QString& path, float volume) override {
        auto effect = std::make_unique<FakeEffect>();
        effect->volume = volume;
        made[path] = effect.get();
        return effect;
    }

    bool output;
    std::map<QString, FakeEffect*> made;
};

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT
  private slots:
    void cueLiteralsMapIntoTheSoundFolder();
    void wavLengthFromTheHeader();
    void missingFileNeverWaits();
    void noSoundOutputIsSilentAndAskedOnce();
    void cuesPlayThroughTheSoundSystem();
    void theSoundModuleIsFoundOrNamed();
};

void SoundTest::cueLiteralsMapIntoTheSoundFolder() {
    QCOMPARE(cuePath("/opt/vaskorr", "\\sound\\marstep.wav"),
             QString("/opt/vaskorr/sound/marstep.wav"));
    QCOMPARE(cuePath("/opt/vaskorr", "\\sound\\ric3.wav"), QString("/opt/vaskorr/sound/ric3.wav"));
}

void SoundTest::wavLengthFromTheHeader() {
    QTemporaryDir dir;
    const QString path = dir.filePath("hit.wav");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wav(8000, 4000));
    file.close();
    QCOMPARE(wavDurationMs(path), 500);
    QCOMPARE(wavDurationMs(dir.filePath("none.wav")), 0);
    QFile junk(dir.filePath("junk.wav"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("RIFF....WAVEfmt ");
    junk.close();
    QCOMPARE(wavDurationMs(dir.filePath("junk.wav")), 0);
}

void SoundTest::missingFileNeverWaits() {
    QTemporaryDir dir;
    int waits = 0;
    SoundPlayer player(dir.path(), [&](int, const std::function<bool()>&) { ++waits; });
    player.play("\\sound\\fisthit.wav", SoundMode::Sync);
    player.play("\\sound\\kinter.wav", SoundMode::Async);
    QCOMPARE(waits, 0);
}

void SoundTest::noSoundOutputIsSilentAndAskedOnce() {
    QTemporaryDir dir;
    writeCue(dir.path(), "kinter.wav");
    int waits = 0;
    int loads = 0;
    SoundPlayer player(
        dir.path(), [&](int, const std::function<bool()>&) { ++waits; },
        [&loads]() -> std::unique_ptr<SoundSystem> {
            ++loads;
            return std::make_unique<FakeSystem>(false);
        });
    QCOMPARE(loads, 0);  // not at start-up: a slow sound system must not hold the window back
    for (int k = 0; k < 3; ++k) player.play("\\sound\\kinter.wav", SoundMode::Sync);
    QCOMPARE(loads, 1);
    QCOMPARE(waits, 0);
    QVERIFY(!player.hasOutput());
}

// A synchronous cue holds the game for the file's length and a margin, until it stops sounding;
// the next cue cuts off the one still playing.
void SoundTest::cuesPlayThroughTheSoundSystem() {
    QTemporaryDir dir;
    writeCue(dir.path(), "kinter.wav");
    writeCue(dir.path(), "marstep.wav");
    FakeSystem* system = nullptr;
    std::vector<int> waits;
    std::function<bool()> lastDone;
    SoundPlayer player(
        dir.path(),
        [&](int ms, const std::function<bool()>& done) {
            waits.push_back(ms);
            lastDone = done;
        },
        [&system]() -> std::unique_ptr<SoundSystem> {
            auto made = std::make_unique<FakeSystem>(true);
            system = made.get();
            return made;
        });
    player.setVolume(40);
    player.play("\\sound\\kinter.wav", SoundMode::Sync);
    QVERIFY(system);
    FakeEffect& first = *system->made.at(dir.path() + "/sound/kinter.wav");
    QCOMPARE(first.plays, 1);
    QCOMPARE(first.volume, 0.4f);
    QCOMPARE(waits, std::vector<int>{500 + 250});
    QVERIFY(!lastDone());
    first.playing = false;
    QVERIFY(lastDone());

    first.playing = true;
    player.play("\\sound\\marstep.wav", SoundMode::Async);
    QCOMPARE(first.stops, 1);
    QCOMPARE(waits.size(), std::size_t{1});  // an asynchronous cue holds nothing up
    player.setVolume(0);
    player.play("\\sound\\kinter.wav", SoundMode::Sync);
    QCOMPARE(first.plays, 1);  // silent at no volume
}

void SoundTest::theSoundModuleIsFoundOrNamed() {
    QString why;
    QVERIFY2(loadSoundSystem(soundModulePath(soundModuleFolder()), why), qPrintable(why));
    QTemporaryDir dir;
    QVERIFY(!loadSoundSystem(soundModulePath(dir.path()), why));
    QVERIFY2(why.contains("missing") && why.contains(dir.path()), qPrintable(why));
    QFile junk(soundModulePath(dir.path()));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();
    QVERIFY(!loadSoundSystem(soundModulePath(dir.path()), why));
    QVERIFY2(why.contains("cannot be loaded"), qPrintable(why));
}

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
