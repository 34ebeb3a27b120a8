// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_platform.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <utility>

#include "board_view.h"
#include "briefing_window.h"
#include "control_panel_widget.h"
#include "event_log.h"
#include "message_panel.h"
#include "report_window.h"
#include "settings_keys.h"

namespace vaskorr::ui {
namespace {

// How often a wait with an end condition looks at it.
constexpr int kPollMs = 10;

// The view need not end in a terminating zero, so its size is passed explicitly.
QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

}  // namespace

QString withMapExtension(const QString& typed, const QString& extension) {
    const QFileInfo file(typed);
    // A name that exists or already has a suffix is taken as typed, even when it names no map.
    if (file.exists() || !file.suffix().isEmpty()) return typed;
    // A dot is added only when `extension` lacks one, so "map" and ".map" both turn "11" into
    // "11.map".
    const QString withExtension = typed + (extension.startsWith('.') ? "" : ".") + extension;
    // If the extended name does not exist either, the name as typed is returned.
    return QFileInfo::exists(withExtension) ? withExtension : typed;
}

// "Maps|*.map;*.mis" becomes "Maps (*.map *.mis)"; a filter with no bar is used unchanged.
QString dialogFilter(const std::string& filter) {
    const auto bar = filter.find('|');
    if (bar == std::string::npos) return QString::fromStdString(filter);
    return QString::fromStdString(filter.substr(0, bar)) + " (" +
           QString::fromStdString(filter.substr(bar + 1)).replace(';', ' ') + ")";
}

// The sound player's synchronous waits go through wait(), so a cue keeps the window painted with
// input closed, and stop() can end it. folder_ is declared before sound_ and so is initialised
// first; sound_ therefore receives the moved-in folder.
QtPlatform::QtPlatform(QString programFolder)
    : folder_(std::move(programFolder)),
      sound_(folder_, [this](int ms, const std::function<bool()>& done) { wait(ms, done); }) {}

QtPlatform::~QtPlatform() {
    // The gate is taken out of the application's filters before gate_ is destroyed.
    if (gate_) qApp->removeEventFilter(gate_.get());
}

// Must run before any wait or pumpEvents, since both dereference gate_.
void QtPlatform::attach(const WindowParts& parts, Game& game) {
    parts_ = parts;
    game_ = &game;
    gate_ = std::make_unique<InputGate>(parts.window, parts.board);
    // An application-wide filter lets the gate see input for every widget, not only the board.
    qApp->installEventFilter(gate_.get());
}

BriefingWindow* QtPlatform::briefing() const {
    return briefing_.data();
}

void QtPlatform::stop() {
    // The flag is set before the loops quit, so each wait that returns finds it set.
    stopping_ = true;
    for (QEventLoop* loop : loops_) loop->quit();
}

void QtPlatform::wait(int ms, const std::function<bool()>& done) {
    InputGate::Scope closed(*gate_, InputGate::Mode::Closed);
    // A zero or negative wait, or any wait during stop, still processes pending events once so the
    // window repaints.
    if (ms <= 0 || stopping_) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    // The single-shot timer ends the wait after `ms`; the poll below may end it earlier, at most
    // about kPollMs after `done()` turns true.
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    if (done) {
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done()) loop.quit();
        });
        poll.start(kPollMs);
    }
    // Registered so that stop() can quit it; nested waits push in turn and pop in reverse, so the
    // innermost stays last.
    loops_.push_back(&loop);
    timer.start(ms);
    loop.exec();
    loops_.pop_back();
}

void QtPlatform::playSound(std::string_view cue, SoundMode mode) {
    if (stopping_) return;
    sound_.play(cue, mode);
}

void QtPlatform::sleepMs(int ms) {
    // The flag is checked again after the wait, so a stop that arrives during the pause also marks
    // the game ended and throws ProgramEnded to unwind the game's handler.
    if (!stopping_) wait(ms, {});
    if (stopping_) {
        if (game_) game_->ended = true;
        throw ProgramEnded{};
    }
}

void QtPlatform::showMessage(std::string_view message) {
    if (parts_.messages) parts_.messages->display(std::string(message));
}

int QtPlatform::runModal(QMessageBox& box) {
    // The runBox hook, when set, answers in place of the modal loop.
    if (runBox) return runBox(box);
    return box.exec();
}

void QtPlatform::infoBox(std::string_view title, std::string_view message) {
    if (stopping_) return;
    QMessageBox box(QMessageBox::Information, text(title), text(message), QMessageBox::Ok,
                    parts_.window);
    runModal(box);
}

bool QtPlatform::askYesNo(std::string_view title, std::string_view message) {
    // While stopping, no box appears and the answer is No.
    if (stopping_) return false;
    QMessageBox box(QMessageBox::Question, text(title), text(message),
                    QMessageBox::Yes | QMessageBox::No, parts_.window);
    return runModal(box) == QMessageBox::Yes;
}

