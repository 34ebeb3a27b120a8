// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window.h"

#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include "board_widget.h"
#include "cell_values_dialog.h"
#include "fault_list.h"
#include "map_check_needs.h"
#include "palette_widget.h"
#include "scanner_pane.h"

namespace vaskorr::editor {
namespace {

// This is used both as the title of every message box and as the end of the window title.
const QString kTitle = QStringLiteral("Vaskorr Map Editor");
const QString kFilter =
    QStringLiteral("Maps (*.map *.txt);;Compiled maps (*.map);;Map sources (*.txt)");

// KESH 1 is where a new map starts when no other is named.
constexpr int kFirstWidth = 36, kFirstHeight = 30;

// "TORVAK 1", or the header's numbers when they name none of the eighteen missions.
QString missionName(const MapImage& map) {
    // The name is used when the header's campaign and mission are among the known missions;
    // otherwise the numbers are shown.
    if (auto needs = mapcheck::needsOf(map.campaign, map.mission))
        return QString::fromUtf8(needs->name);
    return QStringLiteral("campaign %1, mission %2").arg(map.campaign).arg(map.mission);
}

}  // namespace

// tools_ is built on model_, so model_ must stay declared before tools_ for it to exist by then.
EditorWindow::EditorWindow(QString gameProgram, QWidget* parent)
    : QMainWindow(parent),
      model_(blankMap(1, 1, kFirstWidth, kFirstHeight)),
      tools_(model_),
      launcher_(std::move(gameProgram)) {
    // The default boxes and dialogs are set before anything that could call them.
    tell = [this](const QString& text) { QMessageBox::warning(this, kTitle, text); };
    ask = [this](const QString& question) {
        return QMessageBox::question(this, kTitle, question) == QMessageBox::Yes;
    };
    choosePath = [this](bool forSaving) {
        // Both dialogs start at the current file's path, or with no path for a new map.
        return forSaving ? QFileDialog::getSaveFileName(this, tr("Save Map"), path_, kFilter)
                         : QFileDialog::getOpenFileName(this, tr("Open Map"), path_, kFilter);
    };
    // The order matters. Docks and actions need the board, the menus need the actions, and
    // mapChanged uses the board, the scanner and the fault list, so it runs last.
    createBoard();
    createDocks();
    createActions();
    createMenus();
    resize(1280, 800);
    mapChanged();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::createBoard() {
    board_ = new BoardWidget(tools_, this);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(board_);
    scroll_->setBackgroundRole(QPalette::Dark);
    setCentralWidget(scroll_);
    cellInfo_ = new QLabel(this);
    statusBar()->addWidget(cellInfo_, 1);
    // Every edit made on the board goes through mapChanged, which reruns the checker.
    connect(board_, &BoardWidget::edited, this, &EditorWindow::mapChanged);
    connect(board_, &BoardWidget::hovered, this, &EditorWindow::hover);
    // The scanner's box follows the board wherever it is scrolled.
    auto followView = [this] {
        // The null check covers scrolling before createDocks has made the scanner.
        if (scanner_) scanner_->setMap(tools_.shown(), viewCentre());
    };
    connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this, followView);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, followView);
}

void EditorWindow::createDocks() {
    palette_ = new PaletteWidget(this);
    auto* left = new QDockWidget(tr("Cells"), this);
    left->setObjectName(QStringLiteral("cells"));
    left->setWidget(palette_);
    addDockWidget(Qt::LeftDockWidgetArea, left);
    connect(palette_, &PaletteWidget::paintChanged, this,
            [this](const Paint& paint) { tools_.setPaint(paint); });
    // The session takes the palette's first paint at once, not waiting for the first change.
    tools_.setPaint(palette_->paint());

    scanner_ = new ScannerPane(this);
    auto* scan = new QDockWidget(tr("Scanner"), this);
    scan->setObjectName(QStringLiteral("scanner"));
    scan->setWidget(scanner_);
    addDockWidget(Qt::RightDockWidgetArea, scan);
    connect(scanner_, &ScannerPane::cellClicked, this, &EditorWindow::showCell);

    faults_ = new FaultList(this);
    auto* check = new QDockWidget(tr("Check"), this);
    check->setObjectName(QStringLiteral("check"));
    check->setWidget(faults_);
    addDockWidget(Qt::RightDockWidgetArea, check);
    connect(faults_, &FaultList::cellChosen, this, [this](CellPos c) {
        // A finding that is picked is marked on the board and scrolled into view.
        board_->markCell(c);
        showCell(c);
    });
}

void EditorWindow::undo() {
    // The gesture is cancelled before stepping back, so its preview is not left over the restored
    // map.
    tools_.cancel();
    model_.undo();
    mapChanged();
}

void EditorWindow::redo() {
    tools_.cancel();
    model_.redo();
    mapChanged();
}

void EditorWindow::copy() {
    if (!tools_.copy()) {
        // The message stays 4000 ms, the same as the other status notes here.
        statusBar()->showMessage(tr("Select an area first (Select tool, S)"), 4000);
        return;
    }
    statusBar()->showMessage(tr("Copied %1 x %2 cells; Paste (V) lays them where you click")
                                 .arg(tools_.clip().width)
                                 .arg(tools_.clip().height),
                             4000);
}

