// SPDX-License-Identifier: GPL-3.0-or-later
// The control panel: the command buttons, the eight arrows as a compass around the about-face
// button, and the labels. It holds no state: mirror() copies what the rules decided.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "state/panel.h"

namespace vaskorr::ui {

class ControlPanelWidget : public QWidget {
    Q_OBJECT
  public:
    explicit ControlPanelWidget(QWidget* parent = nullptr);

    // Shows `panel`: captions, enabled and visible states, labels, the weapon status colour.
    void mirror(const PanelState& panel);

    QPushButton* button(Button b) const { return buttons_[static_cast<std::size_t>(b)]; }
    QPushButton* arrow(int index) const { return arrows_[static_cast<std::size_t>(index)]; }

    // The eight arrows around the about-face button, for the window to place.
    QWidget* compass() const { return compass_; }

  signals:
    void buttonClicked(vaskorr::Button button);
    void arrowClicked(int index);

  private:
    QWidget* createLabels();
    QWidget* createButtons();
    QWidget* createCompass();
    QPushButton* makeButton(Button b, QWidget* parent);

    std::array<QPushButton*, kButtonCount> buttons_{};
    std::array<QPushButton*, 8> arrows_{};
    QWidget* compass_ = nullptr;
    QLabel* marineName_ = nullptr;
    QLabel* ap_ = nullptr;
    QLabel* cp_ = nullptr;
    QLabel* kills_ = nullptr;
    QLabel* weaponStatus_ = nullptr;
};

}  // namespace vaskorr::ui
