// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_window.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

namespace vaskorr::ui {
namespace {

// The report's font: Arial, or what the desktop gives in its place.
QFont reportFont(int pixelSize, bool bold = false) {
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

// The dialog builds the title, the blurb, four value rows and a Continue link; each label gets an
// object name so label() can find it.
ReportWindow::ReportWindow(const ReportText& report, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    setObjectName("frmAAreport");
    setWindowTitle("After Action Report");
    setModal(true);
    // 14 px is the dialog's base font; the title and the link override it with larger bold sizes.
    setFont(reportFont(14));
    setMinimumWidth(460);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    auto* title = new QLabel(QString::fromStdString(report.title), this);
    title->setObjectName("lblResultTitle");
    title->setFont(reportFont(26, true));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto* blurb = new QLabel(QString::fromStdString(report.blurb), this);
    blurb->setObjectName("lblResultBlurb");
    blurb->setWordWrap(true);
    // The minimum height keeps the layout steady when the blurb is short or empty.
    blurb->setMinimumHeight(80);
    blurb->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(blurb);

    auto* grid = new QGridLayout;
    addValueRow(grid, 0, "Shots Fired:", "lblShotsFired", report.shots);
    addValueRow(grid, 1, "Accuracy:", "lblShotAccuracy", report.accuracy);
    addValueRow(grid, 2, "Kills:", "lblKills", report.kills);
    addValueRow(grid, 3, "Losses:", "lbllosses", report.losses);
    layout->addLayout(grid);

    // Continue is a link label; activating it by mouse or keyboard accepts the dialog, as the
    // Enter shortcuts below do.
    auto* proceed = new QLabel("<a href=\"#\">Continue</a>", this);
    proceed->setObjectName("lblContinue");
    proceed->setFont(reportFont(16, true));
    proceed->setAlignment(Qt::AlignRight);
    proceed->setCursor(Qt::PointingHandCursor);
    proceed->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(proceed, &QLabel::linkActivated, this, &QDialog::accept);
    layout->addWidget(proceed);
    // Enter continues as Esc does.
    for (int key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, &QDialog::accept);
}

// The caption goes in column 0 and the value in column 1. Column 1 takes all the spare width;
// setting its stretch again for each row repeats the same value.
QLabel* ReportWindow::addValueRow(QGridLayout* grid, int row, const char* caption, const char* name,
                                  const std::string& value) {
    grid->addWidget(new QLabel(caption, this), row, 0);
    auto* shown = new QLabel(QString::fromStdString(value), this);
    shown->setObjectName(name);
    grid->addWidget(shown, row, 1);
    grid->setColumnStretch(1, 1);
    return shown;
}

// findChild searches every descendant by object name and returns null when no QLabel has that
// name.
QLabel* ReportWindow::label(const char* name) const {
    return findChild<QLabel*>(name);
}

}  // namespace vaskorr::ui