void EditorWindow::clearSelection() {
    if (!tools_.clearSelection())
        statusBar()->showMessage(tr("Select an area first (Select tool, S)"), 4000);
    // mapChanged runs whether or not anything was cleared.
    mapChanged();
}

void EditorWindow::setCellValues(CellPos c, const CellValues& values) {
    tools_.cancel();
    // The change is made on a copy and committed as one step. Its label, "Cell Values", shows up
    // in the Undo text through undoLabel.
    MapImage next = model_.map();
    editor::setCellValues(next, c, values);
    model_.commit(next, "Cell Values");
    mapChanged();
}

void EditorWindow::editCellValues() {
    // The cell is the one last hovered; before any hover that is (0, 0).
    CellValuesDialog dialog(pointed_, cellValues(model_.map(), pointed_), this);
    if (dialog.exec() == QDialog::Accepted) setCellValues(pointed_, dialog.values());
}

void EditorWindow::setMission(int campaign, int mission) {
    tools_.cancel();
    MapImage next = model_.map();
    editor::setMission(next, campaign, mission);
    model_.commit(next, "Mission");
    mapChanged();
}

void EditorWindow::chooseMission() {
    QStringList names;
    int current = 0;
    // Campaigns 1 to 3, each with missions 1 to 6, give 18 names in campaign order. current stays
    // 0 when the map's numbers match none of them.
    for (int campaign = 1; campaign <= 3; ++campaign)
        for (int mission = 1; mission <= 6; ++mission) {
            if (campaign == model_.map().campaign && mission == model_.map().mission)
                current = static_cast<int>(names.size());
            names << QString::fromUtf8(mapcheck::needsOf(campaign, mission)->name);
        }
    bool chosen = false;
    const QString name = QInputDialog::getItem(this, tr("Mission"), tr("The map is for"), names,
                                               current, false, &chosen);
    const auto k = static_cast<int>(names.indexOf(name));
    // The list index gives the numbers back: k = 8 is campaign 8/6 + 1 = 2, mission 8%6 + 1 = 3.
    if (chosen && k >= 0) setMission(k / 6 + 1, k % 6 + 1);
}

void EditorWindow::zoom(int steps) {
    // The centre is taken before zooming and shown again after, so the view stays on the same
    // cell. Each step changes the cell size by 8 pixels.
    const CellPos centre = viewCentre();
    board_->setCellPixels(board_->cellPixels() + 8 * steps);
    showCell(centre);
}

void EditorWindow::mapChanged() {
    const MapImage& map = model_.map();
    // The checker runs only when the map differs from the one last checked, so changes of tool or
    // title alone do not rerun it.
    if (!checked_ || !(*checked_ == map)) {
        checked_ = map;
        faults_->setFaults(checkMap(map));
        if (!faults_->currentItem()) board_->markCell(std::nullopt);  // its finding is gone
    }
    const QString name = path_.isEmpty() ? tr("New map") : QFileInfo(path_).fileName();
    // "[*]" is where Qt shows the modified marker while setWindowModified is true.
    setWindowTitle(QStringLiteral("%1[*] (%2) - %3").arg(name, missionName(map), kTitle));
    setWindowModified(model_.modified());
    // This guards calls made before createActions has run; actions_ starts zeroed.
    if (actions_.undo) {
        actions_.undo->setEnabled(model_.canUndo());
        actions_.undo->setText(tr("&Undo %1").arg(QString::fromStdString(model_.undoLabel())));
        actions_.redo->setEnabled(model_.canRedo());
        actions_.redo->setText(tr("&Redo %1").arg(QString::fromStdString(model_.redoLabel())));
    }
    // The scanner gets the map the tool session shows, not model_.map().
    scanner_->setMap(tools_.shown(), viewCentre());
    board_->update();
}

void EditorWindow::showCell(CellPos c) {
    const QRect r = board_->cellRect(c);
    // The margins, a third of the viewport each way, keep the cell well inside the view, not on
    // its edge.
    scroll_->ensureVisible(r.center().x(), r.center().y(), scroll_->viewport()->width() / 3,
                           scroll_->viewport()->height() / 3);
    scanner_->setMap(tools_.shown(), viewCentre());
}

void EditorWindow::hover(CellPos c) {
    pointed_ = c;
    // The values come from the map as shown, so they match what is under the pointer on screen.
    const MapImage& map = tools_.shown();
    QString values;
    for (int layer : {kLayerFloor, kLayerObject, kLayerOccupant, kLayerDoor, kLayerMarker})
        values +=
            QStringLiteral("  %1 %2")
                .arg(QString::fromUtf8(maptext::kLayerNames[layer].data(),
                                       static_cast<qsizetype>(maptext::kLayerNames[layer].size())))
                .arg(map.grid.at(c.x, c.y, layer));
    cellInfo_->setText(QStringLiteral("(%1, %2)%3").arg(c.x).arg(c.y).arg(values));
}

CellPos EditorWindow::viewCentre() const {
    const QWidget* port = scroll_->viewport();
    // The viewport's centre is mapped into the board's coordinates and then to the cell there.
    const QPoint centre = board_->mapFrom(port, QPoint(port->width() / 2, port->height() / 2));
    return board_->cellAt(centre);
}

}  // namespace vaskorr::editor
