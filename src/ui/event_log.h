// SPDX-License-Identifier: GPL-3.0-or-later
// The event log beside the board: everything the rules tell, grouped under a heading for each turn
// and phase, coloured by kind, the newest line in view. A line that names a cell centres the board
// there when clicked.
#pragma once

#include <QColor>
#include <QListWidget>

#include "state/events.h"

namespace vaskorr::ui {

class EventLog : public QListWidget {
    Q_OBJECT
  public:
    explicit EventLog(QWidget* parent = nullptr);

    // Adds the event, under a new heading when its turn or phase differs from the last line's.
    void append(const GameEvent& event);

    // A new map was opened: the log starts over.
    void restart();

    // The colour a kind of event is written in.
    static QColor colourOf(const GameEvent& event);

  signals:
    void cellActivated(int x, int y);

  private:
    void addHeading(const GameEvent& event);

    bool headed_ = false;  // a heading has been written
    GameStage lastStage_ = GameStage::Setup;
};

// "Turn 3: marines", "Turn 3: Skarrid", "Setting up".
QString headingText(int turn, GameStage stage);

}  // namespace vaskorr::ui
