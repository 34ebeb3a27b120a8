// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_panel_widget.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "turn/controls.h"

namespace vaskorr::ui {
namespace {

// What each button does and the key that does the same, for its tooltip.
constexpr std::array<const char*, kButtonCount> kButtonTips = {
    "Begin the mission, or end the marines' turn (E)",
    "Select the next marine (N)",
    "Show the mission objective and the turn",
    "Use, pick up or drop the mission object",
    "Open or close the door in front (D)",
    "Fire the marine's weapon (B)",
    "Arm move-and-fire: the next step shoots as well",
    "Close assault the Skarrid or door in front",
    "Turn about, 180 degrees",
    "Overwatch, clear a jam or reload (O)",
    "Take back the last action",
};

// One arrow of the compass: its caption glyph, its tooltip and its cell in the 3x3 grid; cell (1,
// 1) is left for the about-face button.
struct ArrowLook {
    const char* glyph;
    const char* tip;
    int row, column;
};

// Indices 0..7 of the Control group: north, east, south, west, then the diagonals.
constexpr std::array<ArrowLook, 8> kArrows = {{
    {"\u2191", "Step or turn north (8)", 0, 1},
    {"\u2192", "Step or turn east (6)", 1, 2},
    {"\u2193", "Step or turn south (2)", 2, 1},
    {"\u2190", "Step or turn west (4)", 1, 0},
    {"\u2197", "Step north-east (9)", 0, 2},
    {"\u2198", "Step south-east (3)", 2, 2},
    {"\u2199", "Step south-west (1)", 2, 0},
    {"\u2196", "Step north-west (7)", 0, 0},
}};

// Side in pixels of every arrow and of the about-face button, so all nine cells of the compass are
// the same square.
constexpr int kArrowSize = 36;

void noFocus(QPushButton* button) {
    // Keys belong to the window: digits, letters and cursor keys are commands of the game.
    button->setFocusPolicy(Qt::NoFocus);
    // With auto-default off, the button never turns into the default button that Return would
    // press when it sits inside a dialog.
    button->setAutoDefault(false);
}

// Sets the label only when the text differs, so repeated mirror calls with the same state leave an
// unchanged label alone.
void setIfChanged(QLabel* label, const std::string& text) {
    QString shown = QString::fromStdString(text);
    if (label->text() != shown) label->setText(shown);
}

}  // namespace

// The compass is built here but not added to this layout; compass() hands it to the window. It
// must be built before mirror runs, because the about-face button made there fills its slot of
// buttons_ and mirror dereferences every slot of buttons_ and arrows_.
ControlPanelWidget::ControlPanelWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("ControlPanel");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(createLabels());
    layout->addWidget(createButtons());
    compass_ = createCompass();
    mirror(PanelState{});
}

QWidget* ControlPanelWidget::createLabels() {
    // The selected marine's status, in a sunken box that keeps its size while it is empty.
    auto* box = new QFrame(this);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    box->setMinimumHeight(64);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    marineName_ = new QLabel(box);
    marineName_->setObjectName("MarineName");
    QFont bold = marineName_->font();
    bold.setBold(true);
    marineName_->setFont(bold);
    layout->addWidget(marineName_);

    auto* points = new QHBoxLayout;
    ap_ = new QLabel(box);
    ap_->setObjectName("lblAP");
    ap_->setToolTip("Action points of the selected marine");
    cp_ = new QLabel(box);
    cp_->setObjectName("lblCP");
    cp_->setToolTip("Command points of the squad this turn");
    kills_ = new QLabel(box);
    kills_->setObjectName("KillLbl");
    // The labels keep apart: "AP: 4   CP: 5", the kills to the right.
    points->setSpacing(18);
    points->addWidget(ap_);
    points->addWidget(cp_);
    points->addStretch(1);
    points->addWidget(kills_);
    layout->addLayout(points);

    weaponStatus_ = new QLabel(box);
    weaponStatus_->setObjectName("WpnStatus");
    weaponStatus_->setToolTip("State of the selected marine's weapon");
    layout->addWidget(weaponStatus_);
    return box;
}

// The enum value indexes both kButtonTips and buttons_, so each Button must be made exactly once
// or its slot is overwritten; the click is re-emitted as buttonClicked with `b` captured by value.
QPushButton* ControlPanelWidget::makeButton(Button b, QWidget* parent) {
    const auto index = static_cast<std::size_t>(b);
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromUtf8(buttonControl(b).name));
    button->setToolTip(kButtonTips[index]);
    noFocus(button);
    connect(button, &QPushButton::clicked, this, [this, b] { emit buttonClicked(b); });
    buttons_[index] = button;
    return button;
}

