// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's main window: the board in the middle, the kinds of cell on the left, the scanner
// and the checker's findings on the right, the tools in a bar above. Every change runs the map
// checker again, so the findings always speak of the map as it stands.
#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>

#include "edit_model.h"
#include "map_document.h"
#include "play_launcher.h"
#include "tool_session.h"

class QAction;
class QActionGroup;
class QLabel;
class QScrollArea;

namespace vaskorr::editor {

class BoardWidget;
class FaultList;
class PaletteWidget;
class ScannerPane;

class EditorWindow : public QMainWindow {
    Q_OBJECT

  public:
    // `gameProgram`: the game that Play starts on the map.
    explicit EditorWindow(QString gameProgram, QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Opens a map file in place of the one being edited. A file that cannot be read or is no map
    // is refused with a message, and the map being edited stays as it was.
    bool openMap(const QString& path);
    // Starts a new, empty map (nothing to save yet, no file name).
    void startMap(int campaign, int mission, int width, int height);
    // Saves in the format the name asks (.txt the source, else the compiled map); false, with a
    // message, when the file could not be written (the old one is then as it was).
    bool saveMap(const QString& path);
    // Sets every layer of a cell, as one step.
    void setCellValues(CellPos c, const CellValues& values);
    // Sets the campaign and mission the map is for, as one step.
    void setMission(int campaign, int mission);
    // Tries the map in the game; the copy it was started on, or empty (with a message) if none.
    QString play();

    EditModel& model() { return model_; }
    ToolSession& tools() { return tools_; }
    BoardWidget* board() const { return board_; }
    FaultList* faults() const { return faults_; }
    PaletteWidget* palette() const { return palette_; }
    const QString& filePath() const { return path_; }

    // How the window tells the player something, asks whether unsaved changes may go, and asks
    // for a file name (empty: cancelled). Boxes and file dialogs unless a test puts others here.
    std::function<void(const QString& text)> tell;
    std::function<bool(const QString& question)> ask;
    std::function<QString(bool forSaving)> choosePath;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createBoard();
    void createDocks();
    void createActions();
    void createToolActions();
    void createMenus();

    void newMap();
    void openChosen();
    bool save();
    bool saveAs();
    void undo();
    void redo();
    void copy();
    void clearSelection();
    void chooseMission();
    void editCellValues();
    void chooseTool(Tool tool);
    void zoom(int steps);
    bool mayDiscard();

    // A map just opened or started: no mark, the board's top-left corner in view.
    void startAfresh();
    // After any change: the checker, the title, undo's and redo's names, the scanner.
    void mapChanged();
    void showCell(CellPos c);
    void hover(CellPos c);
    CellPos viewCentre() const;

    EditModel model_;
    ToolSession tools_;
    PlayLauncher launcher_;
    QString path_;
    MapFormat format_ = MapFormat::Compiled;
    bool ownWriting_ = false;          // the file is a source whose comments saving would drop
    std::optional<MapImage> checked_;  // the map the findings speak of

    BoardWidget* board_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    PaletteWidget* palette_ = nullptr;
    ScannerPane* scanner_ = nullptr;
    FaultList* faults_ = nullptr;
    QLabel* cellInfo_ = nullptr;
    CellPos pointed_;  // the cell last under the pointer

    struct Actions {
        QAction *newMap, *open, *save, *saveAs, *quit;
        QAction *undo, *redo, *copy, *paste, *clear, *cancel;
        QAction *cellValues, *mission, *play, *zoomIn, *zoomOut;
        QActionGroup* tools;
    } actions_{};
};

}  // namespace vaskorr::editor
