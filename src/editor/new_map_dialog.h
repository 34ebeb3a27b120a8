// SPDX-License-Identifier: GPL-3.0-or-later
// Asks what a new map is for (campaign and mission) and how large its used area is.
#pragma once

#include <QDialog>

class QComboBox;
class QSpinBox;

namespace vaskorr::editor {

class NewMapDialog : public QDialog {
    Q_OBJECT

  public:
    explicit NewMapDialog(QWidget* parent = nullptr);

    int campaign() const;
    int mission() const;
    int width() const;
    int height() const;

  private:
    QComboBox* campaign_;
    QSpinBox* mission_;
    QSpinBox* width_;
    QSpinBox* height_;
};

}  // namespace vaskorr::editor
