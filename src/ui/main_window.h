// SPDX-License-Identifier: GPL-3.0-or-later
// The main window. It owns the one game and everything the player sees of it: the
// board, the control panel, the scanner, the message panel and the menus. Every click, key and
// menu command enters the game through run(), which mirrors the panel afterwards.
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "qt_platform.h"
#include "state/game.h"
#include "state/random.h"

class QAction;
class QHBoxLayout;
class QLabel;
class QSplitter;

namespace vaskorr::ui {

class BoardArtReading;
class BoardView;
class CampaignFlow;
class ControlPanelWidget;
class EventLog;
class MessagePanel;
class ScannerWidget;
class ViewMenu;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // `programFolder` holds bmp/, sound/, maps/ and ctrlhelp.html.
    MainWindow(const QString& programFolder, std::uint64_t seed, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Loads the board art; false with `error` when not one bitmap can be read. Bitmaps that are
    // missing or damaged are named in one box, and plain squares stand in for them.
    bool loadArt(QString& error);
    // The same with the bitmaps of a reading already under way.
    bool loadArt(BoardArtReading& reading, QString& error);

    // startWithCommandLine: opens the map the command line names (may be empty). False with `error`
    // when that map cannot be read.
    bool formLoad(const std::string& commandLine, std::string& error);

    // Runs one handler of the game to its end, then shows the panel and menus as it left them.
    void run(const std::function<void(Game&)>& handler);
    // Runs a handler that may put another game on the board (a map opened, a game restored) and
    // says whether it did; then the event log starts afresh, its lines being of the game before.
    bool runOpening(const std::function<bool(Game&)>& opens);

    Game& game() { return game_; }
    QtPlatform& platform() { return platform_; }
    ControlPanelWidget* controlPanel() const { return panel_; }
    MessagePanel* messages() const { return messages_; }
    ScannerWidget* scanner() const { return scanner_; }
    EventLog* eventLog() const { return events_; }
    QLabel* objectiveStatusLabel() const { return objective_; }
    BoardView* board() const { return board_; }
    ViewMenu* viewMenu() const { return viewMenu_; }
    CampaignFlow* campaign() const { return campaign_; }
    bool scannerOnRight() const { return scannerOnRight_; }
    bool firstFramePainted() const { return firstFrame_; }

    // Game > Save and Load: ask for a file, then write or restore the game. Offered only while
    // no order waits for a choice on the board.
    void saveToChosenFile();
    void loadFromChosenFile();
    bool saveOffered() const;

    // The board cursor of the keyboard (Tab, Shift+Tab, Enter): the cell it is on, if any.
    std::optional<Cell> boardCursor() const { return cursor_; }

  signals:
    // The board has been painted for the first time.
    void boardFirstPainted();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* createCentralWidget();
    QWidget* createPanelColumn(QWidget* parent);
    QWidget* createEventLog(QWidget* parent);
    void createActions();
    void createOrderActions();
    void createSoundActions();
    void createHelpActions();
    void createMenus();
    void applySettings();
    bool moveBoardCursor(bool backwards);
    bool clickBoardCursor();
    void centreBoardOn(int x, int y);
    void showObjective();
    void afterHandler();
    void syncMenus();
    void switchScannerPlace();
    void showAbout();

    RandomSource rng_;
    QtPlatform platform_;
    Game game_;
    int handlerDepth_ = 0;
    bool firstFrame_ = false;

    BoardView* board_ = nullptr;
    ControlPanelWidget* panel_ = nullptr;
    MessagePanel* messages_ = nullptr;
    ScannerWidget* scanner_ = nullptr;
    EventLog* events_ = nullptr;
    QLabel* objective_ = nullptr;
    QSplitter* boardAndLog_ = nullptr;  // the board, and under it the objective and the log
    CampaignFlow* campaign_ = nullptr;
    QHBoxLayout* compassRow_ = nullptr;
    bool scannerOnRight_ = true;

    QAction* missionsAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* loadAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    std::array<QAction*, kButtonCount> orderActions_{};
    QAction* soundAction_ = nullptr;
    std::array<QAction*, 4> volumeActions_{};  // 25, 50, 75, 100 %
    QAction* controlsAction_ = nullptr;
    QAction* briefingAction_ = nullptr;
    QAction* aboutQtAction_ = nullptr;
    std::optional<Cell> cursor_;
    std::array<QAction*, 4> blipRateActions_{};  // Normal, x2, x3, x4
    QAction* sightZoneAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    ViewMenu* viewMenu_ = nullptr;
    QPointer<QDialog> about_;
};

}  // namespace vaskorr::ui
