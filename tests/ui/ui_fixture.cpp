// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_fixture.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <fstream>

#include "control_panel_widget.h"
#include "state/map_file.h"

namespace vaskorr::ui::test {

// Looks the action up by object name among all of the window's descendants, not only its direct
// children; qFatal ends the whole test run, so a misspelt name stops the run at once instead of
// returning a null pointer.
QAction* action(const MainWindow& window, const char* name) {
    auto* found = window.findChild<QAction*>(name);
    if (!found) qFatal("no action %s", name);
    return found;
}

namespace {

// Built in memory and saved by the ProgramFolder constructor: floor covers x 3..22 and y 3..12,
// which is 20 by 10 cells inside the 25 by 15 bounds, with start markers on the five cells (5..9,
// 6) and the entry marker at (2, 8), one cell west of the floor.
MapImage keshDeck() {
    MapImage map;
    map.version = 2;
    map.campaign = 1;
    map.mission = 1;
    map.maxX = 25;
    map.maxY = 15;
    for (int y = 3; y <= 12; ++y)
        for (int x = 3; x <= 22; ++x) map.grid.set(x, y, kLayerFloor, 1);
    for (int x = 5; x <= 9; ++x) map.grid.set(x, 6, kLayerMarker, kMarkerStartSquad1);
    map.grid.set(2, 8, kLayerMarker, kMarkerEntry);
    return map;
}

}  // namespace

ProgramFolder::ProgramFolder() {
    // maps/ must exist before the stream opens, since std::ofstream creates the file but not its
    // folder.
    QDir(dir_.path()).mkpath("maps");
    const auto bytes = mapBytes(keshDeck());
    // Binary mode keeps the bytes from mapBytes exactly as serialized, with no newline
    // translation.
    std::ofstream out(keshMap(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::string ProgramFolder::keshMap() const {
    return (dir_.path() + "/maps/11.map").toStdString();
}

void ProgramFolder::writeFile(const QString& relative, const QByteArray& contents) const {
    // The relative path's folders must already exist: QFile creates no folders, and tests write
    // either into maps/ or into the top folder.
    QFile file(dir_.path() + "/" + relative);
    // On failure QVERIFY records the failure and returns from this helper only; the calling test
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

namespace {

std::unique_ptr<MainWindow> windowOn(const ProgramFolder& folder,
                                     WindowUnderTest::Settings settings) {
    QStandardPaths::setTestModeEnabled(true);  // settings stay out of the user's own
    // Every window starts from no settings unless a test keeps them on purpose: what one test
    // chose (a blip rate, a folder, a scale) must not reach the next.
    if (settings == WindowUnderTest::Settings::Fresh) QSettings().clear();
    // The settings are cleared before this line, so the window reads none that an earlier window
    // saved.
    return std::make_unique<MainWindow>(folder.path(), 1);
}

}  // namespace

WindowUnderTest::WindowUnderTest(const ProgramFolder& folder, Settings settings)
    : window(windowOn(folder, settings)) {
    // Each box is answered Ok at once and its text kept in boxes, so a message never waits for a
    // person and a test can check what was said.
    window->platform().runBox = [this](QMessageBox& box) {
        boxes << box.text();
        return static_cast<int>(QMessageBox::Ok);
    };
    window->show();
}

void WindowUnderTest::openKesh(const ProgramFolder& folder) {
    std::string error;
    // The loader's error text becomes the failure message, so a broken deck says why it was
    // refused.
    QVERIFY2(window->formLoad(folder.keshMap(), error), error.c_str());
    QVERIFY(window->game().s.turn.placingMarines);
}

void WindowUnderTest::beginMission() {
    // Clicks the same turn button a player would, then checks that placing the squad is over.
    QTest::mouseClick(window->controlPanel()->button(Button::Turn), Qt::LeftButton);
    QVERIFY(!window->game().s.turn.placingMarines);
}

}  // namespace vaskorr::ui::test
