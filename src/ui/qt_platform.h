// SPDX-License-Identifier: GPL-3.0-or-later
// The game's platform on the desktop: sounds, pauses that keep the window painted, the message
// panel, boxes, redraws, pointers, the briefing and report windows and the open dialog.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "input_gate.h"
#include "sound_player.h"
#include "state/game.h"
#include "state/platform.h"

class QEventLoop;
class QFileDialog;
class QMessageBox;
class QWidget;

namespace vaskorr::ui {

class BoardView;
class BriefingWindow;
class ControlPanelWidget;
class EventLog;
class MessagePanel;
class ReportWindow;

// The parts of the main window the game draws on.
struct WindowParts {
    QWidget* window = nullptr;
    BoardView* board = nullptr;
    QWidget* scanner = nullptr;
    MessagePanel* messages = nullptr;
    ControlPanelWidget* panel = nullptr;
    EventLog* events = nullptr;
};

class QtPlatform : public Platform {
  public:
    explicit QtPlatform(QString programFolder);
    ~QtPlatform() override;

    // Connects the platform to the window and the game once both exist.
    void attach(const WindowParts& parts, Game& game);

    const QString& programFolder() const { return folder_; }
    InputGate* gate() const { return gate_.get(); }
    SoundPlayer& sound() { return sound_; }
    BriefingWindow* briefing() const;

    // At start-up the window's first frame comes before any page: a page asked for until then
    // (the briefing of the mission on the command line) opens once showHeldPage() is called.
    void holdPagesUntilShown() { holdingPages_ = true; }
    void showHeldPage();

    // The window is closing: every pause and wait ends, and the handler unwinds.
    void stop();
    bool stopping() const { return stopping_; }

    // Stand-ins for the modal windows (tests answer them without a person).
    std::function<int(QMessageBox&)> runBox;
    std::function<std::optional<QString>(QFileDialog&)> runOpenDialog;  // the chosen file
    std::function<void(ReportWindow&)> runReport;

    void playSound(std::string_view cue, SoundMode mode) override;
    void sleepMs(int ms) override;
    void showMessage(std::string_view text) override;
    void infoBox(std::string_view title, std::string_view text) override;
    bool askYesNo(std::string_view title, std::string_view text) override;
    bool pumpEvents() override;
    void redrawBoard() override;
    void redrawCell(int x, int y) override;
    void redrawScanner() override;
    void setCursor(CursorKind kind) override;
    void setCaption(std::string_view caption) override;
    bool showBriefing(std::string_view page) override;
    void showReport(const ReportText& report) override;
    std::optional<std::string> chooseMapFile(const OpenMapRequest& request) override;
    void gameEvent(const GameEvent& event) override;
    void quit() override {}

  private:
    // Waits `ms` with the window painted and no input taken; ends early when `done()` holds.
    void wait(int ms, const std::function<bool()>& done);
    int runModal(QMessageBox& box);
    bool openPage(const QString& path);
    void mirrorPanel();

    QString folder_;
    WindowParts parts_;
    Game* game_ = nullptr;
    std::unique_ptr<InputGate> gate_;
    SoundPlayer sound_;
    QPointer<BriefingWindow> briefing_;
    std::vector<QEventLoop*> loops_;  // the waits in progress, innermost last
    bool stopping_ = false;
    bool holdingPages_ = false;
    QString heldPage_;
};

// The file the player means by a name typed into the open dialog: the name as typed when such a
// file exists or the name has an extension; else the name with `extension` added when that file
// exists ("11" opens "11.map", "/etc/passwd" stays itself).
QString withMapExtension(const QString& typed, const QString& extension);

// The filter of the open dialog from the game's "Name|*.ext" form: "Name (*.ext)".
QString dialogFilter(const std::string& filter);

}  // namespace vaskorr::ui
