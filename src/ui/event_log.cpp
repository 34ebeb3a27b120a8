// SPDX-License-Identifier: GPL-3.0-or-later
#include "event_log.h"

#include <QFont>

namespace vaskorr::ui {
namespace {

// Lines that name a cell keep it as a QPoint under this role; headings and lines without a cell
// have no data here, so the click handler ignores them.
constexpr int kCellRole = Qt::UserRole;
const QColor kBackground(8, 14, 8);
const QColor kHeading(230, 230, 150);

// Shots and overwatch are green only when the outcome is exactly "hit" and grey for anything else;
// attacks are green only on "win" and red otherwise.
QColor kindColour(EventKind kind, const std::string& outcome) {
    switch (kind) {
        case EventKind::Shot:
        case EventKind::Overwatch:
            return outcome == "hit" ? QColor(120, 230, 120) : QColor(150, 160, 150);
        case EventKind::Overkill:
        case EventKind::Kill: return QColor(255, 190, 80);
        case EventKind::Death: return QColor(255, 90, 90);
        case EventKind::Jam: return QColor(230, 140, 60);
        case EventKind::Door: return QColor(140, 190, 255);
        case EventKind::BlipArrived:
        case EventKind::BlipRevealed: return QColor(220, 130, 255);
        case EventKind::Attack:
            return outcome == "win" ? QColor(120, 230, 120) : QColor(255, 120, 100);
        case EventKind::Flame:
        case EventKind::FireOut: return QColor(255, 150, 60);
        case EventKind::Points: return QColor(170, 170, 200);
        case EventKind::Objective:
        case EventKind::MissionEnd: return QColor(255, 255, 120);
        case EventKind::Summary: return QColor(230, 230, 230);
        case EventKind::Refused: return QColor(240, 200, 90);
    }
    // Reached only by a kind outside the listed enumerators.
    return Qt::white;
}

}  // namespace

// Setup ignores the turn; (3, GameStage::Skarrid) gives "Turn 3: Skarrid".
QString headingText(int turn, GameStage stage) {
    switch (stage) {
        case GameStage::Setup: return QStringLiteral("Setting up");
        case GameStage::Marine: return QStringLiteral("Turn %1: marines").arg(turn);
        case GameStage::Skarrid: return QStringLiteral("Turn %1: Skarrid").arg(turn);
    }
    return {};
}

// Word wrap with non-uniform item sizes lets a long line take several rows; pixel scrolling keeps
// such rows from jumping whole items.
EventLog::EventLog(QWidget* parent) : QListWidget(parent) {
    setObjectName("VaskorrEventLog");
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(true);
    setUniformItemSizes(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, kBackground);
    pal.setColor(QPalette::Text, Qt::white);
    setPalette(pal);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        QVariant cell = item->data(kCellRole);
        if (!cell.isValid()) return;
        QPoint p = cell.toPoint();
        emit cellActivated(p.x(), p.y());
    });
}

QColor EventLog::colourOf(const GameEvent& event) {
    return kindColour(event.kind, event.outcome);
}

// Clearing headed_ forces a heading before the next event whatever its stage, so resetting
// lastStage_ is not needed for that.
void EventLog::restart() {
    clear();
    headed_ = false;
    lastStage_ = GameStage::Setup;
}

// With only ItemIsEnabled the heading cannot be selected; its stage is recorded for append to
// compare against.
void EventLog::addHeading(const GameEvent& event) {
    auto* heading = new QListWidgetItem(headingText(event.turn, event.stage));
    QFont bold = font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setForeground(kHeading);
    heading->setFlags(Qt::ItemIsEnabled);
    addItem(heading);
    headed_ = true;
    lastStage_ = event.stage;
}

// Only the stage is compared, not the turn: the heading shows the turn of the first event of its
// group, and later events of the same stage stay under it even when their turn has moved on.
void EventLog::append(const GameEvent& event) {
    // A phase is one group: a new heading comes with a change of phase only, so the end of a
    // Skarrid phase (its checks and its summary, told once the turn count has moved on) stays
    // under the heading of the turn it belongs to.
    const bool sameGroup = headed_ && lastStage_ == event.stage;
    if (!sameGroup) addHeading(event);
    QString text = QString::fromStdString(event.text);
    // A cell is appended as "  (4, 7)" for x 4 and y 7.
    if (event.cell) text += QStringLiteral("  (%1, %2)").arg(event.cell->x).arg(event.cell->y);
    auto* line = new QListWidgetItem(text);
    line->setForeground(colourOf(event));
    if (event.kind == EventKind::Summary) {
        QFont bold = font();
        bold.setBold(true);
        line->setFont(bold);
    }
    if (event.cell) {
        line->setData(kCellRole, QPoint(event.cell->x, event.cell->y));
        line->setToolTip(QStringLiteral("Click to centre the board on this square"));
    }
    addItem(line);
    // Scrolled after every line so that the newest one stays in view.
    scrollToBottom();
}

}  // namespace vaskorr::ui
