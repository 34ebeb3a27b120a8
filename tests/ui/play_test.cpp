// SPDX-License-Identifier: GPL-3.0-or-later
// The program as the player gets it: the real bitmaps and KESH 1 from the build's program
// folder, turns played through the window's own buttons, and a folder whose bitmaps are
// incomplete: the missing one named once, a plain square in its place.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "board_view.h"
#include "control_panel_widget.h"
#include "report_window.h"
#include "ui_fixture.h"

using namespace vaskorr;
using namespace vaskorr::ui;

namespace {

const QString kProgramFolder = VASKORR_BIN_DIR;

// Copies the bitmaps of the program folder into `folder`/bmp, leaving out `missing`.
void copyBitmapsWithout(const QString& folder, const QString& missing) {
    QDir source(kProgramFolder + "/bmp");
    QDir(folder).mkpath("bmp");
    for (const QString& name : source.entryList(QDir::Files))
        if (name != missing) QFile::copy(source.filePath(name), folder + "/bmp/" + name);
}

// A window on the program folder with its bitmaps, boxes answered and the report closed at once,
// showing `map` opened as the command line would; null, with the reason, when that fails.
std::unique_ptr<MainWindow> openProgramMap(const QString& map, QString& failure) {
    auto window = std::make_unique<MainWindow>(kProgramFolder, 7);
    if (!window->loadArt(failure)) return nullptr;
    window->platform().runBox = [](QMessageBox&) { return 0; };
    window->platform().runReport = [](ReportWindow& report) { report.accept(); };
    window->show();
    std::string error;
    if (!window->formLoad((kProgramFolder + "/maps/" + map).toStdString(), error)) {
        failure = QString::fromStdString(error);
        return nullptr;
    }
    if (!QTest::qWaitForWindowExposed(window.get())) {
        failure = "the window was never shown";
        return nullptr;
    }
    return window;
}

}  // namespace

class PlayTest : public QObject {
    Q_OBJECT
  private slots:
    void missingBitmapIsNamed_data();
    void missingBitmapIsNamed();
    void kesh1PlaysTurnsThroughTheButtons();
    void toxinsChangeHandsThroughTheObjectButton();
};

void PlayTest::missingBitmapIsNamed_data() {
    QTest::addColumn<QString>("missing");
    QTest::newRow("first of the marines") << "mann.bmp";
    QTest::newRow("a door") << "sdoorb.bmp";
    QTest::newRow("the last mark") << "jammed.bmp";
}

void PlayTest::missingBitmapIsNamed() {
    QFETCH(QString, missing);
    QTemporaryDir folder;
    copyBitmapsWithout(folder.path(), missing);
    QDir(folder.path()).mkpath("maps");
    QVERIFY(QFile::copy(kProgramFolder + "/maps/11.map", folder.path() + "/maps/11.map"));
    MainWindow window(folder.path(), 1);
    QStringList boxes;
    window.platform().runBox = [&boxes](QMessageBox& box) {
        boxes << box.text();
        return 0;
    };
    // Said once, with the file's name; a plain square stands in and the mission opens.
    QString error;
    QVERIFY2(window.loadArt(error), qPrintable(error));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.front().contains("bmp/" + missing), qPrintable(boxes.front()));
    window.show();
    std::string mapError;
    QVERIFY2(window.formLoad((folder.path() + "/maps/11.map").toStdString(), mapError),
             mapError.c_str());
    QTRY_VERIFY(window.firstFramePainted());
    QCOMPARE(boxes.size(), 1);
}

void PlayTest::kesh1PlaysTurnsThroughTheButtons() {
    if (!QFile::exists(kProgramFolder + "/maps/11.map")) QSKIP("maps/11.map is not built");
    QString failure;
    const auto opened = openProgramMap("11.map", failure);
    QVERIFY2(opened, qPrintable(failure));
    MainWindow& window = *opened;
    QTRY_VERIFY(window.firstFramePainted());
    const GameState& s = window.game().s;
    QCOMPARE(int(s.mission.campaign), 1);
    QCOMPARE(int(s.mission.number), 1);
    QVERIFY(s.turn.placingMarines);

    QPushButton* turn = window.controlPanel()->button(Button::Turn);
    QTest::mouseClick(turn, Qt::LeftButton);  // Begin Mission
    QCOMPARE(turn->text(), QString("End Turn"));
    QCOMPARE(int(s.turn.turnCount), 0);

    // A click on another marine on the board selects him, and the panel names him.
    const int other = s.turn.selectedMarine + 1;
    const MarineRecord& marine = s.board.marines[static_cast<std::size_t>(other)];
    const QRect cell = cellRect(ViewWindow::of(s).mapToScreen(marine.x, marine.y));
    QTest::mouseClick(window.board(), Qt::LeftButton, {},
                      window.board()->placement().toWidget(cell).center());
    QCOMPARE(int(s.turn.selectedMarine), other);
    QVERIFY(window.controlPanel()
                ->findChild<QLabel*>("MarineName")
                ->text()
                .startsWith(QString::fromStdString(marine.name)));
    for (int played = 1; played <= 2 && !window.game().ended; ++played) {
        QTest::mouseClick(turn, Qt::LeftButton);  // End Turn: the whole Skarrid phase
        if (window.game().ended) break;
        QCOMPARE(int(s.turn.turnCount), played);
        QCOMPARE(int(s.turn.marinePhase), 1);
        QVERIFY(turn->isEnabled());
    }
}

// VALDREN 6: the carrier of the toxins (slot 4) puts them down and picks them up again with the
// panel's object button, whose caption follows what he can do.
void PlayTest::toxinsChangeHandsThroughTheObjectButton() {
    if (!QFile::exists(kProgramFolder + "/maps/36.map")) QSKIP("maps/36.map is not built");
    QString failure;
    const auto opened = openProgramMap("36.map", failure);
    QVERIFY2(opened, qPrintable(failure));
    MainWindow& window = *opened;
    const GameState& s = window.game().s;
    ControlPanelWidget* panel = window.controlPanel();
    QTest::mouseClick(panel->button(Button::Turn), Qt::LeftButton);  // Begin Mission
    while (s.turn.selectedMarine != 4)
        QTest::mouseClick(panel->button(Button::NextMarine), Qt::LeftButton);

    const MarineRecord& carrier = s.board.marines[4];
    QPushButton* object = panel->button(Button::MissionObject);
    QVERIFY(object->isVisible());
    QCOMPARE(object->text(), QString("Drop Toxins"));
    QTest::mouseClick(object, Qt::LeftButton);
    QCOMPARE(int(carrier.cargo), 0);
    QCOMPARE(int(s.board.map.at(carrier.x, carrier.y, kLayerObject)), int(kObjectToxins));
    QCOMPARE(object->text(), QString("Get Toxins"));
    QTest::mouseClick(object, Qt::LeftButton);
    QCOMPARE(int(carrier.cargo), int(kObjectToxins));
    QCOMPARE(int(s.board.map.at(carrier.x, carrier.y, kLayerObject)), 0);
    QCOMPARE(int(carrier.actionPoints), 1);
}

QTEST_MAIN(PlayTest)
#include "play_test.moc"
