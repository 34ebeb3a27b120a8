// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: a program folder of their own, a small KESH 1 deck to open in
// it, and a window that answers its boxes and dialogs without a person.
#pragma once

#include <QAction>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "main_window.h"

namespace vaskorr::ui::test {

// A program folder: maps/ (with the KESH 1 deck as 11.map), nothing else unless a test adds it.
class ProgramFolder {
  public:
    ProgramFolder();
    QString path() const { return dir_.path(); }
    // The KESH 1 deck: floor from (3, 3) to (22, 12), five start squares, an entry in the west.
    std::string keshMap() const;
    // Writes a text file under the folder ("maps/11.html").
    void writeFile(const QString& relative, const QByteArray& contents) const;

  private:
    QTemporaryDir dir_;
};

// A window on the folder, with fixed dice; message boxes are answered "OK" and their texts kept.
// It starts where a first start would put it, unless it is to find the settings another window
// left (its geometry, the board's scale).
struct WindowUnderTest {
    enum class Settings { Fresh, Kept };
    explicit WindowUnderTest(const ProgramFolder& folder, Settings settings = Settings::Fresh);
    // Opens the KESH 1 deck as the command line would; the squad is then being placed.
    void openKesh(const ProgramFolder& folder);
    // Clicks "Begin Mission".
    void beginMission();

    std::unique_ptr<MainWindow> window;
    QStringList boxes;  // texts of the message boxes shown
};

// The window's action of that object name ("mnuSave"); a test without it stops at once.
QAction* action(const MainWindow& window, const char* name);

}  // namespace vaskorr::ui::test
