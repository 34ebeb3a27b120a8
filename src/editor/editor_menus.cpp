// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's actions, with their keys, and the menus and tool bar that hold them.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>
#include <QToolBar>

#include "board_widget.h"
#include "editor_window.h"

namespace vaskorr::editor {
namespace {

// One tool's single-key shortcut and the tip text shown for it.
struct ToolEntry {
    Tool tool;
    const char* key;
    const char* tip;
};

// The order of this table is the order of the tool actions in the Tools menu and in the tool bar.
constexpr ToolEntry kToolEntries[] = {
    {Tool::Brush, "B", "Paints every cell the pointer passes with the chosen kind of cell"},
    {Tool::Rectangle, "R", "Fills the dragged rectangle with the chosen kind of cell"},
    {Tool::Room, "M", "Walls around the dragged rectangle, floor inside"},
    {Tool::Fill, "F", "Paints the region of like cells under the pointer"},
    {Tool::Select, "S", "Marks an area for Copy"},
    {Tool::Paste, "V", "Lays the copied area with its top-left cell where you click"},
    {Tool::Area, "A", "Makes the dragged rectangle the map's used area"},
};

}  // namespace

void EditorWindow::createActions() {
    // The window owns each action. The slot may be a member function or a lambda, and `this` as
    // the context ends the connection with the window.
    auto make = [this](const QString& text, const QKeySequence& key, auto slot) {
        auto* action = new QAction(text, this);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    actions_.newMap = make(tr("&New Map..."), QKeySequence::New, &EditorWindow::newMap);
    actions_.open = make(tr("&Open..."), QKeySequence::Open, &EditorWindow::openChosen);
    actions_.save = make(tr("&Save"), QKeySequence::Save, &EditorWindow::save);
    actions_.saveAs = make(tr("Save &As..."), QKeySequence::SaveAs, &EditorWindow::saveAs);
    // Quit goes through close, so closeEvent still asks about unsaved changes.
    actions_.quit = make(tr("&Quit"), QKeySequence::Quit, &QWidget::close);
    actions_.undo = make(tr("&Undo"), QKeySequence::Undo, &EditorWindow::undo);
    actions_.redo = make(tr("&Redo"), QKeySequence::Redo, &EditorWindow::redo);
    // Ctrl+Y as well, where the platform's own keys for redo lack it.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Ctrl+Y is added only when missing, so it is never listed twice.
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    actions_.redo->setShortcuts(redoKeys);
    actions_.copy = make(tr("&Copy Selection"), QKeySequence::Copy, &EditorWindow::copy);
    // Paste only switches to the Paste tool; the copied area is laid down on the next click on the
    // board.
    actions_.paste = make(tr("&Paste"), QKeySequence::Paste, [this] { chooseTool(Tool::Paste); });
    actions_.clear =
        make(tr("C&lear Selection"), QKeySequence::Delete, &EditorWindow::clearSelection);
    actions_.cancel = make(tr("Cancel Gesture"), QKeySequence(Qt::Key_Escape), [this] {
        // After cancelling, mapChanged redraws the board without the gesture's preview.
        tools_.cancel();
        mapChanged();
    });
    actions_.cellValues = make(tr("&Cell Values..."), QKeySequence(Qt::CTRL | Qt::Key_E),
                               &EditorWindow::editCellValues);
    actions_.cellValues->setToolTip(tr("Every layer of the cell under the pointer (Ctrl+E)"));
    // An empty key sequence gives this action no shortcut.
    actions_.mission = make(tr("&Mission..."), QKeySequence(), &EditorWindow::chooseMission);
    actions_.mission->setToolTip(tr("The campaign and mission the map is for"));
    actions_.play = make(tr("&Play This Map"), QKeySequence(Qt::Key_F5), &EditorWindow::play);
    actions_.play->setToolTip(tr("Starts the game on a copy of the map as it stands (F5)"));
    actions_.zoomIn = make(tr("Zoom &In"), QKeySequence::ZoomIn, [this] { zoom(1); });
    actions_.zoomOut = make(tr("Zoom &Out"), QKeySequence::ZoomOut, [this] { zoom(-1); });
    createToolActions();
}

void EditorWindow::createToolActions() {
    // An action group is exclusive by default, so checking one tool unchecks the one before.
    actions_.tools = new QActionGroup(this);
    for (const ToolEntry& entry : kToolEntries) {
        auto* action = new QAction(tr(toolName(entry.tool)), actions_.tools);
        action->setShortcut(QKeySequence(QString::fromLatin1(entry.key)));
        action->setToolTip(
            QStringLiteral("%1 (%2): %3")
                .arg(tr(toolName(entry.tool)), QString::fromLatin1(entry.key), tr(entry.tip)));
        action->setCheckable(true);
        // The tool's enum value is stored as an int, so chooseTool can find the action that
        // belongs to a tool.
        action->setData(static_cast<int>(entry.tool));
        // Only the session's current tool starts checked.
        action->setChecked(entry.tool == tools_.tool());
        connect(action, &QAction::triggered, this, [this, tool = entry.tool] { chooseTool(tool); });
    }
}

void EditorWindow::chooseTool(Tool tool) {
    // chooseTool is also reached from Paste, not only from the tool's own action, so it checks the
    // matching action itself to keep the menu and the bar in step.
    tools_.setTool(tool);
    for (QAction* action : actions_.tools->actions())
        if (action->data().toInt() == static_cast<int>(tool)) action->setChecked(true);
    // mapChanged redraws the board and the scanner for the new tool.
    mapChanged();
}

void EditorWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addActions({actions_.newMap, actions_.open, actions_.save, actions_.saveAs});
    file->addSeparator();
    file->addAction(actions_.quit);
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addActions({actions_.undo, actions_.redo});
    edit->addSeparator();
    edit->addActions({actions_.copy, actions_.paste, actions_.clear, actions_.cancel});
    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    // The Tools menu and the tool bar share the same action objects, so their checked state always
    // agrees.
    tools->addActions(actions_.tools->actions());
    QMenu* map = menuBar()->addMenu(tr("&Map"));
    map->addActions({actions_.cellValues, actions_.mission, actions_.play});
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addActions({actions_.zoomIn, actions_.zoomOut});

    QToolBar* bar = addToolBar(tr("Tools"));
    // QMainWindow needs an object name to tell the tool bar apart when it saves and restores its
    // layout.
    bar->setObjectName(QStringLiteral("tools"));
    bar->addActions(actions_.tools->actions());
    bar->addSeparator();
    bar->addActions({actions_.undo, actions_.redo, actions_.play});
}

}  // namespace vaskorr::editor
