// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menus and their actions: the game's own menu items and keys, the window's
// shortcuts, and the choices kept in the settings.
#include "main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>
#include <QSettings>
#include <QSignalBlocker>
#include <array>

#include "board_view.h"
#include "campaign_flow.h"
#include "settings_keys.h"
#include "turn/controls.h"
#include "turn/keyboard.h"
#include "turn/menus.h"
#include "turn/startup.h"
#include "view_menu.h"

namespace vaskorr::ui {
namespace {

constexpr std::array<int, 4> kVolumeSteps = {25, 50, 75, 100};

}  // namespace

// Builds every QAction of the window, parented to the window so it owns them. It must run before
// createMenus, which only places these pointers in menus. It must also run after board_ exists,
// because the sight-zone state is pushed to the board here.
void MainWindow::createActions() {
    missionsAction_ = new QAction("&Missions...", this);
    missionsAction_->setObjectName("mnuMissions");
    missionsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(missionsAction_, &QAction::triggered, this, [this] { campaign_->showChooser(); });
    openAction_ = new QAction("&Open...", this);
    openAction_->setObjectName("mnuOpen");
    openAction_->setShortcut(QKeySequence::Open);
    connect(openAction_, &QAction::triggered, this, [this] { campaign_->openMapFile(); });
    saveAction_ = new QAction("&Save...", this);
    saveAction_->setObjectName("mnuSave");
    saveAction_->setShortcut(QKeySequence::Save);
    connect(saveAction_, &QAction::triggered, this, &MainWindow::saveToChosenFile);
    loadAction_ = new QAction("&Load...", this);
    loadAction_->setObjectName("mnuLoad");
    loadAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(loadAction_, &QAction::triggered, this, &MainWindow::loadFromChosenFile);
    // Exit and the Blips Per Turn choices run the game's handlers, the same as the driver's `menu`.
    const auto gameAction = [this](const MenuControl& item) {
        auto* action = new QAction(QString::fromUtf8(item.caption), this);
        action->setObjectName(QString::fromUtf8(item.name));
        // `item` is captured by reference, so the MenuControl it refers to must outlive the
        // action.
        connect(action, &QAction::triggered, this, [this, &item] { run(item.handler); });
        return action;
    };
    // The result of menuControlNamed is dereferenced unchecked, so an item named "mnuExit" must
    // exist.
    exitAction_ = gameAction(*menuControlNamed("mnuExit"));
    exitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    for (const MenuControl& item : menuControls()) {
        // Only items with a nonzero blip count are rate choices; every other menu control is
        // skipped.
        if (item.blipsPerTurn == 0) continue;
        QAction* action = gameAction(item);
        action->setCheckable(true);
        // This is connected after the game handler in gameAction, and Qt calls slots in connection
        // order. So a choice first runs the game's handler, then stores the rate.
        connect(action, &QAction::triggered, this,
                [blips = item.blipsPerTurn] { QSettings().setValue(keys::kBlipsPerTurn, blips); });
        // A rate of k blips lands in slot k-1; for example, 3 blips goes in slot 2. Every
        // blipsPerTurn must lie between 1 and the size of blipRateActions_.
        blipRateActions_[static_cast<std::size_t>(item.blipsPerTurn - 1)] = action;
    }
    sightZoneAction_ = new QAction("Show &Sight Zone", this);
    sightZoneAction_->setObjectName("mnuSightZone");
    sightZoneAction_->setCheckable(true);
    sightZoneAction_->setShortcut(QKeySequence(Qt::Key_Z));
    sightZoneAction_->setToolTip(
        "Shade the squares the selected marine sees and those his weapon can hit (Z)");
    // The saved state is read and pushed to the board before `toggled` is connected, so this first
    // setChecked does not write the setting back.
    sightZoneAction_->setChecked(QSettings().value(keys::kSightZone, false).toBool());
    board_->setSightZoneShown(sightZoneAction_->isChecked());
    connect(sightZoneAction_, &QAction::toggled, this, [this](bool shown) {
        board_->setSightZoneShown(shown);
        QSettings().setValue(keys::kSightZone, shown);
    });
    createOrderActions();
    createSoundActions();
    createHelpActions();
}

// Every panel button as a menu item with its key: the game's own key where it has one, else a
// key of the window's. Letter shortcuts match with Caps Lock on.
void MainWindow::createOrderActions() {
    for (const ButtonControl& control : buttonControls()) {
        auto* action = new QAction(this);
        action->setObjectName(
            QString("mnuOrder") +
            QString::fromUtf8(control.name.data(), qsizetype(control.name.size())));
        // An empty shortcut string gives an empty QKeySequence, so that button gets no key of its
        // own.
        action->setShortcut(QKeySequence(
            QString::fromUtf8(control.shortcut.data(), qsizetype(control.shortcut.size()))));
        // Button and key are copied out so the lambda holds values, not a reference into the
        // control table.
        const Button button = control.button;
        const char key = control.key;
        // The game's keys go in as keys (the design's key table decides); the others as clicks.
        connect(action, &QAction::triggered, this, [this, button, key] {
            // A nonzero key goes through pressKey exactly as if typed; only buttons with no game
            // key call their handler directly.
            if (key != 0)
                run([key](Game& g) { pressKey(g, key); });
            else
                run(buttonControl(button).handler);
        });
        // Indexed by the Button enumerator, so createMenus lists the orders in enum order.
        orderActions_[static_cast<std::size_t>(button)] = action;
        addAction(action);  // the keys work with the menu closed
    }
}

void MainWindow::createSoundActions() {
    soundAction_ = new QAction("Sound &On", this);
    soundAction_->setObjectName("mnuSound");
    soundAction_->setCheckable(true);
    // The starting state is set later in applySettings under a QSignalBlocker, so this slot runs
    // only on the player's own changes.
    connect(soundAction_, &QAction::toggled, this, [this](bool on) {
        platform_.sound().setEnabled(on);
        QSettings().setValue(keys::kSoundOn, on);
    });
    // A QActionGroup is exclusive by default, so checking one volume unchecks the others.
    auto* volumes = new QActionGroup(this);
    for (std::size_t k = 0; k < kVolumeSteps.size(); ++k) {
        const int percent = kVolumeSteps[k];
        auto* action = new QAction(QString("Volume %1 %").arg(percent), volumes);
        action->setObjectName(QString("mnuVolume%1").arg(percent));
        action->setCheckable(true);
        // The slot listens to `triggered`, not `toggled`, because setChecked does not emit
        // `triggered`. Restoring a volume in applySettings therefore neither reapplies nor
        // rewrites it.
        connect(action, &QAction::triggered, this, [this, percent] {
            platform_.sound().setVolume(percent);
            QSettings().setValue(keys::kVolume, percent);
        });
        volumeActions_[k] = action;
    }
}

void MainWindow::createHelpActions() {
    controlsAction_ = new QAction("&Controls", this);
    controlsAction_->setObjectName("mnuControls");
    controlsAction_->setShortcut(QKeySequence(Qt::Key_F1));
    // F1 and F2 are fed to the game as key presses, so the help screens open the same way as from
    // the keyboard.
    connect(controlsAction_, &QAction::triggered, this,
            [this] { run([](Game& g) { keyDown(g, kKeyF1); }); });
    briefingAction_ = new QAction("&Briefing", this);
    briefingAction_->setObjectName("mnuBriefing");
    briefingAction_->setShortcut(QKeySequence(Qt::Key_F2));
    connect(briefingAction_, &QAction::triggered, this,
            [this] { run([](Game& g) { keyDown(g, kKeyF2); }); });
    aboutAction_ = new QAction("&About Vaskorr", this);
    aboutAction_->setObjectName("mnuAbout");
    connect(aboutAction_, &QAction::triggered, this, &MainWindow::showAbout);
    aboutQtAction_ = new QAction("About &Qt", this);
    aboutQtAction_->setObjectName("mnuAboutQt");
    connect(aboutQtAction_, &QAction::triggered, qApp, &QApplication::aboutQt);
}

// Requires createActions to have filled every action pointer. syncMenus runs last, once every
// action sits in a menu.
void MainWindow::createMenus() {
    QMenu* game = menuBar()->addMenu("&Game");
    game->setObjectName("mnuGame");
    game->addAction(missionsAction_);
    game->addAction(openAction_);
    game->addAction(saveAction_);
    game->addAction(loadAction_);
    game->addSeparator();
    game->addAction(exitAction_);

    QMenu* orders = menuBar()->addMenu("O&rders");
    orders->setObjectName("mnuOrders");
    for (QAction* action : orderActions_) orders->addAction(action);

    viewMenu_ = new ViewMenu(*this, *board_);
    menuBar()->addMenu(viewMenu_->menu());

    QMenu* options = menuBar()->addMenu("&Options");
    options->setObjectName("mnuOptions");
    QMenu* blips = options->addMenu("&Blips Per Turn");
    blips->setObjectName("mnuBlipsPerTurn");
    // The rate choices appear in order of blip count, since blipRateActions_ is indexed by count
    // minus one.
    for (QAction* action : blipRateActions_) blips->addAction(action);
    options->addAction(sightZoneAction_);
    QMenu* sound = options->addMenu("So&und");
    sound->setObjectName("mnuSoundMenu");
    sound->addAction(soundAction_);
    sound->addSeparator();
    for (QAction* action : volumeActions_) sound->addAction(action);

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    help->addAction(controlsAction_);
    help->addAction(briefingAction_);
    help->addSeparator();
    help->addAction(aboutAction_);
    help->addAction(aboutQtAction_);
    syncMenus();
}

// What the player chose in earlier sessions, put back without writing it again.
void MainWindow::applySettings() {
    const QSettings settings;
    // A missing key reads as 1 blip, and a stored 1 runs no handler. Running the handler directly,
    // instead of triggering the action, avoids the settings write tied to `triggered`. A stored
    // rate matching no item changes nothing.
    const int blips = settings.value(keys::kBlipsPerTurn, 1).toInt();
    for (const MenuControl& item : menuControls())
        if (item.blipsPerTurn == blips && blips != 1) run(item.handler);
    // Blocks `toggled` on the sound action until the end of the method, so the setting is not
    // written back. That is why the sound system is enabled by hand on the next lines.
    const QSignalBlocker quiet(soundAction_);
    soundAction_->setChecked(settings.value(keys::kSoundOn, true).toBool());
    platform_.sound().setEnabled(soundAction_->isChecked());
    const int volume = settings.value(keys::kVolume, 100).toInt();
    // An unknown stored volume falls back to the last step. For example, 60 matches nothing and
    // gives step 3 (100 %), while 50 gives step 1.
    std::size_t step = kVolumeSteps.size() - 1;
    for (std::size_t k = 0; k < kVolumeSteps.size(); ++k)
        if (kVolumeSteps[k] == volume) step = k;
    volumeActions_[step]->setChecked(true);
    platform_.sound().setVolume(kVolumeSteps[step]);
}

}  // namespace vaskorr::ui
