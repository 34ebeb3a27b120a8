// SPDX-License-Identifier: GPL-3.0-or-later
// Sound cues: where a cue's file is, how long a WAV lasts, and that a missing file or a machine
// without sound output never holds the game.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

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

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT
  private slots:
    void cueLiteralsMapIntoTheSoundFolder();
    void wavLengthFromTheHeader();
    void missingFileNeverWaits();
    void noSoundOutputIsSilentAndAskedOnce();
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
    QVERIFY(QDir(dir.path()).mkpath("sound"));
    QFile file(dir.filePath("sound/kinter.wav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wav(8000, 4000));
    file.close();
    int waits = 0;
    int asked = 0;
    SoundPlayer player(
        dir.path(), [&](int, const std::function<bool()>&) { ++waits; },
        [&asked] {
            ++asked;
            return false;
        });
    QCOMPARE(asked, 0);  // not at start-up: a slow sound system must not hold the window back
    for (int k = 0; k < 3; ++k) player.play("\\sound\\kinter.wav", SoundMode::Sync);
    QCOMPARE(asked, 1);
    QCOMPARE(waits, 0);
    QVERIFY(!player.hasOutput());
}

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
