// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "state/file_write.h"

namespace vaskorr::ui {
namespace {

// A progress file is a few hundred bytes; anything this large is not one.
constexpr qint64 kProgressMaxBytes = 64 * 1024;

// The damaged file is copied aside before the next save replaces it, so nothing of it is lost.
QString damagedNote(const QString& why) {
    // QFile::copy will not overwrite an existing file, so any older copy is removed first; the
    // aside therefore always holds the most recently damaged file.
    const QString aside = userFolder() + "/progress-damaged.txt";
    QFile::remove(aside);
    // If the copy fails, the note still goes out, only without the sentence naming where the old
    // file is kept.
    const bool kept = QFile::copy(progressPath(), aside);
    QString note = QString(
                       "Your record of missions played could not be read (%1), so it starts "
                       "afresh.")
                       .arg(why);
    if (kept) note += QString(" The old file is kept as %1.").arg(QDir::toNativeSeparators(aside));
    return note;
}

}  // namespace

// Qt gives an empty string when it can name no such location; ensureUserFolder turns that case
// into an error rather than letting files land in the current directory.
QString userFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool ensureUserFolder(QString& error) {
    const QString folder = userFolder();
    if (folder.isEmpty()) {
        error = "The system names no folder for the game's own files.";
        return false;
    }
    // mkpath also makes missing parent folders, and it succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        error = QString("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // Creating a real file is the only sure test of write access. The probe is deleted again when
    // it goes out of scope.
    QTemporaryFile probe(folder + "/probe-XXXXXX");
    if (!probe.open()) {
        error =
            QString("The folder %1 cannot be written to.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    return true;
}

QString progressPath() {
    return userFolder() + "/progress.txt";
}

QString autosavePath(std::optional<int> index) {
    // With no index the slot name is "other", giving "autosave-other.vsave"; with an index the
    // slot name is the mission's code.
    const QString slot = index ? QString::fromStdString(missionCodeAt(*index)) : QString("other");
    return userFolder() + "/autosave-" + slot + ".vsave";
}

ProgressLoad loadProgress() {
    ProgressLoad load;
    QFile file(progressPath());
    // A missing file is a first run, not damage: no note is given and nothing is copied aside.
    if (!file.exists()) return load;
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (QFileInfo(file).size() > kProgressMaxBytes) {
        load.note = damagedNote("it is far too large");
        return load;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        load.note = damagedNote(file.errorString());
        return load;
    }
    // At most one byte past the limit is read, so the read stays bounded even if the file grew
    // after the size check.
    const QByteArray bytes = file.read(kProgressMaxBytes + 1);
    ProgressParse parse =
        parseProgress(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // On a parse error the progress stays default-constructed, which is the empty record the note
    // promises.
    if (!parse.error.empty())
        load.note = damagedNote(QString::fromStdString(parse.error));
    else
        load.progress = parse.progress;
    return load;
}

bool storeProgress(const CampaignProgress& progress, QString& error) {
    // The folder may be gone or unwritable since start-up, so it is made or checked on every save.
    if (!ensureUserFolder(error)) {
        error = "Your record of missions played cannot be kept: " + error;
        return false;
    }
    const std::string text = progressText(progress);
    std::string why;
    // The file is replaced whole or left as it was; true means the new text is in place.
    if (writeFileAtomically(progressPath().toStdString(), {text.begin(), text.end()}, why))
        return true;
    error = QString("Your record of missions played cannot be kept: %1 cannot be written (%2).")
                .arg(QDir::toNativeSeparators(progressPath()), QString::fromStdString(why));
    return false;
}

}  // namespace vaskorr::ui
