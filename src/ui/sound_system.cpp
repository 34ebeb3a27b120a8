// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace vaskorr::ui {

QString soundModulePath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("vaskorr-sound.so"));
}

QString soundModuleFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" VASKORR_SOUND_MODULE_DIR);
}

std::unique_ptr<SoundSystem> loadSoundSystem(const QString& path, QString& why) {
    if (!QFileInfo(path).isFile()) {
        why = "the sound module " + path + " is missing";
        return nullptr;
    }
    // The library stays loaded for the rest of the run: a QLibrary does not unload it when it
    // goes, and the system made from it outlives this function.
    QLibrary library(path);
    const auto create =
        reinterpret_cast<CreateSoundSystem>(library.resolve(kCreateSoundSystemName));
    if (!create) {
        why = "the sound module " + path + " cannot be loaded (" + library.errorString() + ")";
        return nullptr;
    }
    return std::unique_ptr<SoundSystem>(create());
}

}  // namespace vaskorr::ui
