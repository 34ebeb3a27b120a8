// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's files: opening a map, starting a new one, saving it, trying it in the game,
// and not losing unsaved changes on the way.
#include <QCloseEvent>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>

#include "board_widget.h"
#include "editor_window.h"
#include "new_map_dialog.h"

namespace vaskorr::editor {

bool EditorWindow::openMap(const QString& path) {
    OpenedMap opened = openMapFile(path.toStdString());
    // An empty map in the result means the file was refused. The message is shown and nothing in
    // the window changes.
    if (!opened.map) {
        tell(QString::fromStdString(opened.error));
        return false;
    }
    // The gesture in progress is cancelled before the model is reset, so none of it carries over
    // to the new map.
    tools_.cancel();
    model_.reset(*opened.map);
    path_ = path;
    format_ = opened.format;
    ownWriting_ = opened.ownWriting;
    startAfresh();
    return true;
}

void EditorWindow::startMap(int campaign, int mission, int width, int height) {
    tools_.cancel();
    model_.reset(blankMap(campaign, mission, width, height));
    path_.clear();
    // A new map has no file, so the first save goes through Save As; with no file, there is
    // nothing to warn about.
    format_ = MapFormat::Compiled;
    ownWriting_ = false;
    startAfresh();
}

void EditorWindow::startAfresh() {
    board_->markCell(std::nullopt);
    scroll_->horizontalScrollBar()->setValue(0);
    scroll_->verticalScrollBar()->setValue(0);
    // mapChanged reruns the checker and rewrites the title for the new map.
    mapChanged();
}

bool EditorWindow::saveMap(const QString& path) {
    std::string error;
    const MapFormat format = formatForPath(path.toStdString());
    // The format comes from the name being saved to, not from the format the map was opened in. On
    // failure the path, the format and the modified state all stay as they were.
    if (!saveMapFile(path.toStdString(), model_.map(), format, error)) {
        tell(tr("The map was not saved to %1 (%2); the file there is as it was.")
                 .arg(path, QString::fromStdString(error)));
        return false;
    }
    path_ = path;
    format_ = format;
    // After a save the file is the editor's own writing, so later saves to it no longer ask.
    ownWriting_ = false;
    // The model is marked saved before mapChanged, so the title loses its modified marker.
    model_.markSaved();
    mapChanged();
    return true;
}

QString EditorWindow::play() {
    PlayLauncher::Outcome outcome = launcher_.play(model_.map());
    if (!outcome.error.isEmpty()) tell(outcome.error);
    return outcome.mapPath;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // Closing the window asks the same question as New and Open when there are unsaved changes.
    if (mayDiscard())
        event->accept();
    else
        event->ignore();
}

void EditorWindow::newMap() {
    if (!mayDiscard()) return;
    NewMapDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        startMap(dialog.campaign(), dialog.mission(), dialog.width(), dialog.height());
}

void EditorWindow::openChosen() {
    if (!mayDiscard()) return;
    const QString path = choosePath(false);
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty()) openMap(path);
}

bool EditorWindow::save() {
    if (path_.isEmpty()) return saveAs();
    // Declining the question returns false without writing anything.
    if (ownWriting_ &&
        !ask(tr("%1 is saved as vaskorr-mapc decompile writes a source: its comments and its own "
                "layout will be gone. Save it so?")
                 .arg(QFileInfo(path_).fileName())))
        return false;
    return saveMap(path_);
}

bool EditorWindow::saveAs() {
    const QString path = choosePath(true);
    return !path.isEmpty() && saveMap(path);
}

bool EditorWindow::mayDiscard() {
    // An unmodified map may always go, without asking.
    return !model_.modified() || ask(tr("The map has changes that are not saved. Leave them?"));
}

}  // namespace vaskorr::editor