QWidget* ControlPanelWidget::createButtons() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    // Two columns: turn and selection first, then the marine's own actions.
    constexpr std::array<std::array<Button, 2>, 5> kRows = {{
        {Button::Turn, Button::NextMarine},
        {Button::MissionStatus, Button::MissionObject},
        {Button::Door, Button::Assault},
        {Button::Fire, Button::MoveAndFire},
        {Button::AuxWeapon, Button::Undo},
    }};
    // row and column are ints for QGridLayout and are cast to size_t only to index the arrays.
    for (int row = 0; row < static_cast<int>(kRows.size()); ++row)
        for (int column = 0; column < 2; ++column)
            grid->addWidget(
                makeButton(kRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)],
                           box),
                row, column);
    return box;
}

QWidget* ControlPanelWidget::createCompass() {
    auto* box = new QWidget(this);
    box->setObjectName("Compass");
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(3);
    QFont big = font();
    big.setPixelSize(20);
    // Object names and signal indices follow kArrows order: north is "Control0" and emits
    // arrowClicked(0), north-west is "Control7" and emits 7.
    for (std::size_t k = 0; k < kArrows.size(); ++k) {
        auto* arrow = new QPushButton(QString::fromUtf8(kArrows[k].glyph), box);
        arrow->setObjectName(QString("Control%1").arg(k));
        arrow->setToolTip(kArrows[k].tip);
        arrow->setFixedSize(kArrowSize, kArrowSize);
        arrow->setFont(big);
        noFocus(arrow);
        const int index = static_cast<int>(k);
        connect(arrow, &QPushButton::clicked, this, [this, index] { emit arrowClicked(index); });
        arrows_[k] = arrow;
        grid->addWidget(arrow, kArrows[k].row, kArrows[k].column);
    }
    // The about-face button sits in the middle of the compass; its caption does not fit there.
    QPushButton* about = makeButton(Button::AboutFace, box);
    about->setFixedSize(kArrowSize, kArrowSize);
    about->setFont(big);
    grid->addWidget(about, 1, 1);
    return box;
}

// Walks buttons_ by index, so panel.buttons[k] must describe Button k; panel.arrows[k] follows
// kArrows order. Arrows are only enabled or disabled, never hidden.
void ControlPanelWidget::mirror(const PanelState& panel) {
    for (std::size_t k = 0; k < buttons_.size(); ++k) {
        const ButtonState& state = panel.buttons[k];
        QPushButton* button = buttons_[k];
        // A caption's "&" is a letter, not a mnemonic ("Move & Fire").
        QString caption = QString::fromStdString(state.caption).replace("&", "&&");
        // The about-face button shows the rotation glyph and moves the caption the rules gave into
        // its tooltip: caption "Turn" becomes tooltip "Turn: turn about, 180 degrees".
        if (static_cast<Button>(k) == Button::AboutFace) {
            button->setToolTip(caption + ": turn about, 180 degrees");
            caption = QString::fromUtf8("\u21BB");
        }
        // The comparison is made after the escaping and the glyph swap, so mirroring the same
        // state twice leaves the text untouched.
        if (button->text() != caption) button->setText(caption);
        button->setEnabled(state.enabled);
        button->setVisible(state.visible);
    }
    for (std::size_t k = 0; k < arrows_.size(); ++k) arrows_[k]->setEnabled(panel.arrows[k]);
    setIfChanged(marineName_, panel.marineName);
    setIfChanged(ap_, panel.actionPointsLabel);
    setIfChanged(cp_, panel.commandPointsLabel);
    setIfChanged(kills_, panel.killsLabel);
    setIfChanged(weaponStatus_, panel.weaponStatus);
    // The weapon status colour goes into the label palette's WindowText role, and only when it
    // differs from the current one; for example {255, 0, 0} writes the status in red.
    const Rgb& c = panel.weaponStatusColor;
    const QColor colour(c.r, c.g, c.b);
    if (weaponStatus_->palette().color(QPalette::WindowText) != colour) {
        QPalette palette = weaponStatus_->palette();
        palette.setColor(QPalette::WindowText, colour);
        weaponStatus_->setPalette(palette);
    }
}

}  // namespace vaskorr::ui
