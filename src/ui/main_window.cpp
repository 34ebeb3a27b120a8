// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

#include "about_box.h"
#include "board/objective_status.h"
#include "board/scanner.h"
#include "board/view.h"
#include "board_slot.h"
#include "briefing_window.h"
#include "campaign_flow.h"
#include "control_panel_widget.h"
#include "debug_checks.h"
#include "event_log.h"
#include "message_panel.h"
#include "missions/catalogue.h"
#include "scanner_widget.h"
#include "settings_keys.h"
#include "turn/board_cursor.h"
#include "turn/controls.h"
#include "turn/keyboard.h"
#include "turn/map_click.h"
#include "turn/marine_orders.h"
#include "turn/menus.h"
#include "turn/run_order.h"
#include "turn/saved_games.h"
#include "turn/startup.h"
#include "turn/tooltips.h"
#include "view_menu.h"
#include "window_placement.h"

namespace vaskorr::ui {
namespace {

constexpr int kColumnWidth = 280;
constexpr int kEventLogHeight = 150;  // at first; the player may drag the board's lower edge
constexpr const char* kSaveFilter = "Vaskorr saved games (*.vsave);;All files (*)";
constexpr int kGap = 4;

// The game's key codes for the keys that go down without typing a character.
int gameKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_F1:
            return kKeyF1;
        case Qt::Key_F2:
            return kKeyF2;
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Right:
            return kKeyRight;
        case Qt::Key_Up:
            return kKeyUp;
        case Qt::Key_Down:
            return kKeyDown;
        default:
            return 0;
    }
}

}  // namespace

MainWindow::MainWindow(const QString& programFolder, std::uint64_t seed, QWidget* parent)
    : QMainWindow(parent), rng_(seed), platform_(programFolder), game_(platform_, rng_) {
    setObjectName("frmVaskorr");
    setCentralWidget(createCentralWidget());
    createActions();
    createMenus();
    restoreWindowGeometry(*this);
    setFocusPolicy(Qt::StrongFocus);
    campaign_ = new CampaignFlow(*this);
    platform_.attach({this, board_, scanner_, messages_, panel_, events_}, game_);
    run(createEmptyGame);
    applySettings();
}

MainWindow::~MainWindow() {
    // The game must not reach the window while it is taken down.
    game_.ended = true;
}

QWidget* MainWindow::createCentralWidget() {
    // The board takes what the panel column leaves, the event log under it; nothing overlaps
    // at any size, down to a small laptop's screen.
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, kGap, kGap);
    layout->setSpacing(kGap);

    boardAndLog_ = new QSplitter(Qt::Vertical, central);
    boardAndLog_->setObjectName("VaskorrBoardAndLog");
    boardAndLog_->setChildrenCollapsible(false);
    board_ = createBoardView(game_, boardAndLog_);
    board_->installEventFilter(this);
    // Board clicks are handlers like any other; the blip timer waits while one runs.
    board_->setHandlerRunner([this](const std::function<void(Game&)>& handler) { run(handler); },
                             [this] { return handlerDepth_ > 0; });
    board_->setClickHandler(clickBoard);
    boardAndLog_->addWidget(board_);
    boardAndLog_->addWidget(createEventLog(boardAndLog_));
    boardAndLog_->setStretchFactor(0, 1);
    boardAndLog_->setStretchFactor(1, 0);
    boardAndLog_->setSizes({board_->sizeHint().height(), kEventLogHeight});
    layout->addWidget(boardAndLog_, 1);
    layout->addWidget(createPanelColumn(central));
    return central;
}

QWidget* MainWindow::createPanelColumn(QWidget* parent) {
    auto* column = new QWidget(parent);
    column->setObjectName("VaskorrPanelColumn");
    column->setFixedWidth(kColumnWidth);
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, kGap, 0, 0);
    stack->setSpacing(8);
    panel_ = new ControlPanelWidget(column);
    connect(panel_, &ControlPanelWidget::buttonClicked, this,
            [this](Button b) { run(buttonControl(b).handler); });
    connect(panel_, &ControlPanelWidget::arrowClicked, this,
            [this](int index) { run([index](Game& g) { pressArrow(g, index); }); });
    stack->addWidget(panel_);

    // The compass and the scanner share a row; a right click on the scanner swaps their places.
    compassRow_ = new QHBoxLayout;
    scanner_ = new ScannerWidget(game_.s, column);
    connect(scanner_, &ScannerWidget::released, this, [this](int button, int x, int y) {
        run([=](Game& g) { clickScanner(g, button, x, y); });
        if (button == kMouseRight) switchScannerPlace();
    });
    compassRow_->addStretch(1);
    compassRow_->addWidget(scanner_);
    stack->addLayout(compassRow_);
    compassRow_->insertWidget(0, panel_->compass());

    // The message panel sits at the foot of the window.
    stack->addStretch(1);
    messages_ = new MessagePanel(column);
    stack->addWidget(messages_);
    return column;
}

