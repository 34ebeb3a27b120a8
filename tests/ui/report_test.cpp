// SPDX-License-Identifier: GPL-3.0-or-later
// The after-action report: its texts as the game composed them, its font and manner, and the
// end of the program when it is dismissed.
#include <QLabel>
#include <QTest>

#include "board/report.h"
#include "report_window.h"
#include "ui_fixture.h"

using namespace vaskorr;
using namespace vaskorr::ui;
using namespace vaskorr::ui::test;

class ReportTest : public QObject {
    Q_OBJECT
  private slots:
    void showsEveryText();
    void isModalOnTopAndInArial();
    void showReportEndsTheProgram();
};

void ReportTest::showsEveryText() {
    // The text fields follow ReportText's positional order and map, in turn, onto the labels
    // checked below.
    ReportText text{2, "Mission Completed", "The deck is clear.", "4", "75.00%", "3", "20.00%"};
    ReportWindow report(text);
    // Object names are used as the report names them, including the lower-case lbllosses.
    const std::pair<const char*, QString> expected[] = {
        {"lblResultTitle", "Mission Completed"},
        {"lblResultBlurb", "The deck is clear."},
        {"lblShotsFired", "4"},
        {"lblShotAccuracy", "75.00%"},
        {"lblKills", "3"},
        {"lbllosses", "20.00%"},
    };
    for (const auto& [name, value] : expected) {
        QLabel* label = report.label(name);
        QVERIFY2(label, name);
        QCOMPARE(label->text(), value);
    }
    // Labels with no object name are the fixed captions, collected in child order.
    QStringList captions;
    for (QLabel* label : report.findChildren<QLabel*>())
        if (label->objectName().isEmpty()) captions << label->text();
    QCOMPARE(captions, QStringList({"Shots Fired:", "Accuracy:", "Kills:", "Losses:"}));
    QVERIFY(report.label("lblContinue")->text().contains("Continue"));
}

void ReportTest::isModalOnTopAndInArial() {
    // An empty blurb is allowed, and the fonts are checked on a failed report.
    ReportWindow report(ReportText{0, "Mission Failed", "", "0", "0.00%", "0", "100.00%"});
    QVERIFY(report.isModal());
    QVERIFY(report.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(report.label("lblResultTitle")->font().family(), QString("Arial"));
    QCOMPARE(report.label("lbllosses")->font().family(), QString("Arial"));
}

void ReportTest::showReportEndsTheProgram() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    w.beginMission();
    QString title, accuracy;
    // Replacing runReport means no dialog waits for input: the texts are captured and the continue
    // link is activated as a player's click would.
    w.window->platform().runReport = [&](ReportWindow& report) {
        title = report.label("lblResultTitle")->text();
        accuracy = report.label("lblShotAccuracy")->text();
        emit report.label("lblContinue")->linkActivated("#");
    };
    bool ranOn = false;
    w.window->run([&](Game& g) {
        // Ending the mission with 0 must produce the Mission Failed report.
        endMission(g, 0);
        ranOn = true;
    });
    QCOMPARE(title, QString("Mission Failed"));
    QCOMPARE(accuracy, QString("0.00%"));
    // ranOn staying false shows that the handler does not continue past endMission once the report
    // has closed the program.
    QVERIFY(!ranOn);
    QVERIFY(!w.window->isVisible());
    // No handler runs any more.
    const int mIdx = w.window->game().s.turn.selectedMarine;
    // After the program has ended, run no longer calls its handler, so the selected marine stays
    // as it was.
    w.window->run([](Game& g) { g.s.turn.selectedMarine = 7; });
    QCOMPARE(int(w.window->game().s.turn.selectedMarine), mIdx);
}

QTEST_MAIN(ReportTest)
#include "report_test.moc"