bool QtPlatform::pumpEvents() {
    // Returns false once stopping or once the game has ended, checked both before and after the
    // blocking pass.
    if (stopping_ || (game_ && game_->ended)) return false;
    {
        // Sleeps until something arrives; only a click on the board can pick.
        InputGate::Scope picking(*gate_, InputGate::Mode::BoardClicksOnly);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return !stopping_ && !(game_ && game_->ended);
}

void QtPlatform::mirrorPanel() {
    // Copies the game's panel state onto the widget; every board or cell redraw ends with it.
    if (parts_.panel && game_) parts_.panel->mirror(game_->panel);
}

void QtPlatform::redrawBoard() {
    if (parts_.board) parts_.board->update();
    if (parts_.scanner) parts_.scanner->update();
    mirrorPanel();
}

void QtPlatform::redrawCell(int x, int y) {
    // The board repaints only that cell; the scanner follows every cell.
    if (parts_.board) parts_.board->redrawCell(x, y);
    if (parts_.scanner) parts_.scanner->update();
    mirrorPanel();
}

void QtPlatform::redrawScanner() {
    if (parts_.scanner) parts_.scanner->update();
}

void QtPlatform::setCursor(CursorKind kind) {
    if (!parts_.window) return;
    switch (kind) {
        case CursorKind::Normal:
            // Normal returns the window to its inherited cursor instead of setting a fixed one.
            parts_.window->unsetCursor();
            break;
        case CursorKind::Busy:
            parts_.window->setCursor(Qt::BusyCursor);
            break;
        case CursorKind::Targeting:
            parts_.window->setCursor(Qt::SizeAllCursor);
            break;
    }
}

void QtPlatform::setCaption(std::string_view caption) {
    if (parts_.window) parts_.window->setWindowTitle(text(caption));
}

bool QtPlatform::showBriefing(std::string_view page) {
    // Pages are resolved against the program folder; a path that is not a regular file reports
    // false.
    const QString path = folder_ + "/" + text(page);
    if (!QFileInfo(path).isFile()) return false;
    if (!holdingPages_) return openPage(path);
    // While holding, each request replaces the previous one, so only the last page asked for
    // opens, and true is reported before it is loaded.
    heldPage_ = path;
    return true;
}

void QtPlatform::showHeldPage() {
    holdingPages_ = false;
    // std::exchange empties heldPage_, so a second call opens nothing.
    if (!heldPage_.isEmpty()) openPage(std::exchange(heldPage_, QString()));
}

bool QtPlatform::openPage(const QString& path) {
    // The window is created on first use; because briefing_ is a QPointer it turns null if the
    // window is deleted, and a new one is then made.
    if (!briefing_) briefing_ = new BriefingWindow(parts_.window);
    if (!briefing_->loadPage(path)) return false;
    // Centred over the main window only when it is not already showing; a visible window keeps the
    // place the player gave it.
    if (parts_.window && !briefing_->isVisible()) {
        const QRect area = parts_.window->geometry();
        briefing_->move(area.center() - QPoint(briefing_->width() / 2, briefing_->height() / 2));
    }
    briefing_->show();
    briefing_->raise();
    return true;
}

void QtPlatform::showReport(const ReportText& report) {
    if (stopping_) return;
    // The message panel finishes typing its text before the modal report blocks.
    if (parts_.messages) parts_.messages->finishTyping();
    ReportWindow window(report, parts_.window);
    if (runReport)
        runReport(window);
    else
        window.exec();
}

std::optional<std::string> QtPlatform::chooseMapFile(const OpenMapRequest& request) {
    // The dialog opens where the player last opened a map, on the same file.
    QSettings settings;
    QString folder = settings.value(keys::kMapFolder).toString();
    QString fileName = settings.value(keys::kMapFile).toString();
    // The remembered folder is used only while it still exists; otherwise the request's folder,
    // under the program folder, and its file name are used.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir(folder_).filePath(QString::fromStdString(request.initialFolder));
        fileName = QString::fromStdString(request.initialFileName);
    }
    QFileDialog dialog(parts_.window, "Open", folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile accepts a typed name with no extension even when no such file exists, so
    // withMapExtension can then resolve it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(dialogFilter(request.filter));
    dialog.selectFile(fileName);
    std::optional<QString> chosen;
    if (runOpenDialog)
        chosen = runOpenDialog(dialog);
    else if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        chosen = dialog.selectedFiles().front();
    // On cancel or an empty choice the stored folder and file stay as they were.
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    const QString path =
        withMapExtension(*chosen, QString::fromStdString(request.defaultExtension));
    // The resolved path, with any added extension, is remembered for the next Open.
    settings.setValue(keys::kMapFolder, QFileInfo(path).absolutePath());
    settings.setValue(keys::kMapFile, QFileInfo(path).fileName());
    return path.toStdString();
}

void QtPlatform::gameEvent(const GameEvent& event) {
    if (parts_.events) parts_.events->append(event);
}

}  // namespace vaskorr::ui