QWidget* MainWindow::createEventLog(QWidget* parent) {
    auto* side = new QWidget(parent);
    side->setObjectName("VaskorrEvents");
    auto* stack = new QVBoxLayout(side);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    objective_ = new QLabel(side);
    objective_->setObjectName("VaskorrObjective");
    objective_->setWordWrap(true);
    objective_->setTextFormat(Qt::PlainText);
    objective_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    objective_->setMargin(6);
    objective_->setToolTip("The objective and how it stands");
    stack->addWidget(objective_);
    events_ = new EventLog(side);
    events_->setFocusPolicy(Qt::NoFocus);
    connect(events_, &EventLog::cellActivated, this, &MainWindow::centreBoardOn);
    stack->addWidget(events_, 1);
    return side;
}

void MainWindow::showObjective() {
    const ObjectiveStatus status = objectiveStatus(game_.s);
    QStringList lines;
    if (!status.objective.empty()) lines << QString::fromStdString(status.objective);
    for (const std::string& line : status.progress) lines << QString::fromStdString(line);
    if (!game_.s.board.mapName.empty()) lines << QString::fromStdString(status.turn);
    objective_->setText(lines.isEmpty() ? QStringLiteral("No mission open") : lines.join('\n'));
}

void MainWindow::centreBoardOn(int x, int y) {
    run([x, y](Game& g) {
        g.s.view.centerX = wrap16(x);
        g.s.view.centerY = wrap16(y);
        drawBoard(g);
    });
}

void MainWindow::run(const std::function<void(Game&)>& handler) {
    ++handlerDepth_;
    runOrder(game_, [&] { handler(game_); });
    --handlerDepth_;
    // Within a handler that waits, a nested one ends halfway through the outer one.
    if (handlerDepth_ == 0) requireSoundStateInDebug(game_.s);
    afterHandler();
}

bool MainWindow::runOpening(const std::function<bool(Game&)>& opens) {
    bool opened = false;
    run([&](Game& g) { opened = opens(g); });
    if (opened) events_->restart();
    return opened;
}

void MainWindow::afterHandler() {
    // A mission just ended gives way to the chooser; a marine phase begun is saved.
    if (handlerDepth_ == 0) campaign_->afterHandler();
    // The game asks for its own redraws; the panel and the menus are mirrored here.
    panel_->mirror(game_.panel);
    for (const ButtonControl& control : buttonControls())
        panel_->button(control.button)
            ->setToolTip(QString::fromStdString(buttonTip(game_, control.button)));
    syncMenus();
    showObjective();
    if (board_->sightZoneShown()) board_->update();  // the zone follows the selected marine
    if (game_.ended || platform_.stopping()) close();
}

void MainWindow::syncMenus() {
    for (std::size_t k = 0; k < blipRateActions_.size(); ++k)
        blipRateActions_[k]->setChecked(blipsPerTurnChecked(game_.s, static_cast<int>(k) + 1));
    for (const ButtonControl& control : buttonControls()) {
        QAction* action = orderActions_[static_cast<std::size_t>(control.button)];
        const ButtonState& state = game_.panel[control.button];
        action->setText(QString::fromStdString(state.caption).replace('&', "&&"));
        action->setEnabled(state.enabled);
    }
    saveAction_->setEnabled(saveOffered());
    loadAction_->setEnabled(handlerDepth_ == 0 && !orderPending(game_.s));
    // The cursor of the keyboard lives only as long as the choice it is on.
    if (cursor_) {
        const std::vector<Cell> cells = cursorCells(game_.s);
        if (std::find(cells.begin(), cells.end(), *cursor_) == cells.end()) cursor_.reset();
    }
    board_->setCursorCell(cursor_);
}

bool MainWindow::saveOffered() const {
    return handlerDepth_ == 0 && !game_.ended && !game_.s.board.mapName.empty() &&
           !orderPending(game_.s);
}

