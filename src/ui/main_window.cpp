#include "main_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QVBoxLayout>

#include "about_box.h"
#include "board/objective_status.h"
#include "board/view.h"
#include "board_slot.h"
#include "briefing_window.h"
#include "campaign_flow.h"
#include "control_panel_widget.h"
#include "event_log.h"
#include "message_panel.h"
#include "scanner_widget.h"
#include "turn/controls.h"
#include "turn/keyboard.h"
#include "turn/map_click.h"
#include "turn/marine_orders.h"
#include "turn/menus.h"
#include "turn/run_order.h"
#include "turn/startup.h"
#include "turn/tooltips.h"

namespace vaskorr::ui {
namespace {

constexpr int kColumnWidth = 280;
constexpr int kEventLogWidth = 300;
constexpr const char* kSightZoneSetting = "view/sightZone";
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
    createEventLog();
    createActions();
    createMenus();
    setFocusPolicy(Qt::StrongFocus);
    campaign_ = new CampaignFlow(*this);
    platform_.attach({this, board_, scanner_, messages_, panel_, events_}, game_);
    run(createEmptyGame);
}

MainWindow::~MainWindow() {
    // The game must not reach the window while it is taken down.
    game_.ended = true;
}

QWidget* MainWindow::createCentralWidget() {
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, kGap, kGap);
    layout->setSpacing(kGap);

    board_ = createBoardView(game_, central);
    board_->installEventFilter(this);
    // Board clicks are handlers like any other; the blip timer waits while one runs.
    board_->setHandlerRunner([this](const std::function<void(Game&)>& handler) { run(handler); },
                             [this] { return handlerDepth_ > 0; });
    board_->setClickHandler(clickBoard);
    layout->addWidget(board_, 0, Qt::AlignTop);

    auto* column = new QWidget(central);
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
    connect(scanner_, &ScannerWidget::centreRequested, this, &MainWindow::centreBoardOn);
    connect(scanner_, &ScannerWidget::moveRequested, this, &MainWindow::switchScannerPlace);
    compassRow_->addStretch(1);
    compassRow_->addWidget(scanner_);
    stack->addLayout(compassRow_);
    compassRow_->insertWidget(0, panel_->compass());

    // The message panel lines up with the bottom of the board.
    stack->addStretch(1);
    messages_ = new MessagePanel(column);
    stack->addWidget(messages_);
    column->setFixedHeight(board_->height());
    layout->addWidget(column, 0, Qt::AlignTop);
    return central;
}

void MainWindow::createEventLog() {
    auto* side = new QWidget(this);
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
    connect(events_, &EventLog::cellActivated, this, &MainWindow::centreBoardOn);
    stack->addWidget(events_, 1);
    eventDock_ = new QDockWidget("Events", this);
    eventDock_->setObjectName("VaskorrEventDock");
    eventDock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    eventDock_->setWidget(side);
    eventDock_->setFocusPolicy(Qt::NoFocus);
    events_->setFocusPolicy(Qt::NoFocus);
    addDockWidget(Qt::RightDockWidgetArea, eventDock_);
    side->setMinimumWidth(kEventLogWidth);
    resizeDocks({eventDock_}, {kEventLogWidth}, Qt::Horizontal);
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

void MainWindow::createActions() {
    missionsAction_ = new QAction("&Missions...", this);
    missionsAction_->setObjectName("mnuMissions");
    missionsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(missionsAction_, &QAction::triggered, this, [this] { campaign_->showChooser(); });
    openAction_ = new QAction("&Open...", this);
    openAction_->setObjectName("mnuOpen");
    connect(openAction_, &QAction::triggered, this, [this] { run(openMapFromMenu); });
    // Exit and the Blips Per Turn choices run the game's handlers, the same as the driver's `menu`.
    const auto gameAction = [this](const MenuControl& item) {
        auto* action = new QAction(QString::fromUtf8(item.caption), this);
        action->setObjectName(QString::fromUtf8(item.name));
        connect(action, &QAction::triggered, this, [this, &item] { run(item.handler); });
        return action;
    };
    exitAction_ = gameAction(*menuControlNamed("mnuExit"));
    for (const MenuControl& item : menuControls()) {
        if (item.blipsPerTurn == 0) continue;
        QAction* action = gameAction(item);
        action->setCheckable(true);
        blipRateActions_[static_cast<std::size_t>(item.blipsPerTurn - 1)] = action;
    }
    sightZoneAction_ = new QAction("Show &Sight Zone", this);
    sightZoneAction_->setObjectName("mnuSightZone");
    sightZoneAction_->setCheckable(true);
    sightZoneAction_->setShortcut(QKeySequence(Qt::Key_Z));
    sightZoneAction_->setToolTip("Shade the squares the selected marine sees and those his weapon can hit (Z)");
    sightZoneAction_->setChecked(QSettings().value(kSightZoneSetting, false).toBool());
    board_->setSightZoneShown(sightZoneAction_->isChecked());
    connect(sightZoneAction_, &QAction::toggled, this, [this](bool shown) {
        board_->setSightZoneShown(shown);
        QSettings().setValue(kSightZoneSetting, shown);
    });
    aboutAction_ = new QAction("&About", this);
    aboutAction_->setObjectName("mnuAbout");
    connect(aboutAction_, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::createMenus() {
    QMenu* game = menuBar()->addMenu("&Game");
    game->setObjectName("mnuGame");
    game->addAction(missionsAction_);
    game->addAction(openAction_);
    game->addSeparator();
    game->addAction(exitAction_);

    QMenu* options = menuBar()->addMenu("&Options");
    options->setObjectName("mnuOptions");
    QMenu* blips = options->addMenu("&Blips Per Turn");
    blips->setObjectName("mnuBlipsPerTurn");
    for (QAction* action : blipRateActions_) blips->addAction(action);
    options->addAction(sightZoneAction_);

    menuBar()->addAction(aboutAction_);
    syncMenus();
}

void MainWindow::run(const std::function<void(Game&)>& handler) {
    ++handlerDepth_;
    runOrder(game_, [&] { handler(game_); });
    --handlerDepth_;
    afterHandler();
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
}

bool MainWindow::loadArt(QString& error) {
    return loadBoardArt(platform_.programFolder(), error);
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
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).unicode() < 128 && typed.at(0).isPrint()) {
        const char key = typed.at(0).toLatin1();
        run([key](Game& g) { pressKey(g, key); });
        return;
    }
    QMainWindow::keyPressEvent(event);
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