namespace {

// Where the dialog of saved games opens: the folder of the last one, else the player's documents
// (when that folder exists: a dialog given a missing one would offer its name as the file's),
// else home.
QString savedGamesFolder(const QSettings& settings) {
    for (const QString& folder :
         {settings.value(keys::kSaveFolder).toString(),
          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return QDir::homePath();
}

// The name a new save is offered under: the mission and the turn shown ("KESH 4 turn 3.vsave"),
// or the map file's own name for a map outside the campaigns.
QString offeredSaveName(const GameState& s) {
    const std::string campaign = campaignName(s.mission.campaign);
    const QString mission =
        campaign.empty()
            ? QFileInfo(QString::fromStdString(s.board.mapName)).completeBaseName()
            : QStringLiteral("%1 %2").arg(QString::fromStdString(campaign)).arg(s.mission.number);
    return QStringLiteral("%1 turn %2.vsave").arg(mission).arg(s.turn.turnCount + 1);
}

// Asks for the file of a saved game: a new one to write (offered a name when `game` is given),
// or one to read.
std::optional<QString> chooseSaveFile(QtPlatform& platform, QWidget* parent,
                                      const GameState* game) {
    const bool writing = game != nullptr;
    QSettings settings;
    QFileDialog dialog(parent, writing ? "Save Game" : "Load Game", savedGamesFolder(settings));
    dialog.setAcceptMode(writing ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(writing ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(kSaveFilter);
    if (writing) {
        dialog.setDefaultSuffix("vsave");
        dialog.selectFile(offeredSaveName(*game));
    }
    std::optional<QString> chosen;
    if (platform.runOpenDialog)
        chosen = platform.runOpenDialog(dialog);
    else if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        chosen = dialog.selectedFiles().front();
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    settings.setValue(keys::kSaveFolder, QFileInfo(*chosen).absolutePath());
    return chosen;
}

}  // namespace

void MainWindow::saveToChosenFile() {
    if (!saveOffered()) return;
    const std::optional<QString> file = chooseSaveFile(platform_, this, &game_.s);
    if (!file) return;
    run([path = file->toStdString()](Game& g) {
        if (saveGame(g, path)) g.platform.showMessage("GAME SAVED");
    });
}

void MainWindow::loadFromChosenFile() {
    if (handlerDepth_ > 0 || orderPending(game_.s)) return;
    const std::optional<QString> file = chooseSaveFile(platform_, this, nullptr);
    if (!file) return;
    runOpening([path = file->toStdString()](Game& g) { return restoreGame(g, path); });
}

bool MainWindow::loadArt(QString& error) {
    BoardArtReading reading(platform_.programFolder());
    return loadArt(reading, error);
}

bool MainWindow::loadArt(BoardArtReading& reading, QString& error) {
    QStringList damaged;
    if (!reading.install(*board_, error, damaged)) return false;
    if (!damaged.isEmpty())
        platform_.infoBox(kMapErrorTitle, damagedArtText(damaged).toStdString());
    return true;
}

bool MainWindow::formLoad(const std::string& commandLine, std::string& error) {
    bool ok = true;
    run([&](Game& g) { ok = startWithCommandLine(g, commandLine, error); });
    return ok;
}

void MainWindow::switchScannerPlace() {
    compassRow_->removeWidget(scanner_);
    scannerOnRight_ = !scannerOnRight_;
    compassRow_->insertWidget(scannerOnRight_ ? compassRow_->count() : 0, scanner_);
    scanner_->update();
}

void MainWindow::showAbout() {
    if (!about_) about_ = new AboutBox(platform_.programFolder(), this);
    about_->show();
    about_->raise();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The window takes the keys: every button and the board leave them to it.
    setFocus();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (const int code = gameKeyCode(event->key())) {
        run([code](Game& g) { keyDown(g, code); });
        return;
    }
    switch (event->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (moveBoardCursor(event->key() == Qt::Key_Backtab ||
                                (event->modifiers() & Qt::ShiftModifier)))
                return;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (clickBoardCursor()) return;
            break;
        default:
            break;
    }
    QString typed = event->text();
    // Caps Lock does not change what a letter key does; Shift still does.
    if (!(event->modifiers() & Qt::ShiftModifier)) typed = typed.toLower();
    if (typed.size() == 1 && typed.at(0).unicode() < 128 && typed.at(0).isPrint()) {
        const char key = typed.at(0).toLatin1();
        run([key](Game& g) { pressKey(g, key); });
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Tab belongs to the board cursor, not to moving the focus between the window's controls.
bool MainWindow::focusNextPrevChild(bool) {
    return false;
}

bool MainWindow::moveBoardCursor(bool backwards) {
    const std::vector<Cell> cells = cursorCells(game_.s);
    if (cells.empty()) return false;
    cursor_ = stepCursor(cells, cursor_, backwards);
    const ViewWindow view = ViewWindow::of(game_.s);
    if (!view.shows(cursor_->x, cursor_->y)) centreBoardOn(cursor_->x, cursor_->y);
    board_->setCursorCell(cursor_);
    return true;
}

bool MainWindow::clickBoardCursor() {
    if (!cursor_) return false;
    const Cell cell = *cursor_;
    run([cell](Game& g) { clickBoard(g, kMouseLeft, 0, cell.x, cell.y); });
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A handler still running (a pause, a pick, a box) unwinds first; the window closes after.
    if (handlerDepth_ > 0 || platform_.gate()->waiting()) {
        platform_.stop();
        event->ignore();
        return;
    }
    campaign_->windowClosing(platform_.stopping());
    game_.ended = true;
    if (BriefingWindow* briefing = platform_.briefing()) briefing->close();
    saveWindowGeometry(*this);
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && event->type() == QEvent::Paint && !firstFrame_) {
        firstFrame_ = true;
        QMetaObject::invokeMethod(this, &MainWindow::boardFirstPainted, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace vaskorr::ui
